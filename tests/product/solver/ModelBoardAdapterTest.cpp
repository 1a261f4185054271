// The solver's view of a loaded board model: its grid, identifiers and clues, the hint from the
// board as the player left it, and puzzles of more than one colour.
#include <gtest/gtest.h>

#include "product/solver/HintText.h"
#include "product/solver/ModelBoardAdapter.h"
#include "tests/support/model/ModelFixture.h"

using testing_support::ModelFixture;
using testing_support::PuzzleSpec;

namespace {

// Region 7 (painted) over the top row, region 3 (background) and region 9 (painted) below.
PuzzleSpec twoByTwo(const std::string& variant) {
    PuzzleSpec spec;
    spec.variant = variant;
    spec.regions = {{7, 1, {{0, 0}, {1, 0}}}, {3, 0, {{0, 1}}}, {9, 1, {{1, 1}}}};
    return spec;
}

class ModelBoardAdapterTest : public ::testing::Test {
protected:
    VTRgnModelBoard& load(const PuzzleSpec& spec) {
        fixture.putPuzzle(spec);
        return *fixture.load(spec);
    }

    ModelFixture fixture;
};

}  // namespace

TEST_F(ModelBoardAdapterTest, ReadsTheGridTheIdentifiersAndTheClues) {
    const ModelBoardAdapter adapter(load(twoByTwo("1")));
    const SolverPuzzle& puzzle = adapter.getPuzzle();
    ASSERT_EQ(puzzle.getRegionCount(), 3);
    EXPECT_EQ(puzzle.getCellRegion(0, 1), 0);
    EXPECT_EQ(puzzle.getCellRegion(1, 1), 2);
    EXPECT_EQ(puzzle.getRegionId(0), 7);
    EXPECT_EQ(puzzle.getRegionId(1), 3);
    EXPECT_EQ(puzzle.getLine(0).clue, (LineClue{2, 1}));
    EXPECT_EQ(puzzle.getLine(3).clue, (LineClue{2, 1}));
    EXPECT_EQ(adapter.solutionValues(), (std::vector<int>{1, 0, 1}));

    const Analysis analysis = adapter.analyse();
    EXPECT_EQ(analysis.solutions, 1);
    EXPECT_TRUE(analysis.grade.logical);
    EXPECT_EQ(adapter.cellValues(analysis.solution),
              (std::vector<std::vector<int>>{{1, 1}, {0, 1}}));
    EXPECT_FALSE(ModelBoardAdapter(load(twoByTwo("0"))).getPuzzle().hasRuns());
}

TEST_F(ModelBoardAdapterTest, HintsFromTheBoardAsItStandsWithoutChangingIt) {
    VTRgnModelBoard& board = load(twoByTwo("0"));
    board.setCellCurrent(board.getCellIndex(1, 0), 1, true, nullptr);
    const ModelBoardAdapter adapter(board);
    const Hint wrong = adapter.nextHint();
    EXPECT_EQ(wrong.kind, HintKind::WrongRegion);
    EXPECT_EQ(wrong.regionId, 3);
    EXPECT_EQ(HintText::english(wrong),
              "Row 2, column 1: this region is painted but should be blank");

    board.undo(false);
    const Hint step = adapter.nextHint();
    EXPECT_EQ(step.kind, HintKind::LineStep);
    EXPECT_EQ(HintText::english(step), "Row 1 needs 2 painted cells: this region must be painted");
    EXPECT_EQ(step.regionId, 7);
    // A hint is not a move: the board and its history are as they were.
    EXPECT_EQ(board.getCellCurrent(0), -1);
    EXPECT_FALSE(board.hasUndo());
    EXPECT_TRUE(board.hasRedo());
}

TEST_F(ModelBoardAdapterTest, TwoColoursCanAlwaysBeExchanged) {
    PuzzleSpec spec = twoByTwo("1");
    spec.palette = {0xFFFFFF, 0x000000, 0xFF0000};
    spec.regions[2].color = 2;
    const ModelBoardAdapter adapter(load(spec));
    EXPECT_EQ(adapter.getColourCount(), 2);
    // Touching colours make two runs: the run counts are left out.
    EXPECT_FALSE(adapter.getPuzzle().hasRuns());
    const Analysis analysis = adapter.analyse();
    EXPECT_EQ(analysis.solutions, 2);
    EXPECT_FALSE(analysis.grade.logical);
    EXPECT_EQ(analysis.grade.level, PuzzleGrade::kNotLogical);
    EXPECT_TRUE(analysis.solution.empty());
}
