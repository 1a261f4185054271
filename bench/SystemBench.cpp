// The whole product on generated boards, headless, each figure beside its floor: the renderer's
// start to the first settled frame beside the bare parse of the puzzle file; a tap from the touch
// to the end of the next frame beside the same paint in the model alone; a frame of the idle
// board, with its draw calls, beside an empty frame; a second of the desktop player on the idle
// board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/support/BenchEnvironment.h"
#include "bench/support/BoardSession.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Screen.h"
#include "engine/stage/Stage.h"
#include "product/gui/VTRgnCompletedLineNode.h"
#include "product/gui/VTRgnGuiBoard.h"

namespace {

// Long enough for the delayed line update after a tap and anything it schedules.
constexpr double kSettleSeconds = 1.0;

// Boards of every size, with one clue per line and with two.
void boards(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"side", "clues"});
    for (int side : {10, 50, 100, 200}) {
        for (int clues : {1, 2}) {
            benchmark->Args({side, clues});
        }
    }
    benchmark->Unit(benchmark::kMillisecond);
}

int sideOf(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

std::string variantOf(const benchmark::State& state) {
    return state.range(1) == 2 ? BenchEnvironment::kTwoClues : BenchEnvironment::kOneClue;
}

bool haveSurface(benchmark::State& state) {
    if (BoardSession::surface()) {
        return true;
    }
    state.SkipWithError("no headless EGL context");
    return false;
}

// A generated board shown and settled.
struct ShownBoard {
    explicit ShownBoard(const benchmark::State& state) : session(environment) {
        environment.installGenerated(sideOf(state), variantOf(state));
        session.start(BenchEnvironment::puzzleIdFor(sideOf(state), variantOf(state)));
        session.drawUntilSettled();
    }
    BenchEnvironment environment;
    BoardSession session;
};

void BM_Floor_ParsePuzzleFile(benchmark::State& state) {
    BenchEnvironment environment;
    const std::string path = environment.installGenerated(sideOf(state), variantOf(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BenchEnvironment::parsePuzzleFile(path));
    }
}
BENCHMARK(BM_Floor_ParsePuzzleFile)->Apply(boards);

// rendererInit, the puzzle loaded, the board built and laid out, frames until it is drawn.
void BM_StartToSettledFrame(benchmark::State& state) {
    if (!haveSurface(state)) {
        return;
    }
    BenchEnvironment environment;
    BoardSession session(environment);
    environment.installGenerated(sideOf(state), variantOf(state));
    const std::string puzzleId = BenchEnvironment::puzzleIdFor(sideOf(state), variantOf(state));
    int frames = 0;
    for (auto _ : state) {
        session.start(puzzleId);
        frames = session.drawUntilSettled();
        state.PauseTiming();
        session.end();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToSettledFrame)->Apply(boards);

// The start's own share of the above: the same start and frames with nothing drawn.
void BM_StartWithoutDrawing(benchmark::State& state) {
    if (!haveSurface(state)) {
        return;
    }
    BenchEnvironment environment;
    BoardSession session(environment);
    environment.installGenerated(sideOf(state), variantOf(state));
    const std::string puzzleId = BenchEnvironment::puzzleIdFor(sideOf(state), variantOf(state));
    for (auto _ : state) {
        session.start(puzzleId);
        session.runUntilSettled();
        state.PauseTiming();
        session.end();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithoutDrawing)->Apply(boards);

// The model's part of the tap below, on the same cell, without a view.
void BM_Floor_ModelPaint(benchmark::State& state) {
    if (!haveSurface(state)) {
        return;
    }
    int cell = -1;
    {
        ShownBoard shown(state);
        cell = shown.session.getMiddleCellIndex();
    }
    BenchEnvironment environment;
    environment.installGenerated(sideOf(state), variantOf(state));
    environment.load(sideOf(state), variantOf(state));
    VTRgnModelBoard* board = environment.board();
    int value = 1;
    for (auto _ : state) {
        engine::AutoreleasePool pool;
        BenchEnvironment::paintInGroup(board, cell, value);
        value = value == 1 ? VTRgnModelBoard::kBlank : 1;
    }
}
BENCHMARK(BM_Floor_ModelPaint)->Apply(boards)->Unit(benchmark::kMicrosecond);

// Finger down and up on a cell of a settled board, and the frame that follows, made by the
// session's frame or its frame without drawing. The board settles, and a frame shows it settled,
// outside the timing. The last frame's draw calls.
unsigned tapThenFrame(benchmark::State& state, void (BoardSession::*frame)(double)) {
    ShownBoard shown(state);
    BoardSession& session = shown.session;
    for (auto _ : state) {
        state.PauseTiming();
        (session.*frame)(kSettleSeconds);
        (session.*frame)(session.getFrameInterval());
        state.ResumeTiming();
        session.tapMiddleCell();
        (session.*frame)(session.getFrameInterval());
    }
    return session.getDrawCallCount();
}

void BM_TapToNextFrame(benchmark::State& state) {
    if (haveSurface(state)) {
        state.counters["drawCalls"] = tapThenFrame(state, &BoardSession::frame);
    }
}
BENCHMARK(BM_TapToNextFrame)->Apply(boards)->Unit(benchmark::kMicrosecond);

// The tap's own share of the above: the same touches and frame with nothing drawn.
void BM_TapWithoutDrawing(benchmark::State& state) {
    if (haveSurface(state)) {
        tapThenFrame(state, &BoardSession::frameWithoutDrawing);
    }
}
BENCHMARK(BM_TapWithoutDrawing)->Apply(boards)->Unit(benchmark::kMicrosecond);

void BM_Floor_EmptyFrame(benchmark::State& state) {
    if (!haveSurface(state)) {
        return;
    }
    engine::Stage& stage = engine::Stage::getInstance();
    stage.setSurface(BoardSession::surface());
    {
        engine::AutoreleasePool pool;
        stage.runWithScreen(engine::Screen::create());
    }
    for (auto _ : state) {
        stage.drawFrame();
    }
    state.counters["drawCalls"] = stage.getDrawCallCount();
    stage.end();
    stage.setSurface(nullptr);
}
BENCHMARK(BM_Floor_EmptyFrame)->Unit(benchmark::kMillisecond);

// Lines already complete show a marker each, one draw apiece; that is what varies between boards.
int shownLineMarkers(const VTRgnGuiBoard* board, const VTRgnModelBoard* model) {
    int shown = 0;
    for (int row = 0; row < model->getRowsCount(); ++row) {
        shown += board->getCompletedRowMarker(row)->isVisible() ? 1 : 0;
    }
    for (int col = 0; col < model->getColsCount(); ++col) {
        shown += board->getCompletedColMarker(col)->isVisible() ? 1 : 0;
    }
    return shown;
}

void BM_IdleBoardFrame(benchmark::State& state) {
    if (!haveSurface(state)) {
        return;
    }
    ShownBoard shown(state);
    BoardSession& session = shown.session;
    session.frame(kSettleSeconds);
    for (auto _ : state) {
        session.frame(session.getFrameInterval());
    }
    state.counters["drawCalls"] = session.getDrawCallCount();
    state.counters["lineMarkers"] = shownLineMarkers(session.board(), shown.environment.board());
}
BENCHMARK(BM_IdleBoardFrame)->Apply(boards);

// A second of the desktop player's loop on a settled board with nothing happening: a tick per
// frame interval, each drawing a frame only when the stage needs one (the player waits for
// events between). `framesPerSecond` is how many were drawn; a player that drew every tick
// spent a whole idle frame on each.
void BM_PlayerIdleSecond(benchmark::State& state) {
    if (!haveSurface(state)) {
        return;
    }
    ShownBoard shown(state);
    BoardSession& session = shown.session;
    session.frame(kSettleSeconds);
    const double interval = session.getFrameInterval();
    const int ticks = static_cast<int>(std::lround(1 / interval));
    int drawn = 0;
    for (auto _ : state) {
        drawn = 0;
        for (int tick = 0; tick < ticks; ++tick) {
            drawn += session.frameIfNeeded(interval) ? 1 : 0;
        }
    }
    state.counters["framesPerSecond"] = drawn;
}
BENCHMARK(BM_PlayerIdleSecond)->Apply(boards)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
