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

// Runs `tessera` with the arguments (each quoted for the shell), with the environment's variables
// changed by the "NAME=value" settings.
ProgramRun runTessera(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& settings = {});

}  // namespace testing_support
