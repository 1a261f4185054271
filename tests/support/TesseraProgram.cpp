/*
 * Starts programs through the shell and gathers their exit status, stdout and stderr. runTessera
 * puts the program's own words in front of the arguments and leaves the rest to runCommand.
 */
#include "tests/support/TesseraProgram.h"

#include <sys/wait.h>

#include <cstdio>

#include "tests/support/TempDir.h"

namespace testing_support {

namespace {

std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (char c : argument) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and reopens it: it's becomes 'it'\''s'.
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

}  // namespace

std::string tesseraPath() {
    return std::string(TESSERA_BINARY_DIR) + "/bin/tessera";
}

std::vector<std::string> tesseraCommand() {
    // A cross tree's programs are the other machine's: its emulator starts them.
    constexpr const char* kEmulator = TESSERA_PROGRAM_EMULATOR;
    if (*kEmulator == '\0') {
        return {tesseraPath()};
    }
    return {kEmulator, tesseraPath()};
}

ProgramRun runTessera(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = tesseraCommand();
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runCommand(command);
}

ProgramRun runCommand(const std::vector<std::string>& words) {
    TempDir scratch;
    std::string command;
    for (const std::string& word : words) {
        command += (command.empty() ? "" : " ") + quoted(word);
    }
    // popen passes on stdout only, so stderr goes to a file in the scratch directory, which must
    // last until it is read below.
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
    // A program ended by a signal has no exit code and reports -1, as does one whose pipe could
    // not be opened.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readFile(scratch.file("stderr"));
    return run;
}

}  // namespace testing_support
