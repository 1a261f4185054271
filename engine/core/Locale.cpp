#include "engine/core/Locale.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kDefaultLanguage = "en";

}  // namespace

std::string Locale::getEnvironmentLanguage() {
    // LANG looks like "de_CH.UTF-8"; "C" and "POSIX" name no language.
    const char* lang = std::getenv("LANG");
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (!lang || !letter(lang[0]) || !letter(lang[1]) || letter(lang[2])) {
        return kDefaultLanguage;
    }
    return {static_cast<char>(std::tolower(lang[0])), static_cast<char>(std::tolower(lang[1]))};
}

}  // namespace engine
