// Touches on the region board: the tap cycle and its history, taps restricted by locked rulers,
// the line drag, the pinch's lower bound and pans on frozen panes.
#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "tests/product/gui/board/BoardPuzzles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/gui/BoardHarness.h"

using board_tests::regionPuzzle;
using engine::Point;
using testing_support::BoardHarness;
using testing_support::BoardSettings;
using testing_support::puzzleOfSingleCells;

namespace {

constexpr int kUndecided = -1;
constexpr int kBlank = 0;
constexpr int kRed = 1;

void postHostCommand(const char* name) {
    engine::NotificationCenter::shared().postNotification(name);
}

// Three regions: A over (0, 0) and (0, 1), B over (0, 2), C over the second row.
class TapCycle : public ::testing::Test {
protected:
    void SetUp() override {
        board_ = harness_.open(regionPuzzle({"AAB", "CCC"}, {{'A', 1}, {'B', 0}, {'C', 1}}));
        ASSERT_NE(board_, nullptr);
    }
    int value(int row, int col) const { return harness_.model()->getCellCurrent(row * 3 + col); }

    BoardHarness harness_{BoardSettings{.markBlankCells = false}};
    VTRgnGuiBoard* board_ = nullptr;
};

}  // namespace

TEST_F(TapCycle, CyclesColourBlankEmpty) {
    const int expected[] = {kRed, kBlank, kUndecided, kRed};
    for (int value : expected) {
        harness_.tapCell(0, 0);
        EXPECT_EQ(this->value(0, 0), value);
        EXPECT_EQ(this->value(0, 1), value) << "the whole region takes the value";
    }
}

// Each tap of a cycle takes the previous one back: after two taps one undo leaves the cell as it
// was before the cycle.
TEST_F(TapCycle, LeavesOneHistoryEntry) {
    harness_.tapCell(0, 0);
    harness_.tapCell(0, 0);
    ASSERT_EQ(value(0, 0), kBlank);
    postHostCommand(NOTIFY_ACTION_UNDO);
    EXPECT_EQ(value(0, 0), kUndecided);
    EXPECT_FALSE(harness_.model()->hasUndo());
}

TEST_F(TapCycle, FullCycleLeavesNoEntry) {
    for (int i = 0; i < 3; ++i) {
        harness_.tapCell(0, 0);
    }
    EXPECT_EQ(value(0, 0), kUndecided);
    EXPECT_FALSE(harness_.model()->hasUndo());
}

// Mid-cycle on A, the first tap on B paints B and leaves A's move alone.
TEST_F(TapCycle, AnotherRegionRestartsTheCycle) {
    harness_.tapCell(0, 0);
    harness_.tapCell(0, 0);
    harness_.tapCell(0, 2);
    EXPECT_EQ(value(0, 2), kRed);
    EXPECT_EQ(value(0, 0), kBlank);
    harness_.tapCell(0, 0);
    EXPECT_EQ(value(0, 0), kUndecided) << "A's cycle starts again from its value";
    EXPECT_EQ(value(0, 2), kRed);
}

// The host's undo ends the cycle: the next tap must not take back the move before the undone one.
TEST_F(TapCycle, HostUndoEndsTheCycle) {
    harness_.tapCell(0, 0);
    harness_.tapCell(0, 2);
    postHostCommand(NOTIFY_ACTION_UNDO);
    ASSERT_EQ(value(0, 2), kUndecided);
    harness_.tapCell(0, 2);
    EXPECT_EQ(value(0, 2), kRed);
    EXPECT_EQ(value(0, 0), kRed);
}

TEST_F(TapCycle, TapOnClueSelectsItsLineAndPaintsNothing) {
    harness_.tapCell(1, -1);
    EXPECT_EQ(board_->getCursorPosition()->getRow(), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(harness_.model()->getCellCurrent(i), kUndecided);
    }
}

// With locked rulers a tap paints only on the rulers' row or column.
TEST(BoardGestures, LockedRulersRestrictTaps) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"111", "111", "111"}));
    ASSERT_NE(board, nullptr);
    board->setRulersState(2);
    harness.frames(1);
    ASSERT_TRUE(board->getCursorPosition()->isEqualToPosition(1, 1));
    harness.tapCell(0, 0);
    EXPECT_EQ(harness.model()->getCellCurrent(0), kUndecided);
    harness.tapCell(1, 2);
    EXPECT_EQ(harness.model()->getCellCurrent(5), kRed);
    harness.tapCell(2, 1);
    EXPECT_EQ(harness.model()->getCellCurrent(7), kRed);
}

// A drag that starts on the cell just tapped moves the cursor along the line and paints nothing.
TEST(BoardGestures, LineDragMovesTheCursorOnly) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"1111", "1111", "1111"}));
    ASSERT_NE(board, nullptr);
    harness.tapCell(1, 0);
    ASSERT_EQ(harness.model()->getCellCurrent(4), kRed);
    harness.drag(harness.cellPoint(1, 0), harness.cellPoint(1, 2) + Point(0, 6));
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(1, 2));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(harness.model()->getCellCurrent(i), i == 4 ? kRed : kUndecided) << "cell " << i;
    }
}

// Zoomed in, a pinch back out stops at the zoom where the board fits, above the minimum zoom.
TEST(BoardGestures, PinchStopsAtTheFitZoom) {
    BoardHarness harness;
    VTRgnGuiBoard* board =
        harness.open(puzzleOfSingleCells(std::vector<std::string>(12, "101010101010")));
    ASSERT_NE(board, nullptr);
    const float fit = board->getInitialZoom();
    ASSERT_LT(board->getMinZoom(), fit);
    const Point centre(160, 240);
    harness.pinch(centre, 2.0f);
    EXPECT_GT(board->getScale(), fit);
    harness.pinch(centre, 0.3f);
    EXPECT_FLOAT_EQ(board->getScale(), fit);
}

// Frozen panes: two fingers that start on the row clues move nothing; on the grid they pan.
TEST(BoardGestures, PanStartingOnAFrozenPaneDoesNotMoveTheBoard) {
    BoardHarness harness;
    VTRgnGuiBoard* board =
        harness.open(puzzleOfSingleCells(std::vector<std::string>(12, "101010101010")));
    ASSERT_NE(board, nullptr);
    board->zoom(board->getMaxZoom(), Point::zero());
    board->setPanesFreeze(true);
    harness.frames(1);
    const Point start = board->getPosition();
    harness.twoFingerPan(harness.cellPoint(4, -1), Point(-60, 60));
    EXPECT_EQ(board->getPosition(), start);
    harness.twoFingerPan(harness.cellPoint(4, 4), Point(-60, 60));
    EXPECT_NE(board->getPosition(), start);
}

// A long press paints as a tap does, once, when it fires.
TEST(BoardGestures, LongPressActsAsATap) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"11", "11"}));
    ASSERT_NE(board, nullptr);
    const Point cell = harness.cellPoint(1, 0);
    harness.down(1, cell);
    harness.wait(0.3);
    EXPECT_EQ(harness.model()->getCellCurrent(2), kUndecided);
    harness.wait(0.1);
    EXPECT_EQ(harness.model()->getCellCurrent(2), kRed);
    harness.up(1, cell);
    harness.frames(1);
    EXPECT_EQ(harness.model()->getCellCurrent(2), kRed);
}

// A cancelled touch still taps; the next touch then starts from its own point.
TEST(BoardGestures, CancelledTouchEndsTheSequence) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"11", "11"}));
    ASSERT_NE(board, nullptr);
    harness.down(1, harness.cellPoint(0, 0));
    harness.cancel(1, harness.cellPoint(0, 0));
    harness.frames(1);
    ASSERT_EQ(harness.model()->getCellCurrent(0), kRed);
    harness.tapCell(1, 1);
    EXPECT_EQ(harness.model()->getCellCurrent(3), kRed);
    EXPECT_EQ(harness.model()->getCellCurrent(0), kRed);
}

// With the rulers on, a drag that starts on the row ruler moves it (and the cursor) to another
// row; nothing is painted and the board stays where it is.
TEST(BoardGestures, DraggingTheRowRuler) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"1111", "1111", "1111", "1111"}));
    ASSERT_NE(board, nullptr);
    board->setRulersState(1);
    harness.frames(1);
    ASSERT_TRUE(board->getCursorPosition()->isEqualToPosition(1, 1));
    const Point start = board->getPosition();
    const float cell = 32 * board->getScale();
    harness.drag(harness.cellPoint(1, 3), harness.cellPoint(1, 3) + Point(0, 2 * cell));
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(3, 1));
    EXPECT_EQ(board->getPosition(), start);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(harness.model()->getCellCurrent(i), kUndecided) << "cell " << i;
    }
}

// Painting uses the selected palette colour; only palette colours of 1 or more are taken.
TEST(BoardGestures, SelectedColour) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    testing_support::PuzzleSpec spec = puzzleOfSingleCells({"12", "21"});
    VTRgnGuiBoard* board = harness.open(spec);
    ASSERT_NE(board, nullptr);
    board->setSelectedColorIndex(2);
    harness.tapCell(0, 1);
    EXPECT_EQ(harness.model()->getCellCurrent(1), 2);
    testing_support::LogCapture log;
    for (int refused : {0, -1, 3}) {
        board->setSelectedColorIndex(refused);
        EXPECT_EQ(board->getSelectedColorIndex(), 2);
    }
    EXPECT_TRUE(log.contains("colour 3 is not a palette colour"));
    engine::NotificationCenter::shared().postNotification(NOTIFY_ACTION_RESTART);
    EXPECT_EQ(board->getSelectedColorIndex(), 1);
}
