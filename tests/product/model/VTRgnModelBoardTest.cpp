/*
 * Checks the board model by writing small puzzles, and at times a save, through a fixture, loading
 * them and reading the board back. Cells are numbered row after row and hold -1 while undecided, 0
 * for background and a positive number for a colour. Painting acts on whole regions: a value set
 * through one cell reaches the region's other cells, and history, change notifications, error
 * count, solved state and line counts must all follow. Files have to be written before the load
 * that reads them, and log capture or journal must exist before the action they observe.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/IntegerObject.h"
#include "generic/format/SpaceSeparatedList.h"
#include "generic/model/Notifications.h"
#include "product/format/VTRgnFormatSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/model/ModelFixture.h"
#include "tests/support/model/NotificationJournal.h"

using engine::IntegerObject;
using testing_support::LogCapture;
using testing_support::ModelFixture;
using testing_support::NotificationJournal;
using testing_support::PuzzleSpec;
using testing_support::RegionSpec;

namespace {

// A 2 x 2 board: region 1 (colour 1) over the top row, region 2 (background) over the bottom.
PuzzleSpec twoByTwo(const std::string& variant = "0") {
    // Cells are listed as column, then row, so region 1 holds cells 0 and 1 and region 2 holds
    // cells 2 and 3.
    PuzzleSpec spec;
    spec.variant = variant;
    spec.regions = {{1, 1, {{0, 0}, {1, 0}}}, {2, 0, {{0, 1}, {1, 1}}}};
    return spec;
}

class VTRgnModelBoardTest : public ::testing::Test {
protected:
    // Loading again gives a new current board, so a test that loads twice must go on with the
    // pointer returned last.
    VTRgnModelBoard* load(const PuzzleSpec& spec) {
        fixture.putPuzzle(spec);
        fixture.load(spec);
        return fixture.board();
    }
    std::vector<int> values(const engine::ObjectArray* array) {
        std::vector<int> result;
        for (engine::RefObject* object : *array) {
            result.push_back(engine::as<IntegerObject>(object)->getValue());
        }
        return result;
    }
    // The puzzle with a save of its own that lists the regions given.
    void loadWithSavedRegions(const PuzzleSpec& spec, const std::string& regions) {
        // The save goes next to the puzzle's files before the load, which is when it is read. It
        // is flagged unsolved, so the listed regions decide what the cells show.
        fixture.putPuzzle(spec);
        testing_support::writeFile(
            fixture.fileOf(spec.puzzleId(), "save.xml"),
            "<ssavn:save><header><time total=\"5\"/><flags solved=\"false\"/>"
            "<code serial=\"0001\"/></header><data><regions>" +
                regions + "</regions></data></ssavn:save>");
        fixture.load(spec);
    }
    std::vector<int> cells(VTRgnModelBoard* board) {
        std::vector<int> result;
        for (int index = 0; index < board->getCellsCount(); ++index) {
            result.push_back(board->getCellCurrent(index));
        }
        return result;
    }

    // The test framework builds a new test object for every test, so no board or file setup is
    // carried over through this member.
    ModelFixture fixture;
};

}  // namespace

TEST_F(VTRgnModelBoardTest, CluesOfOneAndTwoCluesPerLine) {
    VTRgnModelBoard* board = load(twoByTwo());
    EXPECT_EQ(board->getCluesCount(), 1);
    // The top row has two painted cells and the bottom row none, while each column has one.
    EXPECT_EQ(values(board->getRowCountHints()), (std::vector<int>{2, 0}));
    EXPECT_EQ(values(board->getColCountHints()), (std::vector<int>{1, 1}));
    EXPECT_TRUE(board->getRowRunHints()->empty());
    EXPECT_EQ(board->getMaxHintsLength(), 2);

    PuzzleSpec twoClues = twoByTwo("1");
    // A serial of its own makes this another puzzle than the one loaded above.
    twoClues.serial = "0002";
    board = load(twoClues);
    EXPECT_EQ(board->getCluesCount(), 2);
    // The top row's two cells share a colour and form one run; the empty bottom row has none.
    EXPECT_EQ(values(board->getRowRunHints()), (std::vector<int>{1, 0}));
    EXPECT_EQ(values(board->getColRunHints()), (std::vector<int>{1, 1}));
    // Two rows and two columns with two clues each make 8. Numbers 0 to 3 are the count clues and
    // 4 to 7 the run clues; beside the rows the count clue stands in column -2 and the run clue in
    // -1, next to the board.
    EXPECT_EQ(board->getHintsCount(), 8);
    VTGenModelPosition* runClue = board->hintPosition(4);
    EXPECT_EQ(runClue->getRow(), 0);
    EXPECT_EQ(runClue->getCol(), -1);
    EXPECT_EQ(board->hintPosition(0)->getCol(), -2);
}

TEST_F(VTRgnModelBoardTest, BackgroundLeftUndecidedOrBlankCountsAsSolved) {
    VTRgnModelBoard* board = load(twoByTwo());
    EXPECT_FALSE(board->getIsSolved());
    board->startHistoryGroup();
    board->setCellCurrent(0, 1, true, nullptr);
    board->endHistoryGroup();
    // Region 2 is still undecided here, yet painting the one coloured region is enough.
    EXPECT_TRUE(board->getIsSolved());
    board->setCellCurrent(2, 0, false, nullptr);
    EXPECT_TRUE(board->getIsSolved());
    board->setCellCurrent(3, 1, false, nullptr);
    EXPECT_FALSE(board->getIsSolved());
}

TEST_F(VTRgnModelBoardTest, ErrorsCountPerRegion) {
    VTRgnModelBoard* board = load(twoByTwo());
    // The region has two cells but counts as one error.
    board->setCellCurrent(0, 0, false, nullptr);  // the colour region marked blank
    EXPECT_EQ(board->getErrorsInPuzzle(), 1);
    board->setCellCurrent(3, 1, false, nullptr);  // the background painted
    EXPECT_EQ(board->getErrorsInPuzzle(), 2);
    // The -1 erases the region's mark. It is set through cell 1 although the error was made
    // through cell 0, so it must clear the whole region, leaving the painted background as the one
    // error.
    board->setCellCurrent(1, -1, false, nullptr);
    EXPECT_EQ(board->getErrorsInPuzzle(), 1);
}

TEST_F(VTRgnModelBoardTest, PaintedCellsAndRunsOfALine) {
    PuzzleSpec spec = testing_support::puzzleOfSingleCells({"11202"});
    VTRgnModelBoard* board = load(spec);
    // The odd starting values show whether a call wrote its results.
    int runs = -5, painted = -5;
    // With false as the last argument the solution is counted, with true the current cells. In 1 1
    // 2 0 2 four cells are painted, and the runs are 1 1, 2 and 2, since neighbours of one colour
    // join.
    ASSERT_TRUE(board->getNumberOfPaintedRegionsRow(&runs, &painted, 0, false));
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(runs, 3);
    // The columns are 0 to 4, so 5 is refused and both results stay as they were.
    EXPECT_FALSE(board->getNumberOfPaintedRegionsCol(&runs, &painted, 5, false));
    EXPECT_EQ(painted, 4);  // untouched
    ASSERT_TRUE(board->getNumberOfPaintedRegionsRow(&runs, &painted, 0, true));
    EXPECT_EQ(painted, 0);
}

TEST_F(VTRgnModelBoardTest, PaintingARegionChangesEachOfItsCellsOnce) {
    PuzzleSpec spec;
    spec.width = 3;
    spec.height = 1;
    spec.regions = {{7, 1, {{0, 0}, {1, 0}, {2, 0}}}};
    VTRgnModelBoard* board = load(spec);
    NotificationJournal journal({NOTIFY_CELL_CHANGED});
    board->setCellCurrent(1, 0, true, nullptr);
    EXPECT_EQ(journal.entries().size(), 3u);
    EXPECT_EQ(board->getHistory()->getLength(), 3);
    // The region already has this value, so setting it again through another of its cells must add
    // neither notifications nor history.
    board->setCellCurrent(2, 0, true, nullptr);
    EXPECT_EQ(journal.entries().size(), 3u);
    EXPECT_EQ(board->getHistory()->getLength(), 3);
    EXPECT_EQ(cells(board), (std::vector<int>{0, 0, 0}));
}

TEST_F(VTRgnModelBoardTest, UndoOfARegionPaintRestoresItsColour) {
    VTRgnModelBoard* board = load(twoByTwo());
    // Each group makes one undo step, so a single undo takes back the second paint for both cells
    // of the region.
    board->startHistoryGroup();
    board->setCellCurrent(2, 1, true, nullptr);
    board->endHistoryGroup();
    board->startHistoryGroup();
    board->setCellCurrent(3, 0, true, nullptr);
    board->endHistoryGroup();
    board->undo(false);
    // The cells return to the first paint, 1, and not to undecided. Colour 1 on background is an
    // error, so the count goes up again too.
    EXPECT_EQ(cells(board), (std::vector<int>{-1, -1, 1, 1}));
    EXPECT_EQ(board->getErrorsInPuzzle(), 1);
    board->redo();
    EXPECT_EQ(cells(board), (std::vector<int>{-1, -1, 0, 0}));
    EXPECT_EQ(board->getErrorsInPuzzle(), 0);
}

TEST_F(VTRgnModelBoardTest, ValuesOutsideThePaletteAreRefused) {
    VTRgnModelBoard* board = load(twoByTwo());
    LogCapture log;
    NotificationJournal journal({NOTIFY_CELL_CHANGED});
    board->setCellCurrent(0, 7, true, nullptr);
    // -1 is accepted as the undecided value, so -3 tests a negative number that has no meaning.
    board->setCellCurrent(0, -3, true, nullptr);
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_EQ(board->getHistory()->getLength(), 0);
    EXPECT_TRUE(log.contains("colour 7 is not in the palette"));
}

TEST_F(VTRgnModelBoardTest, HintNumberingWithOneClue) {
    PuzzleSpec spec = testing_support::puzzleOfSingleCells({"1000", "0100", "0010"});
    VTRgnModelBoard* board = load(spec);
    // Three rows and four columns give hints 0 to 6, rows first, so hint 3 is the first column's
    // clue, placed in row -1 above the board. Hint 7 is just past the end.
    EXPECT_EQ(board->getHintsCount(), 7);
    VTGenModelPosition* clue = board->hintPosition(3);
    EXPECT_EQ(clue->getRow(), -1);
    EXPECT_EQ(clue->getCol(), 0);
    EXPECT_EQ(board->hintValue(7), -1);
    EXPECT_EQ(board->hintValue(3), 1);
    EXPECT_EQ(board->hintPosition(-1), nullptr);
}

TEST_F(VTRgnModelBoardTest, SolvedSaveShowsTheSolutionWhateverItLists) {
    PuzzleSpec spec = twoByTwo();
    fixture.putPuzzle(spec);
    testing_support::writeFile(
        fixture.fileOf(spec.puzzleId(), "save.xml"),
        "<ssavn:save><header><time firstSave=\"a\" lastSave=\"b\" total=\"42\"/>"
        "<flags solved=\"true\"/><code familyRef=\"RGN\" variantRef=\"0\" memberRef=\"\" "
        "serial=\"0001\"/></header><data/></ssavn:save>");
    fixture.load(spec);
    // The save's data is empty, so the solved flag alone brings the solution in, with background
    // cells shown as 0 and not left at -1.
    EXPECT_EQ(cells(fixture.board()), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_TRUE(fixture.board()->getIsSolved());
}

TEST_F(VTRgnModelBoardTest, SaveListsThePaintedRegionsAfterClearAndSolve) {
    VTRgnModelBoard* board = load(twoByTwo());
    board->setCellCurrent(0, 1, false, nullptr);
    // A region marked as background is listed like a coloured one; undecided regions are left out.
    board->setCellCurrent(2, 0, false, nullptr);
    auto save = engine::RefPtr<VTRgnFormatSave>(VTRgnFormatSave::create());
    board->update(save.get());
    EXPECT_EQ(save->getRegions()->count(), 2u);
    board->clear();
    // The same save object is used throughout: an update has to replace its region list, as
    // appending would leave 2 here and 4 after the solution.
    board->update(save.get());
    EXPECT_EQ(save->getRegions()->count(), 0u);
    board->solve();
    board->update(save.get());
    EXPECT_EQ(save->getRegions()->count(), 2u);
}

TEST_F(VTRgnModelBoardTest, DamagedSavedRegionsAreSkipped) {
    // The messages appear while the save is loaded, so the capture has to start before that.
    LogCapture log;
    loadWithSavedRegions(twoByTwo(),
                         "<region color=\"9\" id=\"1\">0 0 1 0</region>"
                         "<region color=\"1\" id=\"77\">0 1</region>"
                         "<region color=\"0\" id=\"2\">0 1 1 1</region>");
    // Records are judged one by one: the two bad ones leave region 1 undecided, and the good one
    // after them is still applied.
    EXPECT_EQ(cells(fixture.board()), (std::vector<int>{-1, -1, 0, 0}));
    EXPECT_TRUE(log.contains("saved region 1 has colour 9"));
    EXPECT_TRUE(log.contains("saved region 77 is not in the puzzle"));
}

// The puzzle decides which cells a region has: a saved record of region 1 listing the cells of
// region 2 paints region 1, leaves region 2 to be painted on its own, and is saved right.
TEST_F(VTRgnModelBoardTest, SavedRegionListingOtherCellsTakesThePuzzlesCells) {
    LogCapture log;
    loadWithSavedRegions(twoByTwo(), "<region color=\"1\" id=\"1\">0 1 1 1</region>");
    VTRgnModelBoard* board = fixture.board();
    EXPECT_TRUE(log.contains("saved region 1 lists other cells than the puzzle's region"));
    EXPECT_EQ(cells(board), (std::vector<int>{1, 1, -1, -1}));
    // Region 2 must still be paintable, which would fail if the wrongly listed cells had been tied
    // to region 1.
    board->setCellCurrent(3, 0, true, nullptr);
    EXPECT_EQ(cells(board), (std::vector<int>{1, 1, 0, 0}));
    auto save = engine::RefPtr<VTRgnFormatSave>(VTRgnFormatSave::create());
    board->update(save.get());
    auto* region = engine::as<VTRgnFormatBlock>(save->getRegions()->objectAtIndex(0));
    EXPECT_EQ(region->getRegionId()->getValue(), 1);
    EXPECT_EQ(region->getColorId(), 1);
    EXPECT_EQ(SpaceSeparatedList::join(region->getCellsCoordinates(), " ")->getString(), "0 0 1 0");
}

TEST_F(VTRgnModelBoardTest, OversizedOrEmptyBoardsHaveNoCells) {
    // One size is empty, one negative, and the last asks for two million cells.
    for (auto [width, height] : {std::pair{0, 3}, std::pair{-1, 2}, std::pair{2000, 1000}}) {
        PuzzleSpec spec = twoByTwo();
        spec.width = width;
        spec.height = height;
        // A capture for each size makes sure that the message found belongs to this load and not
        // to an earlier one.
        LogCapture log;
        VTRgnModelBoard* board = load(spec);
        EXPECT_EQ(board->getCellsCount(), 0);
        // A board without cells has nothing wrong on it, yet it must not pass as solved.
        EXPECT_FALSE(board->getIsSolved());
        EXPECT_EQ(board->getCellCurrent(0), board->nullValue());
        board->setCellCurrent(0, 1, true, nullptr);
        EXPECT_FALSE(board->hasUndo());
        EXPECT_TRUE(log.contains("cannot be played"));
    }
}

// The counts the view reads, kept through paints, undo, redo, restart and the solution, are those
// of the cells as they are.
TEST_F(VTRgnModelBoardTest, LineCountsFollowEveryChange) {
    PuzzleSpec spec;
    spec.width = 3;
    spec.height = 3;
    spec.palette = {0xFFFFFF, 0x000000, 0xFF0000};
    spec.regions = {{1, 1, {{0, 0}, {1, 0}, {1, 1}}},
                    {2, 2, {{2, 0}, {2, 1}, {2, 2}}},
                    {3, 0, {{0, 1}, {0, 2}, {1, 2}}}};
    VTRgnModelBoard* board = load(spec);
    // Recounts each row from the cells and compares that with the counts the board keeps. It
    // expects no particular colours, so it can follow any change. An undecided background cell
    // counts as differing here, -1 against 0, although the solved check accepts it.
    auto expectCountsOfCells = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int line = 0; line < 3; ++line) {
            int painted = 0, differing = 0, runs = -1, paintedCount = -1;
            std::vector<int> row;
            for (int col = 0; col < 3; ++col) {
                const int index = board->getCellIndex(line, col);
                row.push_back(board->getCellCurrent(index));
                painted += row.back() > 0 ? 1 : 0;
                differing += row.back() != board->getCellSolution(index) ? 1 : 0;
            }
            for (int value : {-1, 0, 1, 2}) {
                EXPECT_EQ(board->getCellsWithValueInRow(line, value),
                          std::count(row.begin(), row.end(), value));
            }
            EXPECT_EQ(board->getDifferingCellsInRow(line), differing);
            ASSERT_TRUE(board->getNumberOfPaintedRegionsRow(&runs, &paintedCount, line, true));
            EXPECT_EQ(paintedCount, painted);
        }
    };
    board->startHistoryGroup();
    board->setCellCurrent(0, 1, true, nullptr);
    board->setCellCurrent(2, 1, true, nullptr);
    board->endHistoryGroup();
    expectCountsOfCells("two regions painted one colour");
    int runs = 0, painted = 0;
    board->getNumberOfPaintedRegionsRow(&runs, &painted, 0, true);
    // The top row is 1 1 1 across two regions, one run; once the right column becomes 2 it reads 1
    // 1 2, two runs.
    EXPECT_EQ(runs, 1);
    board->setCellCurrent(8, 2, true, nullptr);
    board->getNumberOfPaintedRegionsRow(&runs, &painted, 0, true);
    EXPECT_EQ(runs, 2);
    expectCountsOfCells("a region repainted in another colour");
    board->undo(false);
    expectCountsOfCells("undo");
    board->redo();
    expectCountsOfCells("redo");
    board->clear();
    expectCountsOfCells("restart");
    board->solve();
    expectCountsOfCells("solution");
    EXPECT_EQ(board->getDifferingCellsInCol(2), 0);
    // Column 3 lies beyond the board and must count as 0.
    EXPECT_EQ(board->getCellsWithValueInCol(3, -1), 0);
}

// A cell claimed by two records belongs to the later one; a record repeating an identifier
// replaces the earlier record of that region, whose cells then paint as the later one's.
TEST_F(VTRgnModelBoardTest, LaterRecordsWin) {
    PuzzleSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.regions = {{1, 1, {{0, 0}, {1, 0}}},
                    {2, 0, {{1, 0}, {2, 0}}},
                    {3, 1, {{0, 1}}},
                    {3, 0, {{1, 1}, {2, 1}}}};
    VTRgnModelBoard* board = load(spec);
    // Cell 1 is claimed by regions 1 and 2.
    EXPECT_EQ(board->getRegionForCellIndex(1)->getValue(), 2);
    board->setCellCurrent(0, 1, false, nullptr);
    // Region 1's record still lists cell 1, so painting through cell 0 colours both cells,
    // although cell 1 now answers as region 2.
    EXPECT_EQ(cells(board), (std::vector<int>{1, 1, -1, -1, -1, -1}));
    board->setCellCurrent(3, 0, false, nullptr);
    // Cell 3 is known as region 3, whose cells are now those of the later record, 4 and 5. They
    // take the value while cell 3 itself stays undecided and keeps the solution 1 of the earlier
    // record.
    EXPECT_EQ(cells(board), (std::vector<int>{1, 1, -1, -1, 0, 0}));
    EXPECT_EQ(board->getCellSolution(3), 1);
    // The call hands over a reference the caller owns; adopting it without adding another lets the
    // array be released at the end of the test.
    auto positions = engine::RefPtr<engine::ObjectArray>::adopt(
        board->getCellsPositionsForRegion(board->getRegionForCellIndex(3)));
    EXPECT_EQ(positions->count(), 2u);
}
