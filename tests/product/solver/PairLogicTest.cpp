// Two lines of counts at once, on a board where neither line alone decides anything.
#include <gtest/gtest.h>

#include <numeric>

#include "product/solver/LineSolver.h"
#include "product/solver/PairLogic.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;
using solver_boards::solutionOf;
using solver_boards::undecided;

// Row 0 wants one of a and b; row 1 three cells of a (1), b (2), c (1) and d (3): a and b, b and
// c, or d. Only b and c keep row 0's one cell as well.
TEST(PairLogic, TwoRowsTogetherDecideWhatNeitherDecidesAlone) {
    const std::vector<std::string> rows = {"aB.....", "aBBCddd"};
    const SolverPuzzle puzzle = puzzleOf(rows, false);
    LineSolver lines(puzzle);
    for (int row : {0, 1}) {
        const LineOutcome alone = lines.solveAll(row, undecided(puzzle));
        EXPECT_FALSE(alone.contradiction);
        EXPECT_TRUE(alone.decided.empty()) << "row " << row;
    }
    std::vector<RegionState> states = undecided(puzzle);
    std::vector<int> changed(static_cast<size_t>(puzzle.getRegionCount()));
    std::iota(changed.begin(), changed.end(), 0);
    std::vector<int> decided;
    EXPECT_FALSE(PairLogic(puzzle).run(states, changed, decided));
    EXPECT_EQ(states, solutionOf(rows));
    EXPECT_EQ(decided.size(), states.size());
}
