/*
 * Drives a puzzle board through moves, undo and redo, clearing, solving, neighbour lookups and
 * selection, and checks both its state and the notifications it posts. Each test first calls load,
 * which stores a small puzzle through the fixture and opens it; rows of 0 and 1 give the solution,
 * and an untouched cell holds -1. A journal records notifications from the moment it is made, so
 * the place where a test creates it decides which steps are seen. Finishing a puzzle empties the
 * history, so the undo tests stop short of a solved board.
 */
#include <gtest/gtest.h>

#include "engine/base/IntegerObject.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/Notifications.h"
#include "tests/support/model/ModelFixture.h"
#include "tests/support/model/NotificationJournal.h"

using engine::IntegerObject;
using testing_support::boardNotificationNames;
using testing_support::ModelFixture;
using testing_support::NotificationJournal;

namespace {

// A board where every cell is a region of its own, so the generic behaviour shows cell by cell.
class VTGenModelBoardTest : public ::testing::Test {
protected:
    // Has to run before board is used. The puzzle is stored before it is loaded, and the result
    // goes into the member because ASSERT_NE needs a void function.
    void load(const std::vector<std::string>& rows) {
        auto spec = testing_support::puzzleOfSingleCells(rows);
        fixture.putPuzzle(spec);
        fixture.load(spec);
        board = fixture.board();
        ASSERT_NE(board, nullptr);
    }

    ModelFixture fixture;
    VTRgnModelBoard* board = nullptr;
};

// Builds the journal's form of a cell notification: the name, a colon and the cell index, so cell
// 2 ends in ":2". The order of the arguments is the order expected in the journal.
std::vector<std::string> cellEntries(std::initializer_list<int> cells) {
    std::vector<std::string> entries;
    for (int cell : cells) {
        entries.push_back(std::string(NOTIFY_CELL_CHANGED) + ":" + std::to_string(cell));
    }
    return entries;
}

}  // namespace

TEST_F(VTGenModelBoardTest, SettingTheValueACellAlreadyHasChangesNothing) {
    load({"10", "01"});
    NotificationJournal journal(boardNotificationNames());
    // An untouched cell already holds -1, so this is no change: nothing is posted and no history
    // entry is made.
    board->setCellCurrentObject(0, IntegerObject::create(-1), true, nullptr);
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_FALSE(board->hasUndo());
}

TEST_F(VTGenModelBoardTest, MoveThatCompletesThePuzzleLeavesNoHistory) {
    load({"1"});
    bool solvedWhenNotified = false;
    int observer = 0;
    // The observer asks for the solved state while the notification is being delivered. The board
    // therefore has to update that state before it posts, or a listener would see the finished
    // puzzle as unsolved.
    engine::NotificationCenter::shared().addObserver(
        &observer, NOTIFY_CELL_CHANGED,
        [&](engine::RefObject*) { solvedWhenNotified = board->getIsSolved(); });
    board->setCellCurrent(0, 1, true, nullptr);
    // The notification centre is shared and the callback refers to locals of this test, so it must
    // be removed before they go out of scope.
    engine::NotificationCenter::shared().removeAllObservers(&observer);
    EXPECT_TRUE(solvedWhenNotified);
    EXPECT_FALSE(board->hasUndo());
    // The one cell of this puzzle is now right, so the board is complete and even the move that
    // completed it is gone from the history.
    EXPECT_EQ(board->getHistory()->getLength(), 0);
}

TEST_F(VTGenModelBoardTest, GroupedUndoAndRedoPostInOrderAndReplayInOrder) {
    load({"111", "000"});
    board->startHistoryGroup();
    board->setCellCurrent(0, 1, true, nullptr);
    board->setCellCurrent(1, 1, true, nullptr);
    // The solution here is 1, so this wrong value keeps the puzzle unfinished; completing it would
    // empty the history that the undo below needs.
    board->setCellCurrent(2, 0, true, nullptr);
    board->endHistoryGroup();

    NotificationJournal journal(boardNotificationNames());
    board->undo(false);
    std::vector<std::string> expected = {NOTIFY_UNDO_START, NOTIFY_GROUP_START};
    // Undo walks the group backwards, so cells 0, 1, 2 come back as 2, 1, 0. The notifications
    // around them still run start before end, with the group inside the undo.
    for (const auto& entry : cellEntries({2, 1, 0})) {
        expected.push_back(entry);
    }
    expected.push_back(NOTIFY_GROUP_END);
    expected.push_back(NOTIFY_UNDO_END);
    EXPECT_EQ(journal.entries(), expected);
    EXPECT_EQ(board->getCellCurrent(0), -1);
    EXPECT_TRUE(board->hasRedo());

    journal.clear();
    board->redo();
    EXPECT_EQ(journal.count(NOTIFY_REDO_START), 1u);
    const auto& entries = journal.entries();
    // The first two entries are the starts of the redo and of the group; the three after them are
    // the cells, in the order they were first played.
    EXPECT_EQ(std::vector<std::string>(entries.begin() + 2, entries.begin() + 5),
              cellEntries({0, 1, 2}));
    EXPECT_EQ(board->getCellCurrent(2), 0);
    EXPECT_FALSE(board->getIsInUndoUpdate());
}

TEST_F(VTGenModelBoardTest, EmptyGroupLeavesTheHistoryAsItWas) {
    load({"10", "01"});
    board->setCellCurrent(0, 1, true, nullptr);
    NotificationJournal journal(boardNotificationNames());
    board->startHistoryGroup();
    board->endHistoryGroup();
    // The group posted its start and end, but with no move inside it leaves no markers: the length
    // stays at the 1 entry of the move before it.
    EXPECT_EQ(board->getHistory()->getLength(), 1);
    EXPECT_EQ(board->getHistory()->getPosition(), 1);
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{NOTIFY_GROUP_START, NOTIFY_GROUP_END}));
}

TEST_F(VTGenModelBoardTest, NestedGroupsPostOneStartAndOneEnd) {
    load({"10", "01"});
    NotificationJournal journal({NOTIFY_GROUP_START, NOTIFY_GROUP_END});
    board->startHistoryGroup();
    board->startHistoryGroup();
    board->setCellCurrent(0, 1, true, nullptr);
    board->endHistoryGroup();
    // Ending the inner group posts nothing, because the outer one is still open; the end is posted
    // when the outermost group closes.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{NOTIFY_GROUP_START}));
    board->endHistoryGroup();
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{NOTIFY_GROUP_START, NOTIFY_GROUP_END}));
    EXPECT_FALSE(board->getIsInGroupUpdate());
}

TEST_F(VTGenModelBoardTest, ReopenedGroupIsUndoneWithThePreviousOne) {
    load({"10", "01"});
    board->startHistoryGroup();
    board->setCellCurrent(0, 1, true, nullptr);
    board->endHistoryGroup();
    // Reopens the group that was just closed, so the next move joins it and the single undo below
    // takes back both cells.
    board->openHistoryGroup();
    board->setCellCurrent(1, 0, true, nullptr);
    board->endHistoryGroup();
    board->undo(false);
    EXPECT_EQ(board->getCellCurrent(0), -1);
    EXPECT_EQ(board->getCellCurrent(1), -1);
    EXPECT_FALSE(board->hasUndo());
}

TEST_F(VTGenModelBoardTest, UngroupedMovesAreOneUndoStepEachAndTrimDropsRedo) {
    load({"10", "01"});
    board->setCellCurrent(0, 1, true, nullptr);
    board->setCellCurrent(1, 0, true, nullptr);
    // Takes back the last move alone, as the two were not grouped. Passing true also drops the
    // undone move from the history, while the undo(false) in the grouped test keeps it for redo.
    board->undo(true);
    EXPECT_EQ(board->getCellCurrent(1), -1);
    EXPECT_EQ(board->getCellCurrent(0), 1);
    EXPECT_FALSE(board->hasRedo());
}

TEST_F(VTGenModelBoardTest, NeighboursOfTheTopLeftCell) {
    load({"100", "010", "001"});
    engine::ObjectArray* around = board->getCellsAroundCell(0, true, true, false);
    std::vector<int> indexes;
    for (engine::RefObject* object : *around) {
        indexes.push_back(engine::as<IntegerObject>(object)->getValue());
    }
    const int null = board->nullIndex();
    // With three columns, 3 is the cell below cell 0, 1 the one to its right and 4 the one
    // diagonally between them. Places off the board hold the null index, so the list keeps its
    // eight fixed slots.
    EXPECT_EQ(indexes, (std::vector<int>{3, 1, null, null, 4, null, null, null}));
    // The nine cells are 0 to 8, so 9 is no cell; the answer is an empty list and not null.
    EXPECT_TRUE(board->getCellsAroundCell(9, true, true, true)->empty());
    // One row down and one column right of cell 4 is row 2, column 2, or 2 * 3 + 2 = 8. The same
    // step from 8 leaves the board.
    EXPECT_EQ(board->getCellIndexOffset(1, 1, 4), 8);
    EXPECT_EQ(board->getCellIndexOffset(1, 1, 8), null);
}

TEST_F(VTGenModelBoardTest, PositionsIndexesAndSelection) {
    load({"100", "010"});
    EXPECT_EQ(board->getRowsCount(), 2);
    EXPECT_EQ(board->getColsCount(), 3);
    EXPECT_EQ(board->getCellIndex(1, 2), 5);
    EXPECT_EQ(board->getCellIndex(2, 0), board->nullIndex());
    EXPECT_EQ(board->getCellIndex(0, -1), board->nullIndex());
    VTGenModelPosition* position = board->getCellPosition(4);
    EXPECT_EQ(position->getRow(), 1);
    EXPECT_EQ(position->getCol(), 1);
    // This compares pointers, so nullPosition() has to return the same shared object each time.
    EXPECT_EQ(board->getCellPosition(6), VTGenModelPosition::nullPosition());
    EXPECT_EQ(board->getCellCurrentObject(-1), nullptr);
    EXPECT_EQ(board->getCellSolution(6), board->nullValue());

    NotificationJournal journal({NOTIFY_SELECTED_CHANGED});
    board->setSelectedCell(0, 0);  // already selected after loading
    board->setSelectedCell(1, 2);
    board->setSelectedCell(1, 2);
    board->setSelectedCell(5, 5);
    // Four calls give two entries, since selecting the current cell again posts nothing. Row 1,
    // column 2 is posted as cell 5. Position (5, 5) is off the board, so it clears the selection
    // and is posted with the null index.
    EXPECT_EQ(journal.entries(),
              (std::vector<std::string>{std::string(NOTIFY_SELECTED_CHANGED) + ":5",
                                        std::string(NOTIFY_SELECTED_CHANGED) + ":-2147483648"}));
    EXPECT_EQ(board->getSelectedCell(), VTGenModelPosition::nullPosition());
}

TEST_F(VTGenModelBoardTest, ClearAndSolve) {
    load({"10", "01"});
    board->setCellCurrent(0, 1, true, nullptr);
    NotificationJournal journal(boardNotificationNames());
    board->clear();
    // One notification stands for the whole board; no cell is announced separately.
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{NOTIFY_CLEARED}));
    EXPECT_TRUE(board->getIsCleared());
    EXPECT_TRUE(board->getIsEmpty());
    board->solve();
    EXPECT_TRUE(board->getIsSolved());
    EXPECT_TRUE(board->getIsFilled());
    EXPECT_FALSE(board->hasUndo());
    EXPECT_EQ(journal.count(NOTIFY_SOLVED), 1u);
}

TEST_F(VTGenModelBoardTest, ErrorCellsHoldTheWrongValues) {
    load({"10", "01"});
    board->setCellCurrent(1, 1, false, nullptr);
    board->setCellCurrent(2, 0, false, nullptr);  // blank on a background cell is right
    engine::ObjectArray* errors = board->getErrorCells();
    // Cell 1 holds 1 where the solution is 0. Cells 0 and 3 should be 1 but are untouched, and an
    // unset cell is not an error.
    ASSERT_EQ(errors->count(), 1u);
    EXPECT_EQ(engine::as<IntegerObject>(errors->objectAtIndex(0))->getValue(), 1);
}
