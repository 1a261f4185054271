// Memory of a shown board per cell: the peak resident memory the process gains from the
// renderer's start to a settled board that has taken a tap, over what it held with the GL context
// open and the generated file in place. Each board is measured in a child process of its own, so
// freed memory of an earlier board does not hide the next one's.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "bench/support/BenchEnvironment.h"
#include "bench/support/BoardSession.h"

namespace {

constexpr double kSettleSeconds = 1.0;
constexpr double kBytesPerKiB = 1024;

struct MemoryFigures {
    long peakGrowth = 0;
    long heapGrowth = 0;
};

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
long statusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return std::stol(line.substr(prefix.size())) * 1024;
        }
    }
    return 0;
}

// The peak resident size starts again from the current one.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

MemoryFigures measureBoard(int side) {
    BenchEnvironment environment;
    environment.installGenerated(side);
    BoardSession session(environment);
    session.frame(session.getFrameInterval());
    malloc_trim(0);
    const long resident = statusBytes("VmRSS");
    const long heap = heapInUse();
    resetPeak();
    session.start(BenchEnvironment::puzzleIdFor(side));
    session.drawUntilSettled();
    session.tapMiddleCell();
    session.frame(session.getFrameInterval());
    session.frame(kSettleSeconds);
    return {statusBytes("VmHWM") - resident, heapInUse() - heap};
}

// The figures of a board measured in a child process; none when the child failed.
std::optional<MemoryFigures> measureInChild(int side) {
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const MemoryFigures figures = measureBoard(side);
        const bool written = write(channel[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    MemoryFigures figures;
    const bool read = child > 0 && ::read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return figures;
}

void BM_PeakMemoryPerCell(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    std::optional<MemoryFigures> figures;
    for (auto _ : state) {
        figures = measureInChild(side);
    }
    if (!figures) {
        state.SkipWithError("the measuring process failed (no headless EGL context?)");
        return;
    }
    const double cells = static_cast<double>(side) * side;
    state.counters["peakMiB"] = static_cast<double>(figures->peakGrowth) / (1024 * 1024);
    state.counters["peakKiBPerCell"] =
        static_cast<double>(figures->peakGrowth) / cells / kBytesPerKiB;
    state.counters["heapKiBPerCell"] =
        static_cast<double>(figures->heapGrowth) / cells / kBytesPerKiB;
}
BENCHMARK(BM_PeakMemoryPerCell)
    ->ArgName("side")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
