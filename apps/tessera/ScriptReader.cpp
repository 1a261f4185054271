/*
 * Reads a script file into lines of words and turns single words into numbers on request. Each
 * line keeps its number and full text, which ScriptError quotes back.
 */
#include "apps/tessera/ScriptReader.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

std::optional<int> ScriptLine::integer(size_t argument) const {
    // Word 0 is the command, so argument 0 is words[1].
    if (argument + 1 >= words.size()) {
        return std::nullopt;
    }
    const std::string& word = words[argument + 1];
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(word.c_str(), &end, 10);
    // strtol stops at the first character it cannot use: 12x leaves end at the x and gives
    // nothing.
    if (word.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> ScriptLine::decimal(size_t argument) const {
    if (argument + 1 >= words.size()) {
        return std::nullopt;
    }
    const std::string& word = words[argument + 1];
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod also reads the word nan; NaN is the one value unequal to itself.
    if (word.empty() || *end != '\0' || value != value) {
        return std::nullopt;
    }
    return value;
}

ScriptError::ScriptError(const ScriptLine& line, std::string reason)
    : message_("script line " + std::to_string(line.number) + " (" + line.text +
               "): " + std::move(reason)) {}

std::optional<std::vector<ScriptLine>> readScript(const std::string& path) {
    std::ifstream stream(path);
    if (!stream) {
        return std::nullopt;
    }
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const std::string command = text.substr(0, text.find('#'));
        std::istringstream words(command);
        ScriptLine line{number, text, {}};
        for (std::string word; words >> word;) {
            line.words.push_back(word);
        }
        // Blank and comment-only lines are dropped but still counted, so number matches the file.
        if (!line.words.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}
