#include "tests/support/TesseraProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/TempDir.h"

namespace testing_support {

namespace {

std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (char c : argument) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

}  // namespace

ProgramRun runTessera(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& settings) {
    TempDir scratch;
    // A sanitized program runs without the leak check at exit (see apps/tessera/LeakCheckOff.cpp):
    // a run cannot be repeated as a test program's can when the check's tracer crashes.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    std::string command = "env " + quoted(std::string("ASAN_OPTIONS=") +
                                          (sanitizer ? sanitizer : "") + ":detect_leaks=0");
    for (const std::string& setting : settings) {
        command += " " + quoted(setting);
    }
    command += " " + quoted(std::string(TESSERA_BINARY_DIR) + "/bin/tessera");
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    command += " 2>" + quoted(scratch.file("stderr"));
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
        run.output.append(buffer, got);
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readFile(scratch.file("stderr"));
    return run;
}

}  // namespace testing_support
