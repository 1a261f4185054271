// Runs the built `tessera` program the way a user or another tool does.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout; log lines on stderr are kept apart
    std::string errors;  // stderr
};

// Runs `tessera` with the arguments (each quoted for the shell).
ProgramRun runTessera(const std::vector<std::string>& arguments);
// Runs a program and its arguments the same way (a wrapper in front of `tessera`, say).
ProgramRun runCommand(const std::vector<std::string>& command);
std::string tesseraPath();
// The words that start `tessera`: its path, behind the emulator in a cross tree.
std::vector<std::string> tesseraCommand();

}  // namespace testing_support
