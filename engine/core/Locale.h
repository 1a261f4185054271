// The language of the process's environment, for a host that has no device to ask: LANG's
// language as a two-letter code.
#pragma once

#include <string>

namespace engine {

class Locale {
public:
    Locale() = delete;

    // "de" for LANG=de_CH.UTF-8; "en" when LANG names no language ("C", "POSIX", unset).
    static std::string getEnvironmentLanguage();
};

}  // namespace engine
