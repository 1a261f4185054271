// The script language of `tessera run` and `tessera model`: one command per line, words
// separated by blanks, '#' starting a comment. A line that cannot be carried out stops the script.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;

    const std::string& command() const { return words.front(); }
    size_t argumentCount() const { return words.size() - 1; }
    // The argument after the command, 0-based, as a number; nothing when it is not one.
    std::optional<int> integer(size_t argument) const;
    std::optional<double> decimal(size_t argument) const;
};

class ScriptError {
public:
    ScriptError(const ScriptLine& line, std::string reason);
    // "script line N (text): reason"
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// The lines of the file that hold a command; nothing when the file cannot be read.
std::optional<std::vector<ScriptLine>> readScript(const std::string& path);
