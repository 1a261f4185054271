// The solver's plain puzzle: what it refuses, the clues it derives from a solution, and how it
// cuts each line into the stretches of its regions.
#include <gtest/gtest.h>

#include "product/solver/SolverPuzzle.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;

namespace {

// Leaves the run count unset, so these clues ask only for a number of painted cells.
std::vector<LineClue> counts(std::initializer_list<int> values) {
    std::vector<LineClue> clues;
    for (int value : values) {
        clues.push_back({value, std::nullopt});
    }
    return clues;
}

}  // namespace

// Each case breaks one rule and keeps the other pieces fitting, so the expected message can come
// from that rule alone. In the two run cases, one painted cell can form neither two runs nor none.
// In the gap case, cells of regions 0 and 2 imply a region 1 that no cell holds.
TEST(SolverPuzzle, RefusesPiecesThatDoNotFit) {
    const struct {
        const char* label;
        int width;
        int height;
        std::vector<int> cells;
        std::vector<LineClue> rows;
        std::vector<LineClue> columns;
        const char* error;
    } cases[] = {
        {"cells",
         2,
         2,
         {0, 1, 2},
         counts({0, 0}),
         counts({0, 0}),
         "the cells do not fill a 2 x 2 grid"},
        {"row clues",
         2,
         1,
         {0, 1},
         counts({0, 0}),
         counts({0, 0}),
         "there are 2 row clues for 1 rows"},
        {"too many cells",
         2,
         1,
         {0, 1},
         counts({3}),
         counts({0, 0}),
         "the clue of row 1 cannot be met"},
        {"runs beyond the count",
         2,
         1,
         {0, 1},
         {{1, 2}},
         counts({0, 0}),
         "the clue of row 1 cannot be met"},
        {"cells without runs",
         2,
         1,
         {0, 1},
         {{1, 0}},
         counts({0, 0}),
         "the clue of row 1 cannot be met"},
        {"column clue",
         1,
         2,
         {0, 1},
         counts({0, 0}),
         counts({3}),
         "the clue of column 1 cannot be met"},
        {"a gap in the regions",
         2,
         1,
         {0, 2},
         counts({0}),
         counts({0, 0}),
         "region 1 has no cells"},
        {"a negative region", 2, 1, {0, -2}, counts({0}), counts({0, 0}), "cell 1 has region -2"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(SolverPuzzle::create(c.width, c.height, c.cells, c.rows, c.columns, error))
            << c.label;
        EXPECT_EQ(error, c.error) << c.label;
    }
}

TEST(SolverPuzzle, CluesOfTheSolutionCountCellsAndRuns) {
    // Region a is painted, b and c blank; d is painted and touches a in row 0: one run.
    const SolverPuzzle puzzle = puzzleOf({"AAbD", "cAbD"}, true);
    // Lines number the rows first, then the columns: 0 and 1 are the rows, 2 to 5 the columns. The
    // assertion ends the test before a missing line could be asked for.
    ASSERT_EQ(puzzle.getLineCount(), 6);
    // Row 0 reads painted, painted, blank, painted: three cells in two runs.
    EXPECT_EQ(puzzle.getLine(0).clue, (LineClue{3, 2}));
    EXPECT_EQ(puzzle.getLine(1).clue, (LineClue{2, 2}));
    EXPECT_EQ(puzzle.getLine(2).clue, (LineClue{1, 1}));
    EXPECT_EQ(puzzle.getLine(3).clue, (LineClue{2, 1}));
    EXPECT_EQ(puzzle.getLine(4).clue, (LineClue{0, 0}));
    EXPECT_EQ(puzzle.getLine(5).id, (LineId{LineAxis::Column, 3}));
    EXPECT_EQ(puzzleOf({"AAbD"}, false).getLine(0).clue, (LineClue{3, std::nullopt}));
}

TEST(SolverPuzzle, ALineHoldsTheStretchesOfItsRegions) {
    // Region a crosses row 0 twice around b; the last cell belongs to no region.
    const SolverPuzzle puzzle = puzzleOf({"aabaa.", "aaaaac"}, true);
    const SolverPuzzle::Line& row = puzzle.getLine(0);
    // The row splits into "aa", "b", "aa" and the cell of no region, which is a segment too but is
    // left out of the row's regions below.
    ASSERT_EQ(row.segments.size(), 4u);
    EXPECT_EQ(row.segments[0].region, 0);
    EXPECT_EQ(row.segments[0].length, 2);
    EXPECT_TRUE(row.segments[0].opensSlot);
    EXPECT_EQ(row.segments[1].region, 1);
    // Region b has a single stretch here and takes no slot. The two stretches of a share one,
    // opened by the first and closed by the last, so the row counts one slot.
    EXPECT_EQ(row.segments[1].slot, -1);
    EXPECT_EQ(row.segments[2].slot, row.segments[0].slot);
    EXPECT_TRUE(row.segments[2].closesSlot);
    EXPECT_EQ(row.segments[3].region, kNoRegion);
    EXPECT_EQ(row.regions, (std::vector<int>{0, 1}));
    EXPECT_EQ(row.regionCells, (std::vector<int>{4, 1}));
    EXPECT_EQ(row.slotCount, 1);

    EXPECT_EQ(puzzle.getRegionLines(1), (std::vector<int>{0, 4}));
    EXPECT_EQ(puzzle.getRegionCellCount(0), 9);
    EXPECT_EQ(puzzle.getRegionFirstCell(2), std::make_pair(1, 5));
}
