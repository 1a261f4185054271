// The `tessera` command as a user runs it: `tessera info` on generated boards, the whole process
// from its start to its exit, its output thrown away.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench/support/BenchEnvironment.h"

extern char** environ;

namespace {

constexpr const char* kProgram = TESSERA_PROGRAM;

// Runs the program with the arguments, its output going nowhere; false when it did not exit 0.
bool runQuietly(const std::string& command, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = kProgram;
    std::string subcommand = command;
    std::string operand = argument;
    char* arguments[] = {program.data(), subcommand.data(), operand.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, kProgram, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// `tessera info` of a generated puzzle file, once per iteration.
void BM_InfoCommand(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    BenchEnvironment environment;
    const std::string path = environment.installGenerated(
        side, state.range(1) == 2 ? BenchEnvironment::kTwoClues : BenchEnvironment::kOneClue);
    for (auto _ : state) {
        if (!runQuietly("info", path)) {
            state.SkipWithError("tessera info failed");
            return;
        }
    }
}
BENCHMARK(BM_InfoCommand)
    ->ArgNames({"side", "clues"})
    ->ArgsProduct({{10, 50, 100, 200}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
