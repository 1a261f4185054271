// The whole product on a generated puzzle, started as a device host starts it: the host names
// the puzzle, the renderer starts on a headless surface, and frames are drawn on the virtual
// clock until the board has settled. Touches go in through the stage in window points.
#pragma once

#include <string>

#include "bench/support/BenchEnvironment.h"
#include "engine/base/Point.h"
#include "engine/stage/HeadlessSurface.h"

class VTRgnGuiBoard;

class BoardSession {
public:
    // The window the benchmarks draw, in points (a phone's, as the `tessera` command's default).
    static constexpr int kWindowWidth = 720;
    static constexpr int kWindowHeight = 1280;

    // One headless surface for the process; null when this machine has no EGL.
    static engine::HeadlessSurface* surface();

    explicit BoardSession(BenchEnvironment& environment);
    ~BoardSession();
    BoardSession(const BoardSession&) = delete;
    BoardSession& operator=(const BoardSession&) = delete;

    // Names the puzzle as the host does and starts the renderer.
    void start(const std::string& puzzleId);
    // Frames until the one in which the board was laid out and drawn; how many were drawn. The
    // same frames without their drawing.
    int drawUntilSettled();
    int runUntilSettled();
    // The application ends and takes its screens and the puzzle with it; the puzzle's files other
    // than caf.xml go, so the next start is a first start again.
    void end();

    // One frame after the clock moved on by the seconds.
    void frame(double seconds);
    // The same frame's timers, actions and pool without its drawing.
    void frameWithoutDrawing(double seconds);
    // A tick of the desktop player's loop after the clock moved on by the seconds: a frame only
    // when the stage needs one. Whether one was drawn.
    bool frameIfNeeded(double seconds);
    double getFrameInterval() const;
    // The cell in the middle of the visible grid (-1 before the board is laid out), and a finger
    // down on its centre and up again a tap's length later, without a frame.
    int getMiddleCellIndex() const;
    void tapMiddleCell();

    VTRgnGuiBoard* board() const;
    unsigned getDrawCallCount() const;

private:
    int frameUntilSettled(void (BoardSession::*frame)(double));
    engine::Point middleOfVisibleGrid() const;
    engine::Point windowPoint(const engine::Point& boardPoint) const;

    BenchEnvironment& environment_;
    std::string puzzleId_;
    bool loaded_ = false;
};
