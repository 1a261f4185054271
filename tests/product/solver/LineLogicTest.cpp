// Line logic over a whole board: passes, the steps it records, a board it cannot finish, a
// wrong board, and the easiest next step.
#include <gtest/gtest.h>

#include "product/solver/LineLogic.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;
using solver_boards::solutionOf;
using solver_boards::statesText;
using solver_boards::undecided;

namespace {

// One cell per region. Pass 1: row 3 is full, column 1 then too, and column 3 has its one cell;
// pass 2: rows 1 and 2 follow from what the columns decided.
const std::vector<std::string> kStaircase = {"Abc", "DEf", "GHI"};
const std::vector<std::string> kOneSolutionNoLogic = solver_boards::kOneSolutionNoLogic;

}  // namespace

TEST(LineLogic, SolvesPassByPassAndRecordsEachStep) {
    const SolverPuzzle puzzle = puzzleOf(kStaircase, false);
    LineLogic logic(puzzle);
    std::vector<RegionState> states = undecided(puzzle);
    const LogicResult result = logic.run(states, {StepReason::Runs, true});
    EXPECT_TRUE(result.complete);
    EXPECT_FALSE(result.contradiction);
    EXPECT_EQ(result.passes, 2);
    EXPECT_EQ(result.hardest, StepReason::Settled);
    EXPECT_EQ(states, solutionOf(kStaircase));

    const struct {
        LineId line;
        int count;
        size_t decided;
    } expected[] = {
        {{LineAxis::Row, 2}, 3, 3}, {{LineAxis::Column, 0}, 3, 2}, {{LineAxis::Column, 2}, 1, 2},
        {{LineAxis::Row, 0}, 1, 1}, {{LineAxis::Row, 1}, 2, 1},
    };
    ASSERT_EQ(result.steps.size(), std::size(expected));
    for (size_t index = 0; index < result.steps.size(); ++index) {
        SCOPED_TRACE(index);
        const LineStep& step = result.steps[index];
        EXPECT_EQ(step.line, expected[index].line);
        EXPECT_EQ(step.clue.count, expected[index].count);
        EXPECT_EQ(step.decided.size(), expected[index].decided);
        for (const auto& [region, value] : step.decided) {
            EXPECT_EQ(value, solutionOf(kStaircase)[static_cast<size_t>(region)]);
        }
    }
}

TEST(LineLogic, GoesOnFromThePlayersBoard) {
    const SolverPuzzle puzzle = puzzleOf(kStaircase, false);
    LineLogic logic(puzzle);
    // The top-left cell painted: row 1 is met at once.
    std::vector<RegionState> states = undecided(puzzle);
    states[0] = RegionState::Painted;
    const LogicResult result = logic.run(states, {StepReason::Runs, true});
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.steps.front().line, (LineId{LineAxis::Row, 0}));
    EXPECT_EQ(result.steps.front().decided.size(), 2u);

    // Painted instead, it leaves the first column short of its three cells.
    states = undecided(puzzle);
    states[1] = RegionState::Painted;
    const LogicResult wrong = logic.run(states);
    EXPECT_EQ(wrong.contradiction, (LineId{LineAxis::Column, 0}));
    EXPECT_FALSE(wrong.complete);
}

TEST(LineLogic, CannotFinishASwapOfTwoByTwo) {
    for (bool withRuns : {false, true}) {
        SCOPED_TRACE(withRuns);
        // Painted on one diagonal or the other, every line has one cell in one run.
        const SolverPuzzle puzzle = puzzleOf({"Ab", "cD"}, withRuns);
        LineLogic logic(puzzle);
        std::vector<RegionState> states = undecided(puzzle);
        const LogicResult result = logic.run(states);
        EXPECT_FALSE(result.complete);
        EXPECT_FALSE(result.contradiction);
        EXPECT_EQ(result.passes, 0);
        EXPECT_EQ(statesText(states), "????");
        EXPECT_FALSE(logic.nextStep(states));
    }
}

// One solution, which no single line shows: column 3 is blank, then every row wants one of its
// first two cells, column 2 two adjacent ones and column 1 two apart. Only rows 2 and 3 in
// column 2 leave column 1 the first and last.
TEST(LineLogic, CannotFinishABoardThatHasOneSolution) {
    const SolverPuzzle puzzle = puzzleOf(kOneSolutionNoLogic, true);
    LineLogic logic(puzzle);
    std::vector<RegionState> states = undecided(puzzle);
    const LogicResult result = logic.run(states);
    EXPECT_FALSE(result.complete);
    EXPECT_FALSE(result.contradiction);
    EXPECT_EQ(statesText(states), "??b??b??b??b");
}

TEST(LineLogic, TheNextStepIsTheEasiestOne) {
    // Row 1 needs the sums of its regions; row 2, one region over the whole row, is settled.
    const SolverPuzzle puzzle = puzzleOf({"AABBccc", "DDDDDDD"}, false);
    LineLogic logic(puzzle);
    const std::optional<LineStep> step = logic.nextStep(undecided(puzzle));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->line, (LineId{LineAxis::Row, 1}));
    EXPECT_EQ(step->reason, StepReason::Settled);
    ASSERT_EQ(step->decided.size(), 1u);
    EXPECT_EQ(step->decided.front(), std::make_pair(3, RegionState::Painted));
}
