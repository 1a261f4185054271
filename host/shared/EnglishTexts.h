// The texts a host on this machine gives for the system's keys, in English.
#pragma once

#include <string>
#include <string_view>

class EnglishTexts {
public:
    EnglishTexts() = delete;

    // The text of a key; the key itself when there is none.
    static std::string textOf(std::string_view key);
};
