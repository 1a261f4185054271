// What the region board shows as the model changes: automatic blank marks, completed-line
// markers and their colours, the check's crosses, restart, and the solved animation ending in the
// congratulations overlay.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "product/gui/VTRgnErrorNode.h"
#include "tests/product/gui/board/BoardPuzzles.h"
#include "tests/support/gui/BoardHarness.h"

using board_tests::near;
using board_tests::regionPuzzle;
using engine::Color3B;
using engine::Point;
using testing_support::BoardHarness;
using testing_support::BoardSettings;
using testing_support::puzzleOfSingleCells;
using testing_support::PuzzleSpec;

namespace {

constexpr int kUndecided = -1;
constexpr int kBlank = 0;
constexpr int kRed = 1;
constexpr Color3B kGrey(132, 132, 132);
constexpr Color3B kGreen(0, 170, 0);
constexpr Color3B kWrongRed(255, 0, 0);
constexpr double kAfterDelay = 0.8;

void postHostCommand(const char* name) {
    engine::NotificationCenter::shared().postNotification(name);
}

}  // namespace

// Filling a row's painted cells marks its other cells blank 0.75 s after the last change, in the
// move's own history group.
TEST(BoardDisplay, AutomaticDotsFollowTheMoveAndUndoWithIt) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"110", "011", "101"}));
    ASSERT_NE(board, nullptr);
    VTRgnModelBoard* model = harness.model();
    harness.tapCell(0, 0);
    harness.tapCell(0, 1);
    harness.wait(0.5);
    EXPECT_EQ(model->getCellCurrent(2), kUndecided) << "not before the delay";
    harness.wait(0.4);
    EXPECT_EQ(model->getCellCurrent(2), kBlank);
    EXPECT_TRUE(board->getBlankMarks()->isCellMarked(2));
    postHostCommand(NOTIFY_ACTION_UNDO);
    EXPECT_EQ(model->getCellCurrent(1), kUndecided);
    EXPECT_EQ(model->getCellCurrent(2), kUndecided) << "the dot goes with the move";
    EXPECT_FALSE(board->getBlankMarks()->isCellMarked(2));
    EXPECT_EQ(model->getCellCurrent(0), kRed);
}

// The grid is kept as a picture between frames: every paint, blank mark and undo must show in the
// next frame, in the cells it changed and nowhere else, before and after the board zoomed.
TEST(BoardDisplay, EveryMoveShowsInTheNextFrame) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"110", "011", "101"}));
    ASSERT_NE(board, nullptr);
    const auto shown = [&](int index) {
        auto frame = harness.capture();
        return harness.pixelAt(*frame, board->getCellCenterByIndex(index));
    };
    const auto fillOf = [&](int index) { return board->getCellFills()->getCellColor(index); };
    harness.frames(3);
    ASSERT_TRUE(near(shown(0), Color3B::white()));

    harness.tapCell(0, 0);
    EXPECT_TRUE(near(shown(0), fillOf(0))) << "painted";
    EXPECT_FALSE(near(shown(0), Color3B::white()));
    EXPECT_TRUE(near(shown(3), Color3B::white())) << "the cell below is kept as it was";
    harness.tapCell(0, 0);
    EXPECT_TRUE(near(shown(0), kGrey)) << "the blank mark's dot";
    postHostCommand(NOTIFY_ACTION_UNDO);
    postHostCommand(NOTIFY_ACTION_UNDO);
    EXPECT_TRUE(near(shown(0), Color3B::white())) << "both moves undone";

    harness.pinch(harness.cellPoint(1, 1), 1.5f);
    harness.frames(2);
    harness.tapCell(1, 1);
    EXPECT_TRUE(near(shown(4), fillOf(4))) << "painted after the zoom";
    EXPECT_FALSE(near(shown(4), Color3B::white()));
}

// With two clues per line a row is full only when its runs match as well.
TEST(BoardDisplay, TwoCluesNeedTheRunCount) {
    for (const char* variant : {"0", "1"}) {
        SCOPED_TRACE(variant);
        BoardHarness harness;
        PuzzleSpec spec = puzzleOfSingleCells({"1010", "0101"});
        spec.variant = variant;
        VTRgnGuiBoard* board = harness.open(spec);
        ASSERT_NE(board, nullptr);
        harness.tapCell(0, 0);
        harness.tapCell(0, 1);  // two painted cells, one run
        harness.wait(kAfterDelay);
        const bool oneClue = variant[0] == '0';
        EXPECT_EQ(harness.model()->getCellCurrent(2), oneClue ? kBlank : kUndecided);
        EXPECT_EQ(board->isRowComplete(0), oneClue);
    }
}

// Markers of complete lines: grey, or with "Settings-ShowErrors" green for a correct line and red
// for a wrong one, except grey while the region that completed the line is selected.
TEST(BoardDisplay, CompletedLineColours) {
    for (bool showErrors : {false, true}) {
        SCOPED_TRACE(showErrors);
        BoardHarness harness(BoardSettings{.markBlankCells = false, .showErrors = showErrors});
        VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"10", "01"}));
        ASSERT_NE(board, nullptr);
        harness.tapCell(0, 0);
        harness.tapCell(0, 1);
        harness.tapCell(0, 1);  // row 0 correct: painted, blank
        harness.tapCell(1, 0);
        harness.tapCell(1, 1);  // row 1 wrong: painted, painted
        VTRgnCompletedLineNode* correct = board->getCompletedRowMarker(0);
        VTRgnCompletedLineNode* wrong = board->getCompletedRowMarker(1);
        ASSERT_TRUE(correct->isVisible());
        ASSERT_TRUE(wrong->isVisible());
        EXPECT_EQ(wrong->getColor(), kGrey) << "completed by the selected region";
        harness.wait(kAfterDelay);
        EXPECT_EQ(correct->getColor(), showErrors ? kGreen : kGrey);
        EXPECT_EQ(wrong->getColor(), showErrors ? kWrongRed : kGrey);
    }
}

// A check marks painted and blank cells that differ from the solution; empty cells get nothing,
// and the next change takes the crosses away.
TEST(BoardDisplay, CheckCrossesWrongCellsOnly) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"101", "011"}));
    ASSERT_NE(board, nullptr);
    harness.tapCell(0, 0);  // right
    harness.tapCell(0, 1);
    harness.tapCell(0, 1);  // blank, right
    harness.tapCell(1, 0);  // painted, wrong
    harness.tapCell(1, 1);
    harness.tapCell(1, 1);  // blank, wrong; (0, 2) and (1, 2) stay empty
    postHostCommand(NOTIFY_ACTION_CHECK_PUZZLE);
    engine::SceneNode* crosses = board->getBoardNode()->getChildByTag(VTRgnGuiBoard::kErrorsTag);
    ASSERT_TRUE(crosses->isVisible());
    ASSERT_EQ(crosses->getChildrenCount(), 2u);
    std::set<std::pair<float, float>> at;
    for (engine::SceneNode* cross : crosses->getChildren()) {
        at.emplace(cross->getPositionX(), cross->getPositionY());
    }
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{{0, -64}, {32, -64}}));
    // White on the red cell, black on the blank one.
    for (engine::SceneNode* cross : crosses->getChildren()) {
        EXPECT_EQ(cross->getColor(),
                  cross->getPositionX() == 0 ? Color3B::white() : Color3B::black());
    }
    harness.tapCell(0, 2);
    EXPECT_FALSE(crosses->isVisible());
    EXPECT_FALSE(board->getErrorsShown());
}

// Restart clears the board the way the model does, then marks the lines that are already full.
TEST(BoardDisplay, RestartWithAutomaticMarks) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"11", "00"}));
    ASSERT_NE(board, nullptr);
    VTRgnModelBoard* model = harness.model();
    ASSERT_EQ(model->getCellCurrent(2), kBlank) << "the empty row is marked when the board opens";
    harness.tapCell(0, 0);
    postHostCommand(NOTIFY_ACTION_RESTART);
    EXPECT_EQ(model->getCellCurrent(0), kUndecided);
    EXPECT_EQ(model->getCellCurrent(1), kUndecided);
    EXPECT_EQ(model->getCellCurrent(2), kBlank);
    EXPECT_EQ(model->getCellCurrent(3), kBlank);
    EXPECT_TRUE(board->getBlankMarks()->isCellMarked(3));
    EXPECT_EQ(board->getRulersState(), 0);
}

// Show solution: the picture zooms out, clues and dots fade, and the overlay appears; the cells
// then lie from the board's origin, painted cells in their colour and no dots.
TEST(BoardDisplay, SolvedAnimationEndsInTheOverlay) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"10", "01"}));
    ASSERT_NE(board, nullptr);
    harness.tapCell(0, 1);
    harness.tapCell(0, 1);  // a blank mark that the solution keeps
    postHostCommand(NOTIFY_ACTION_SHOW_SOLUTION);
    harness.frames(2);
    EXPECT_GT(board->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(board->getIsCongratulationsShown());
    harness.wait(0.7);
    EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(board->getIsCongratulationsShown());
    EXPECT_NEAR(board->getScale(), board->getMinZoom(), 1e-4);
    auto frame = harness.capture();
    auto cell = [&](int row, int col) {
        return harness.pixelAt(*frame, Point(32.0f * col + 16, 64 - 32.0f * row - 16));
    };
    EXPECT_TRUE(near(cell(0, 0), Color3B::fromRgb(0x000000)));
    EXPECT_TRUE(near(cell(1, 1), Color3B::fromRgb(0x000000)));
    EXPECT_TRUE(near(cell(0, 1), Color3B::white())) << "no dot on the finished picture";
    EXPECT_TRUE(near(cell(1, 0), Color3B::white()));
}

// A board detached for another puzzle drops its pending line update: the old puzzle was saved
// already, and the marks' notifications would reach the new one.
TEST(BoardDisplay, DetachedBoardDropsItsDelayedMarks) {
    BoardHarness harness;
    const PuzzleSpec first = puzzleOfSingleCells({"10", "11"});
    ASSERT_NE(harness.open(first), nullptr);
    engine::RefPtr<VTRgnModelBoard> oldModel(harness.model());
    harness.tapCell(0, 0);  // row 0 is full: its other cell would be marked 0.75 s later
    PuzzleSpec second = puzzleOfSingleCells({"11", "11"});
    second.serial = "0002";
    ASSERT_NE(harness.open(second), nullptr);
    harness.wait(kAfterDelay);
    EXPECT_EQ(oldModel->getCellCurrent(1), kUndecided);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(harness.model()->getCellCurrent(i), kUndecided);
    }
}

// A board opened already solved shows the finished picture and the overlay at once.
TEST(BoardDisplay, OpenedSolvedShowsThePictureDirectly) {
    BoardHarness harness;
    const PuzzleSpec spec = puzzleOfSingleCells({"10", "01"});
    ASSERT_NE(harness.open(spec), nullptr);
    postHostCommand(NOTIFY_ACTION_SHOW_SOLUTION);
    harness.wait(0.7);
    harness.fixture().close();
    VTRgnGuiBoard* board = harness.show(spec.puzzleId());
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(harness.model()->getIsSolved());
    EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(board->getIsCongratulationsShown());
    auto frame = harness.capture();
    EXPECT_TRUE(near(harness.pixelAt(*frame, Point(16, 48)), Color3B::black()));
    EXPECT_TRUE(near(harness.pixelAt(*frame, Point(48, 48)), Color3B::white()));
}

// The sample puzzle played to its end by taps alone: one tap on every colour region.
TEST(BoardDisplay, SamplePuzzleSolvedByTaps) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.openText(
        "RGN00001",
        testing_support::readFile(testing_support::sourcePath("puzzles/01-heart/caf.xml")));
    ASSERT_NE(board, nullptr);
    VTRgnModelBoard* model = harness.model();
    std::set<int> tapped;
    for (int i = 0; i < model->getCellsCount(); ++i) {
        const int region = model->getRegionForCellIndex(i)->getValue();
        if (model->getCellSolution(i) > 0 && tapped.insert(region).second) {
            VTGenModelPosition* cell = model->getCellPosition(i);
            harness.tapCell(cell->getRow(), cell->getCol());
        }
    }
    EXPECT_TRUE(model->getIsSolved());
    harness.wait(1.0);
    EXPECT_TRUE(board->getIsCongratulationsShown());
}
