// `tessera solve`'s work beside the bare parse of the same file and the load alone: the puzzle
// loaded with its board model, then its solutions counted up to two, line logic and the grade;
// and what one hint costs on each fresh board. Boards: 30 x 30 of one-cell regions with runs, on
// a picture of blobs and on one of noise (where line logic stalls and the search does the work),
// and 100 x 100 of regions of up to six cells, with and without runs.
#include <benchmark/benchmark.h>

#include "bench/support/BenchEnvironment.h"
#include "engine/base/AutoreleasePool.h"
#include "product/solver/ModelBoardAdapter.h"
#include "tools/puzzlegen/PuzzleGenerator.h"
#include "tools/puzzlegen/SeededRandom.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kTwoColours = 2;

struct Board {
    const char* label;
    int side;
    const char* variant;
    int maxRegionSize;
    bool noise;
};

constexpr Board kBoards[] = {
    {"30x30 cells, runs, blobs", 30, BenchEnvironment::kTwoClues, 1, false},
    {"30x30 cells, runs, noise", 30, BenchEnvironment::kTwoClues, 1, true},
    {"100x100 regions, runs", 100, BenchEnvironment::kTwoClues, 6, false},
    {"100x100 regions, counts", 100, BenchEnvironment::kOneClue, 6, false},
};

// Every cell painted or not as a fair coin falls.
Picture noise(int side, uint64_t seed) {
    Picture picture(side, side);
    SeededRandom random(seed);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            picture.set(column, row, random.below(2));
        }
    }
    return picture;
}

PuzzleDescription describe(const Board& board, int index) {
    PuzzleDescription description =
        PuzzleGenerator::randomPuzzle(board.side, board.side, kTwoColours, board.variant, kSeed);
    description.serial = std::to_string(2000 + index);
    description.maxRegionSize = board.maxRegionSize;
    if (board.noise) {
        description.picture = noise(board.side, kSeed);
    }
    return description;
}

void boards(benchmark::internal::Benchmark* benchmark) {
    for (int index = 0; index < static_cast<int>(std::size(kBoards)); ++index) {
        benchmark->Arg(index);
    }
    benchmark->Unit(benchmark::kMillisecond);
}

void BM_ParsePuzzleFile(benchmark::State& state) {
    BenchEnvironment environment;
    const int index = static_cast<int>(state.range(0));
    const std::string path = environment.install(describe(kBoards[index], index));
    state.SetLabel(kBoards[index].label);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BenchEnvironment::parsePuzzleFile(path));
    }
}
BENCHMARK(BM_ParsePuzzleFile)->Apply(boards);

// The puzzle loaded with its board model, as `tessera solve` loads it: the solver's floor.
void BM_LoadPuzzle(benchmark::State& state) {
    BenchEnvironment environment;
    const int index = static_cast<int>(state.range(0));
    const PuzzleDescription description = describe(kBoards[index], index);
    environment.install(description);
    state.SetLabel(kBoards[index].label);
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        benchmark::DoNotOptimize(environment.load(BenchEnvironment::puzzleIdOf(description)));
    }
}
BENCHMARK(BM_LoadPuzzle)->Apply(boards);

void BM_Solve(benchmark::State& state) {
    BenchEnvironment environment;
    const int index = static_cast<int>(state.range(0));
    const PuzzleDescription description = describe(kBoards[index], index);
    environment.install(description);
    state.SetLabel(kBoards[index].label);
    Analysis analysis;
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        environment.load(BenchEnvironment::puzzleIdOf(description));
        analysis = ModelBoardAdapter(*environment.board()).analyse();
        benchmark::DoNotOptimize(analysis);
    }
    state.counters["solutions"] = analysis.solutions;
    state.counters["logical"] = analysis.grade.logical;
    state.counters["grade"] = analysis.grade.level;
    state.counters["passes"] = analysis.grade.passes;
}
BENCHMARK(BM_Solve)->Apply(boards);

// A hint on the fresh board, as the host's hint command asks for one: the board read into the
// solver's terms, then the wrong regions looked for and line logic's next step.
void BM_NextHint(benchmark::State& state) {
    BenchEnvironment environment;
    const int index = static_cast<int>(state.range(0));
    const PuzzleDescription description = describe(kBoards[index], index);
    environment.install(description);
    environment.load(BenchEnvironment::puzzleIdOf(description));
    state.SetLabel(kBoards[index].label);
    Hint hint;
    for (auto _ : state) {
        hint = ModelBoardAdapter(*environment.board()).nextHint();
        benchmark::DoNotOptimize(hint);
    }
    state.counters["lineStep"] = hint.kind == HintKind::LineStep;
}
BENCHMARK(BM_NextHint)->Apply(boards);

}  // namespace

BENCHMARK_MAIN();
