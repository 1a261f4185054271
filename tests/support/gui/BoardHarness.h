// Shows a puzzle the way the application does, headless, for the board view tests: the puzzle is
// written into its folder and loaded, a screen with the background layer and a VTRgnGuiBoard is
// pushed on the stage, and frames are drawn on the virtual clock until the board is laid out.
// Touches are injected in window points (origin top-left) and frames read back as pixels. The
// host paints the discs, rounded rectangles and drawables it is asked for.
#pragma once

#include <string>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Screen.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "tests/support/puzzle/PuzzleFixture.h"
#include "tests/support/stage/HeadlessContext.h"

namespace testing_support {

// A phone window 320 points wide: the graphics zoom factor is 1 whichever test asks first.
inline constexpr float kBoardWindowWidth = 320;
inline constexpr float kBoardWindowHeight = 480;

// The preferences the board reads, written to the settings before the board is made.
struct BoardSettings {
    bool precisionCursor = false;
    bool markBlankCells = true;
    bool showErrors = false;
    bool cursorTipShown = true;
};

class BoardHarness {
public:
    explicit BoardHarness(const BoardSettings& settings = {});
    ~BoardHarness();
    BoardHarness(const BoardHarness&) = delete;
    BoardHarness& operator=(const BoardHarness&) = delete;

    PuzzleFixture& fixture() { return fixture_; }
    RecordingHostServices& host() { return fixture_.host(); }
    static void applySettings(const BoardSettings& settings);

    // Writes the puzzle into its folder, loads it and shows it; the board is laid out when this
    // returns. Null when no board could be made.
    VTRgnGuiBoard* open(const PuzzleSpec& spec);
    VTRgnGuiBoard* openText(const std::string& puzzleId, const std::string& cafXml);
    // Shows the puzzle whose files the test has already put in place; called again, it loads the
    // puzzle anew on a new board, as the application does when a puzzle is reopened.
    VTRgnGuiBoard* show(const std::string& puzzleId);
    VTRgnGuiBoard* board() const { return board_.get(); }
    VTRgnModelBoard* model() const { return fixture_.board(); }

    // Frames, each one animation interval after the last; wait draws frames until the clock
    // has moved on by the seconds given.
    void frames(int count = 1);
    void wait(double seconds);

    // One finger by id, in window points.
    void down(int id, const engine::Point& window);
    void move(int id, const engine::Point& window);
    void up(int id, const engine::Point& window);
    void cancel(int id, const engine::Point& window);
    // Down and up 0.05 s apart, then a frame.
    void tap(const engine::Point& window);
    // The centre of a cell or (negative row or column) a clue cell as laid out now.
    void tapCell(int row, int col) { tap(cellPoint(row, col)); }
    // One finger from one point to another in steps, a frame between steps.
    void drag(const engine::Point& from, const engine::Point& to, int steps = 8);
    // Two fingers side by side moving together by the offset.
    void twoFingerPan(const engine::Point& from, const engine::Point& offset, int steps = 8);
    // Two fingers around the centre moving apart (factor above 1) or together.
    void pinch(const engine::Point& centre, float factor, int steps = 8);

    // A board-layer point in window points, and a cell's (or clue cell's) centre.
    engine::Point windowPoint(const engine::Point& boardPoint) const;
    engine::Point cellPoint(int row, int col) const;
    // A board-layer point in the frame's pixels (GL coordinates, origin bottom-left).
    engine::Point pixelPoint(const engine::Point& boardPoint) const;

    // The next frame, read back.
    engine::RefPtr<engine::Image> capture();
    engine::Pixel pixelAt(const engine::Image& frame, const engine::Point& boardPoint) const;
    unsigned drawCalls() const;

private:
    PuzzleFixture fixture_;
    engine::RefPtr<engine::Screen> screen_;
    engine::RefPtr<VTRgnGuiBoard> board_;
};

}  // namespace testing_support
