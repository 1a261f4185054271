// The grade: its level from the hardest step and the passes, and what it says of boards known by
// hand.
#include <gtest/gtest.h>

#include "product/solver/PuzzleGrade.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;

TEST(PuzzleGrade, TheLevelGrowsWithTheHardestStepAndThePasses) {
    const struct {
        std::optional<StepReason> hardest;
        int passes;
        int level;
    } cases[] = {
        // A board with nothing to decide.
        {std::nullopt, 0, 1},         {StepReason::Settled, 1, 1},    {StepReason::Settled, 2, 1},
        {StepReason::Settled, 3, 2},  {StepReason::RegionSize, 2, 2}, {StepReason::CountSum, 4, 4},
        {StepReason::CountSum, 5, 5}, {StepReason::Runs, 1, 4},       {StepReason::Runs, 7, 6},
        {StepReason::Runs, 8, 7},     {StepReason::Runs, 100, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PuzzleGrade::levelOf(c.hardest, c.passes), c.level)
            << (c.hardest ? static_cast<int>(*c.hardest) : 0) << ", " << c.passes << " passes";
    }
}

TEST(PuzzleGrade, GradesBoardsKnownByHand) {
    // Settled lines alone, in two passes (the line logic test follows them).
    const Grade staircase = PuzzleGrade::grade(puzzleOf({"Abc", "DEf", "GHI"}, false));
    EXPECT_TRUE(staircase.logical);
    EXPECT_EQ(staircase.hardest, StepReason::Settled);
    EXPECT_EQ(staircase.passes, 2);
    EXPECT_EQ(staircase.level, 1);
    EXPECT_EQ(staircase.solution, solver_boards::solutionOf({"Abc", "DEf", "GHI"}));

    // Only the run count of row 1 starts it.
    const Grade runs = PuzzleGrade::grade(puzzleOf({"AbC", "dEf"}, true));
    EXPECT_TRUE(runs.logical);
    EXPECT_EQ(runs.hardest, StepReason::Runs);
    EXPECT_GE(runs.level, PuzzleGrade::levelOf(StepReason::Runs, 1));

    const Grade swap = PuzzleGrade::grade(puzzleOf({"Ab", "cD"}, true));
    EXPECT_FALSE(swap.logical);
    EXPECT_EQ(swap.level, PuzzleGrade::kNotLogical);
    EXPECT_TRUE(swap.solution.empty());
}
