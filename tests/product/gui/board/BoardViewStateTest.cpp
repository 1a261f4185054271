// The region board's elements of "gui.xml" and its three preferences.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefaults.h"
#include "generic/model/Notifications.h"
#include "tests/product/gui/board/BoardPuzzles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/gui/BoardHarness.h"

using engine::Point;
using testing_support::BoardHarness;
using testing_support::BoardSettings;
using testing_support::puzzleOfSingleCells;
using testing_support::PuzzleSpec;

namespace {

// What getCellCurrent gives for a cell that is neither painted nor marked blank, which is also the
// state an undo brings back.
constexpr int kUndecided = -1;
constexpr int kBlank = 0;

// Undo, restart and preference changes reach the board through the shared notification center, so
// the tests trigger them by name and then check the board straight away.
void post(const char* name) {
    engine::NotificationCenter::shared().postNotification(name);
}

// Every row and column has two painted cells, so no line is full on opening and the automatic
// blank marks have nothing to fill before a test acts.
PuzzleSpec fourByFour() {
    return puzzleOfSingleCells({"1001", "0110", "0110", "1001"});
}

// The puzzle's files in place, with this view state.
void putViewState(BoardHarness& harness, const PuzzleSpec& spec, const std::string& gui) {
    harness.fixture().putPuzzle(spec);
    // The root element is added here, so callers pass only its children.
    testing_support::writeFile(harness.fixture().fileOf(spec.puzzleId(), "gui.xml"),
                               "<?xml version=\"1.0\"?>\n<gui>" + gui + "</gui>\n");
}

// The board itself turns the cell into a point, so the check does not depend on how wide the clues
// are.
void expectCrossingAt(const VTRgnGuiBoard* board, int row, int col) {
    engine::RefPtr<VTGenModelPosition> cell(VTGenModelPosition::create(row, col));
    EXPECT_POINT_NEAR(board->getRulersCrossPoint(), board->getCursorCenterByPosition(cell.get()));
}

}  // namespace

// Rulers, panes, the drag axis and the cursor's cell come back as they were left.
TEST(BoardViewState, RoundTrip) {
    BoardHarness harness;
    const PuzzleSpec spec = fourByFour();
    VTRgnGuiBoard* board = harness.open(spec);
    ASSERT_NE(board, nullptr);
    // Row and column differ, so swapping them while saving or loading would fail the checks below.
    harness.tapCell(2, 1);
    board->setRulersState(2);
    board->setPanesFreeze(true);
    board->setBottomInset(30);
    // The file is read from disk next, so the puzzle has to be closed first. The old board pointer
    // is not used again until show returns a new one.
    harness.fixture().close();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(harness.fixture().fileOf(spec.puzzleId(), "gui.xml").c_str()));
    const pugi::xml_node root = document.child("gui");
    EXPECT_EQ(root.child("rulersState").attribute("value").as_int(), 2);
    EXPECT_TRUE(root.child("panesFreeze").attribute("value").as_bool());
    EXPECT_EQ(root.child("cursorSnapPositionRow").attribute("value").as_int(), 2);
    EXPECT_EQ(root.child("cursorSnapPositionCol").attribute("value").as_int(), 1);
    EXPECT_EQ(root.child("rulersSnapPositionRow").attribute("value").as_int(), 2);
    EXPECT_EQ(root.child("bottomInset").attribute("value").as_int(), 30);

    // Only the id is passed, so the board is built from the files on disk, including the gui.xml
    // just checked.
    board = harness.show(spec.puzzleId());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getRulersState(), 2);
    EXPECT_TRUE(board->getPanesFreeze());
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(2, 1));
    expectCrossingAt(board, 2, 1);
}

// Documents written before "rulersSnapPositionRow" existed keep the crossing as "rulersCross*".
TEST(BoardViewState, LegacyRulersCrossing) {
    BoardHarness harness;
    const PuzzleSpec spec = fourByFour();
    // The saved cursor is at (0, 0) and the crossing at (3, 2), so a cursor found at (3, 2) can
    // only have come from the legacy crossing elements.
    putViewState(harness, spec,
                 "<Scale value=\"1\"/><Position x=\"0\" y=\"0\"/><Cursor row=\"0\" col=\"0\"/>"
                 "<rulersState value=\"2\"/><rulersCrossRow value=\"3\"/>"
                 "<rulersCrossCol value=\"2\"/>");
    VTRgnGuiBoard* board = harness.show(spec.puzzleId());
    ASSERT_NE(board, nullptr);
    expectCrossingAt(board, 3, 2);
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(3, 2))
        << "locked rulers take the cursor to their crossing";
}

// Without region elements the rulers follow the cursor; a reset switches them off.
TEST(BoardViewState, MissingElementsAndReset) {
    BoardHarness harness;
    const PuzzleSpec spec = fourByFour();
    // No cursorSnapPosition pair is given, so the cell (1, 2) has to come from the Cursor element
    // alone.
    putViewState(harness, spec, "<Scale value=\"1\"/><Cursor row=\"1\" col=\"2\"/>");
    VTRgnGuiBoard* board = harness.show(spec.puzzleId());
    ASSERT_NE(board, nullptr);
    // A missing rulersState counts as 1, rulers shown, and not as 0.
    EXPECT_EQ(board->getRulersState(), 1);
    EXPECT_FALSE(board->getPanesFreeze());
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(1, 2));
    EXPECT_TRUE(board->getRowRuler()->isVisible());
    post(NOTIFY_ACTION_RESTART);
    EXPECT_EQ(board->getRulersState(), 0);
    EXPECT_FALSE(board->getRowRuler()->isVisible());
}

// A cursor saved in the row clues comes back as the row-clue cursor.
TEST(BoardViewState, CursorInTheRowClues) {
    BoardHarness harness;
    const PuzzleSpec spec = fourByFour();
    // Column -1 is the clue cell next to the grid, so this negative column is a valid saved value
    // and must not be replaced as off the board.
    putViewState(harness, spec,
                 "<Cursor row=\"1\" col=\"-1\"/><cursorSnapPositionRow value=\"1\"/>"
                 "<cursorSnapPositionCol value=\"-1\"/><rulersSnapPositionRow value=\"1\"/>"
                 "<rulersSnapPositionCol value=\"-1\"/><rulersState value=\"1\"/>");
    VTRgnGuiBoard* board = harness.show(spec.puzzleId());
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->getCursorPosition()->isEqualToPosition(1, -1));
    // Restoring the position is not enough: the active cursor has to switch to the pane's own, and
    // the column ruler has to move under the left pane, just as when the cursor is dragged there.
    EXPECT_EQ(board->getCursor(), board->getLeftPaneCursor());
    EXPECT_EQ(board->getColRuler()->getParent(), board->getLeftPaneNode());
}

// Values no board could show are logged and replaced.
TEST(BoardViewState, OutOfRangeValuesAreReplaced) {
    BoardHarness harness;
    const PuzzleSpec spec = fourByFour();
    putViewState(harness, spec,
                 "<rulersState value=\"9\"/><leftPaneUserScale value=\"nan\"/>"
                 "<topPaneUserScale value=\"-3\"/><cursorSnapPositionRow value=\"1000\"/>"
                 "<cursorSnapPositionCol value=\"-7\"/>");
    // The capture has to exist before show, because the warnings are logged while the view state
    // loads.
    testing_support::LogCapture log;
    VTRgnGuiBoard* board = harness.show(spec.puzzleId());
    ASSERT_NE(board, nullptr);
    // A refused state ends up as 1, the same as a missing element, and each refused pane scale
    // becomes 1.
    EXPECT_EQ(board->getRulersState(), 1);
    EXPECT_FLOAT_EQ(board->getLeftPaneUserScale(), 1);
    EXPECT_FLOAT_EQ(board->getTopPaneUserScale(), 1);
    // The test does not fix which row replaces 1000, only that it lies from -1, the column clues
    // next to the grid, to 3, the last of the four rows.
    EXPECT_GE(board->getCursorPosition()->getRow(), -1);
    EXPECT_LE(board->getCursorPosition()->getRow(), 3);
    EXPECT_TRUE(log.contains("gui.xml rulers state 9"));
    EXPECT_TRUE(log.contains("gui.xml row 1000 is off the board"));
}

// Switched on, automatic blank marks fill the rows that are already full, in one undoable group;
// switched off they change nothing.
TEST(BoardViewState, MarkBlankCellsSwitchedOn) {
    // With the preference off, painting leaves the rest of a full row undecided, so there is
    // something to mark once it is switched on.
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"100", "010", "111"}));
    ASSERT_NE(board, nullptr);
    VTRgnModelBoard* model = harness.model();
    harness.tapCell(0, 0);
    harness.tapCell(1, 1);  // rows 0 and 1 now hold their one painted cell
    // The notification carries only a name, so the new value must be stored before it is posted.
    engine::UserDefaults::shared().setBoolForKey("Settings-MarkBlankCells", true);
    post(NOTIFY_ACTION_PREFERENCES_CHANGED);
    // Indexes run row by row, row * 3 + col: cells 1 and 2 complete row 0, cells 3 and 5 row 1. No
    // column is full yet, for example column 0 has one of its two painted cells, so nothing in row
    // 2 is marked.
    for (int index : {1, 2, 3, 5}) {
        EXPECT_EQ(model->getCellCurrent(index), kBlank) << "cell " << index;
    }
    post(NOTIFY_ACTION_UNDO);
    for (int index : {1, 2, 3, 5}) {
        EXPECT_EQ(model->getCellCurrent(index), kUndecided) << "cell " << index;
    }
    EXPECT_EQ(model->getCellCurrent(4), 1) << "the paint before stays";
    engine::UserDefaults::shared().setBoolForKey("Settings-MarkBlankCells", false);
    post(NOTIFY_ACTION_PREFERENCES_CHANGED);
    // Row 0 is still full after the undo, so a marking pass run by mistake would turn this cell
    // blank.
    EXPECT_EQ(model->getCellCurrent(1), kUndecided);
    EXPECT_FALSE(board->getMarkBlankCells());
}

// A board opened with the preference on marks every full line at once, as one group.
TEST(BoardViewState, MarksAtOpeningAreOneGroup) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"000", "101", "000"}));
    ASSERT_NE(board, nullptr);
    VTRgnModelBoard* model = harness.model();
    // Rows 0 and 2 need no painted cells and are full from the start, which gives 0 to 2 and 6 to
    // 8. Cell 4 is marked through the empty column 1. Cells 3 and 5 are the painted ones and stay
    // undecided.
    for (int index : {0, 1, 2, 4, 6, 7, 8}) {
        EXPECT_EQ(model->getCellCurrent(index), kBlank) << "cell " << index;
    }
    post(NOTIFY_ACTION_UNDO);
    for (int index = 0; index < 9; ++index) {
        EXPECT_EQ(model->getCellCurrent(index), kUndecided) << "cell " << index;
    }
    // One undo has emptied the history, so the seven marks were a single group and taking them
    // back did not mark the full lines again.
    EXPECT_FALSE(model->hasUndo());
}
