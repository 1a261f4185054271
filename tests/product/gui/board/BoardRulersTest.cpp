// Rulers, frozen panes and the precision cursor of the region board.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/UserDefaults.h"
#include "tests/product/gui/board/BoardPuzzles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/gui/BoardHarness.h"

using engine::Point;
using testing_support::BoardHarness;
using testing_support::BoardSettings;
using testing_support::puzzleOfSingleCells;

namespace {

// The family's background colour, which the backdrops take.
constexpr engine::Color3B kBackdrop = engine::Color3B::fromRgb(0xEDD9E4);

std::vector<std::string> checkerboard(int side) {
    std::vector<std::string> rows;
    for (int r = 0; r < side; ++r) {
        std::string row;
        for (int c = 0; c < side; ++c) {
            row += (r + c) % 2 ? '1' : '0';
        }
        rows.push_back(row);
    }
    return rows;
}

Point centreOf(const VTRgnGuiBoard* board, int row, int col) {
    engine::RefPtr<VTGenModelPosition> cell(VTGenModelPosition::create(row, col));
    return board->getCursorCenterByPosition(cell.get());
}

}  // namespace

// What shows for each combination of the rulers state and the precision cursor.
TEST(BoardRulers, VisibilityFollowsStateAndPrecisionCursor) {
    struct Case {
        bool precision;
        int state;
        bool rulers;
        bool band;
        bool cursor;
        bool masks;
    };
    const Case cases[] = {
        {false, 0, false, false, false, false},
        {true, 0, true, false, true, false},
        {false, 1, true, true, false, false},
        {false, 2, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "precision " << c.precision << ", state " << c.state);
        BoardHarness harness(BoardSettings{.precisionCursor = c.precision});
        VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(5)));
        ASSERT_NE(board, nullptr);
        board->setRulersState(c.state);
        harness.frames(1);
        for (VTRgnRulerNode* ruler : {board->getRowRuler(), board->getColRuler(),
                                      board->getLeftPaneRuler(), board->getTopPaneRuler()}) {
            EXPECT_EQ(ruler->isVisible(), c.rulers);
        }
        EXPECT_EQ(board->getRowRuler()->getFillFrame(), c.band);
        EXPECT_EQ(board->getBoardCursor()->isVisible(), c.cursor);
        EXPECT_EQ(board->getLeftPaneMask()->isVisible(), c.masks);
        EXPECT_EQ(board->getTopPaneMask()->isVisible(), c.masks);
    }
}

// Switching the rulers on while the cursor is scrolled out of view brings the cursor to the
// cell at the centre of the visible grid.
TEST(BoardRulers, RulersOnBringTheCursorIntoView) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(14)));
    ASSERT_NE(board, nullptr);
    harness.tapCell(0, 0);
    harness.tapCell(0, 0);
    harness.tapCell(0, 0);
    board->zoom(board->getMaxZoom(), Point::zero());
    board->pan(Point(-10000, 10000), nullptr);  // the bottom right corner in view
    harness.frames(1);
    const engine::Rect visible = board->getGridVisibleBounds();
    const Point cursor = board->getCursorBoardPoint();
    ASSERT_LT(cursor.x, visible.getMinX());
    ASSERT_GT(cursor.y, visible.getMaxY());
    board->setRulersState(1);
    EXPECT_POINT_NEAR(board->getCursorBoardPoint(),
                      board->getCellCenterAt(Point(visible.getMidX(), visible.getMidY())));
    EXPECT_TRUE(board->getRowRuler()->isVisible());
}

// The spacing between the grid and a pane belongs to the first clue cell.
TEST(BoardRulers, SpacingCountsAsTheFirstClue) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(3)));
    ASSERT_NE(board, nullptr);
    const Point o = board->getCellsOrigin();
    engine::RefPtr<VTGenModelPosition> left(board->getCursorPositionAt(o + Point(-3, -5), nullptr));
    EXPECT_TRUE(left->isEqualToPosition(0, -1));
    engine::RefPtr<VTGenModelPosition> above(board->getCursorPositionAt(o + Point(5, 3), nullptr));
    EXPECT_TRUE(above->isEqualToPosition(-1, 0));
    engine::RefPtr<VTGenModelPosition> first(board->getCursorPositionAt(o + Point(0, 0), nullptr));
    EXPECT_TRUE(first->isEqualToPosition(0, 0));
}

// The counters show how many cells of the rulers' lines hold the crossing cell's colour.
TEST(BoardRulers, CountersShowTheCrossingColour) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"111", "111", "111"}));
    ASSERT_NE(board, nullptr);
    board->setRulersState(1);
    harness.tapCell(1, 0);
    harness.tapCell(1, 1);
    harness.frames(1);
    engine::SceneNode* rowCounter =
        board->getRowRuler()->getChildByTag(VTRgnRulerNode::kFirstLabelTag);
    engine::SceneNode* colCounter =
        board->getColRuler()->getChildByTag(VTRgnRulerNode::kFirstLabelTag);
    ASSERT_NE(rowCounter, nullptr);
    ASSERT_NE(colCounter, nullptr);
    EXPECT_TRUE(rowCounter->isVisible());
    EXPECT_EQ(rowCounter->getColor(), board->colorForValue(1));
    EXPECT_TRUE(colCounter->isVisible());
    // Blank under the crossing: the blank cells are counted, in grey.
    harness.tapCell(1, 1);
    ASSERT_EQ(harness.model()->getCellCurrent(4), 0);
    rowCounter = board->getRowRuler()->getChildByTag(VTRgnRulerNode::kFirstLabelTag);
    EXPECT_TRUE(rowCounter->isVisible());
    EXPECT_EQ(rowCounter->getColor(), engine::Color3B(166, 166, 166));
}

// Frozen and panned far to the side, the row clues stay boardMargin from the window's left edge
// and are drawn above the grid they cover.
TEST(BoardRulers, FrozenRowCluesStayAtTheWindowEdge) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(14)));
    ASSERT_NE(board, nullptr);
    board->zoom(board->getMaxZoom(), Point::zero());
    board->pan(Point(-10000, 0), nullptr);
    EXPECT_EQ(board->getLeftPaneNode()->getZOrder(), 110) << "not frozen: below the grid";
    board->setPanesFreeze(true);
    const Point paneEdge = board->getLeftPaneNode()->convertToWorldSpace(Point::zero());
    EXPECT_NEAR(paneEdge.x, board->getBoardMargin(), 0.01f);
    EXPECT_EQ(board->getLeftPaneNode()->getZOrder(), 222);
    // The visible grid starts where the pane ends.
    const Point paneRight = board->getLeftPaneNode()->convertToWorldSpace(board->getCellsOrigin());
    EXPECT_NEAR(board->convertToWorldSpace(board->getGridVisibleBounds().origin).x, paneRight.x,
                0.01f);
    board->setPanesFreeze(false);
    EXPECT_EQ(board->getLeftPaneNode()->getPositionX(), 0);
}

// Frozen with the bottom of the board in view, the column clues stay boardMargin below the
// window's top edge, above the grid.
TEST(BoardRulers, FrozenColumnCluesStayAtTheWindowTop) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(14)));
    ASSERT_NE(board, nullptr);
    board->zoom(board->getMaxZoom(), Point::zero());
    board->setPanesFreeze(true);
    board->pan(Point(0, 10000), nullptr);
    VTRgnGuiBoardDrawNode* pane = board->getTopPaneNode();
    const Point paneTop = board->convertToWorldSpace(Point(0, pane->getPositionY()));
    EXPECT_NEAR(paneTop.y, testing_support::kBoardWindowHeight - board->getBoardMargin(), 0.01f);
    EXPECT_EQ(pane->getZOrder(), 333);
    const Point paneBottom = pane->convertToWorldSpace(board->getCellsOrigin());
    EXPECT_NEAR(board->convertToWorldSpace(board->getGridVisibleBounds().origin).y +
                    board->getGridVisibleBounds().size.height * board->getScale(),
                paneBottom.y, 0.01f);
}

// Without frozen panes the precision cursor moves on from the grid into the row clues, where the
// row-clue cursor takes over, and snaps to the clue's centre.
TEST(BoardRulers, PrecisionCursorEntersTheRowClues) {
    BoardHarness harness(BoardSettings{.precisionCursor = true});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(5)));
    ASSERT_NE(board, nullptr);
    const float cell = 32 * board->getScale();
    const Point from = harness.cellPoint(4, 4);
    harness.drag(from, from - Point(3 * cell, 0));
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(2, -1));
    EXPECT_EQ(board->getCursor(), board->getLeftPaneCursor());
    EXPECT_POINT_NEAR(board->getCursorBoardPoint(), centreOf(board, 2, -1));
    EXPECT_EQ(board->getColRuler()->getParent(), board->getLeftPaneNode());
}

// The precision cursor moves with the finger, wherever it touches, and snaps to a cell centre.
TEST(BoardRulers, PrecisionCursorFollowsTheDragAndSnaps) {
    BoardHarness harness(BoardSettings{.precisionCursor = true});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(5)));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->getCursorPosition()->isEqualToPosition(2, 2));
    const float cell = 32 * board->getScale();
    const Point from = harness.cellPoint(4, 0);
    harness.drag(from, from + Point(2 * cell + 5, 0));
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(2, 4));
    EXPECT_POINT_NEAR(board->getCursorBoardPoint(), centreOf(board, 2, 4));
    EXPECT_EQ(harness.model()->getSelectedCellIndex(), 2 * 5 + 4);
    // A tap paints the cell under the cursor, not under the finger.
    harness.tapCell(0, 0);
    EXPECT_EQ(harness.model()->getCellCurrent(14), 1);
    EXPECT_EQ(harness.model()->getCellCurrent(0), -1);
}

// The first touch near the precision cursor asks the host for its tip once and paints nothing.
TEST(BoardRulers, CursorTipShownOnce) {
    BoardHarness harness(BoardSettings{.precisionCursor = true, .cursorTipShown = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(5)));
    ASSERT_NE(board, nullptr);
    harness.host().clearCalls();
    harness.tapCell(2, 2);
    auto names = harness.host().getCallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "onNativeAlertCursorTip"), 1);
    EXPECT_EQ(harness.model()->getCellCurrent(12), -1);
    EXPECT_TRUE(engine::UserDefaults::shared().getBoolForKey("CursorTipWasShown", false));
    harness.tapCell(2, 2);
    EXPECT_EQ(harness.model()->getCellCurrent(12), 1);
    names = harness.host().getCallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "onNativeAlertCursorTip"), 1);
}

// Host values no board state stands for are refused with a warning.
TEST(BoardRulers, StrangeHostValuesAreRefused) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(3)));
    ASSERT_NE(board, nullptr);
    board->setRulersState(1);
    testing_support::LogCapture log;
    board->setRulersState(5);
    EXPECT_EQ(board->getRulersState(), 1);
    board->setBottomInset(-40);
    EXPECT_EQ(board->getBottomInset(), 0);
    EXPECT_TRUE(log.contains("rulers state 5 is not 0, 1 or 2"));
    EXPECT_TRUE(log.contains("bottom inset -40 is negative"));
}

// Where the rulers cross, the row ruler's band leaves a gap, so the crossing is tinted once.
TEST(BoardRulers, BandsDoNotOverlapAtTheCrossing) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(5)));
    ASSERT_NE(board, nullptr);
    board->setRulersState(1);
    auto frame = harness.capture();
    const engine::Pixel crossing = harness.pixelAt(*frame, centreOf(board, 2, 2));
    const engine::Pixel columnOnly = harness.pixelAt(*frame, centreOf(board, 4, 2));
    const engine::Pixel rowOnly = harness.pixelAt(*frame, centreOf(board, 2, 0));
    const engine::Pixel plain = harness.pixelAt(*frame, centreOf(board, 0, 0));
    EXPECT_NE(columnOnly, plain) << "the bands are drawn";
    EXPECT_EQ(rowOnly, columnOnly);
    EXPECT_EQ(crossing, columnOnly);
}

// With frozen panes and rulers on, the strip along the window's right edge, which narrows the
// view and refuses taps, is drawn there too (behind its counter), not left to the background.
TEST(BoardRulers, FrozenStripsAreDrawnWhereTheyRefuseTaps) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(checkerboard(14)));
    ASSERT_NE(board, nullptr);
    board->zoom(board->getMaxZoom(), Point::zero());
    board->setPanesFreeze(true);
    board->setRulersState(1);
    harness.frames(2);
    const engine::Rect visible = board->getGridVisibleBounds();
    const Point underStrip(visible.getMaxX() + 10, visible.getMaxY() - 4);
    ASSERT_TRUE(board->isPointOnMainBoard(underStrip));
    EXPECT_TRUE(board->isPointOnMaskPane(underStrip));
    auto frame = harness.capture();
    EXPECT_TRUE(board_tests::near(harness.pixelAt(*frame, underStrip), kBackdrop));
    EXPECT_EQ(harness.pixelAt(*frame, underStrip).a, 255) << "drawn, not the bare background";
    const int cell = board->getCellIndexAt(underStrip);
    harness.tap(harness.windowPoint(underStrip));
    harness.wait(1);
    EXPECT_EQ(harness.model()->getCellCurrent(cell), -1);
}
