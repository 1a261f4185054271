// The model without a view: loading generated puzzles (beside the bare parse of the same file),
// painting a region, undo and redo of a large group, and the history file with 100,000 entries.
#include <benchmark/benchmark.h>

#include "bench/support/BenchEnvironment.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "generic/model/VTGenModelCellHistoryNode.h"

namespace {

// Moves aimed for in the undo group; the loop that fills it compares the history's length with
// this number plus one.
constexpr int kGroupMoves = 100;
constexpr int kHistoryEntries = 100000;

// Passed to Apply, so a benchmark registered with it runs once for each of the four sides and
// reports in microseconds.
void sides(benchmark::internal::Benchmark* benchmark) {
    for (int side : {10, 50, 100, 200}) {
        benchmark->Arg(side);
    }
    benchmark->Unit(benchmark::kMicrosecond);
}

void BM_ParsePuzzleFile(benchmark::State& state) {
    BenchEnvironment environment;
    // The file is generated and written once, outside the timed loop; each iteration then reads
    // and parses it again.
    const std::string path = environment.installGenerated(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BenchEnvironment::parsePuzzleFile(path));
    }
}
BENCHMARK(BM_ParsePuzzleFile)->Apply(sides);

void BM_LoadPuzzle(benchmark::State& state) {
    BenchEnvironment environment;
    const int side = static_cast<int>(state.range(0));
    environment.installGenerated(side);
    for (auto _ : state) {
        // A pool per iteration releases that load's autoreleased objects before the next one, so
        // they do not pile up over the run; its draining is part of the measured time.
        engine::AutoreleasePool pool;
        benchmark::DoNotOptimize(environment.load(side));
    }
    state.counters["cells"] = side * side;
}
BENCHMARK(BM_LoadPuzzle)->Apply(sides);

// One tap's model work: a group around the paint of one region, alternating colour and blank.
void BM_PaintRegion(benchmark::State& state) {
    BenchEnvironment environment;
    const int side = static_cast<int>(state.range(0));
    environment.installGenerated(side);
    // The returned puzzle is not needed, since board() looks it up through the main puzzle. The
    // load must come first: without a main puzzle board() gives null.
    environment.load(side);
    VTRgnModelBoard* board = environment.board();
    const int cell = board->getCellIndex(side / 2, side / 2);
    int value = 1;
    long paints = 0;
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        BenchEnvironment::paintInGroup(board, cell, value);
        // Paints carry 1, 0, 1, 0 and so on, so no paint repeats the value of the one before it.
        value = value == 1 ? 0 : 1;
        // Keep the history from growing without bound; rare enough not to weigh.
        if (++paints % 4096 == 0) {
            board->getHistory()->reset();
        }
    }
}
BENCHMARK(BM_PaintRegion)->Apply(sides);

void BM_UndoRedoGroupOf100Moves(benchmark::State& state) {
    BenchEnvironment environment;
    environment.installGenerated(50);
    environment.load(50);
    VTRgnModelBoard* board = environment.board();
    board->startHistoryGroup();
    // The history's length ends the loop, not a number of cells: the cell index climbs from 0
    // until the length reaches 101.
    for (int cell = 0; board->getHistory()->getLength() < kGroupMoves + 1; ++cell) {
        board->setCellCurrent(cell, 0, true, nullptr);
    }
    board->endHistoryGroup();
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        // Undo and redo are timed as a pair, so the group is applied again at the end and the next
        // iteration starts from the same position.
        board->undo(false);
        board->redo();
    }
    state.SetLabel(std::to_string(board->getHistory()->getLength() - 2) + " cell entries");
}
BENCHMARK(BM_UndoRedoGroupOf100Moves)->Unit(benchmark::kMicrosecond);

// A board whose history holds 100,000 cell entries.
void fillHistory(BenchEnvironment& environment) {
    environment.installGenerated(10);
    environment.load(10);
    VTGenModelHistory* history = environment.board()->getHistory();
    engine::AutoreleasePool pool;
    for (int entry = 0; entry < kHistoryEntries; ++entry) {
        // Entries go straight into the history without painting the board. The remainder keeps the
        // index within the 100 cells of the 10 x 10 board: entry 250 names cell 50.
        history->add(VTGenModelCellHistoryNode::create(entry % 100,
                                                       engine::IntegerObject::create(-1),
                                                       engine::IntegerObject::create(1), nullptr));
    }
}

void BM_HistorySave100k(benchmark::State& state) {
    BenchEnvironment environment;
    fillHistory(environment);
    for (auto _ : state) {
        environment.board()->getHistory()->save();
    }
}
BENCHMARK(BM_HistorySave100k)->Unit(benchmark::kMillisecond);

void BM_HistoryLoad100k(benchmark::State& state) {
    BenchEnvironment environment;
    fillHistory(environment);
    // Saved once before the timing, because the histories created in the loop are handed no
    // entries by this code.
    environment.board()->getHistory()->save();
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        VTGenModelHistory* history = VTGenModelHistory::create();
        benchmark::DoNotOptimize(history->getLength());
    }
}
BENCHMARK(BM_HistoryLoad100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
