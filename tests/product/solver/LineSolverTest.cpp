// One line step at a time: each kind of reasoning on a one-row board where the answer is known
// by hand, the easiest kind that decides anything being the one used.
#include <gtest/gtest.h>

#include "product/solver/LineSolver.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;
using solver_boards::statesText;

namespace {

std::vector<RegionState> statesOf(const std::string& text) {
    std::vector<RegionState> states;
    for (char state : text) {
        states.push_back(state == 'P'   ? RegionState::Painted
                         : state == 'b' ? RegionState::Blank
                                        : RegionState::Undecided);
    }
    return states;
}

}  // namespace

TEST(LineSolver, EachKindOfStepOnARow) {
    const struct {
        const char* label;
        const char* row;
        bool withRuns;
        const char* before;
        StepReason hardest;
        const char* after;
        StepReason reason;
    } cases[] = {
        // The two painted regions already make the count.
        {"count met", "AbC", false, "P?P", StepReason::Runs, "PbP", StepReason::Settled},
        {"every cell needed", "ABc", false, "??b", StepReason::Runs, "PPb", StepReason::Settled},
        // One cell is wanted; region a has two in the row.
        {"region too large", "aaBc", false, "???", StepReason::Runs, "b??", StepReason::RegionSize},
        // Three are wanted; without a's three cells only two are left.
        {"region needed", "AAAbc", false, "???", StepReason::Runs, "P??", StepReason::RegionSize},
        // Four from regions of 2, 2 and 3 cells: only the two small ones make it.
        {"count sum", "AABBccc", false, "???", StepReason::Runs, "PPb", StepReason::CountSum},
        // Two cells in two runs out of three: the ends, never the middle.
        {"runs", "AbC", true, "???", StepReason::Runs, "PbP", StepReason::Runs},
        // Two cells in one run: c (two cells) alone; a crosses the row twice around b, and
        // painted it would make two runs unless b joined it, which makes three cells.
        {"a region crossing twice", "abaCC", true, "?b?", StepReason::Runs, "bbP",
         StepReason::Runs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SolverPuzzle puzzle = puzzleOf({c.row}, c.withRuns);
        LineSolver solver(puzzle);
        std::vector<RegionState> states = statesOf(c.before);
        const LineOutcome outcome = solver.solve(0, states, c.hardest);
        ASSERT_FALSE(outcome.contradiction);
        ASSERT_FALSE(outcome.decided.empty());
        EXPECT_EQ(outcome.reason, c.reason);
        for (const auto& [region, value] : outcome.decided) {
            states[static_cast<size_t>(region)] = value;
        }
        EXPECT_EQ(statesText(states), c.after);
    }
}

TEST(LineSolver, HarderStepsWaitUntilTheyAreAllowed) {
    const SolverPuzzle puzzle = puzzleOf({"AbC"}, true);
    LineSolver solver(puzzle);
    const std::vector<RegionState> states = statesOf("???");
    EXPECT_TRUE(solver.solve(0, states, StepReason::CountSum).decided.empty());
    EXPECT_EQ(solver.solve(0, states, StepReason::Runs).decided.size(), 3u);
    // The count of five cells tells nothing before the sums are allowed.
    const SolverPuzzle sums = puzzleOf({"AABBccc"}, false);
    LineSolver sumSolver(sums);
    EXPECT_TRUE(sumSolver.solve(0, statesOf("???"), StepReason::RegionSize).decided.empty());
}

TEST(LineSolver, ABoardThatCannotMeetTheClueIsAContradiction) {
    const struct {
        const char* label;
        std::vector<int> cells;
        LineClue clue;
        const char* states;
    } cases[] = {
        {"too few cells left", {0, 1}, {2, std::nullopt}, "b?"},
        {"too many painted", {0, 1}, {1, std::nullopt}, "PP"},
        // Regions of two cells each cannot make three.
        {"no sum makes the count", {0, 0, 1, 1, 2, 2}, {3, std::nullopt}, "???"},
        // Every region decided and the count met, but one run where the clue has two.
        {"the wrong runs", {0, 1, 2}, {2, 2}, "PPb"},
        // Two cells in one run: a alone makes two runs, and so do b and c; a's two stretches
        // must take one value, or its first and b would do.
        {"a region crossing twice", {0, 1, 0, 2}, {2, 1}, "???"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int width = static_cast<int>(c.cells.size());
        std::string error;
        const std::optional<SolverPuzzle> puzzle = SolverPuzzle::create(
            width, 1, c.cells, {c.clue},
            std::vector<LineClue>(static_cast<size_t>(width), LineClue{0, std::nullopt}), error);
        ASSERT_TRUE(puzzle) << error;
        LineSolver solver(*puzzle);
        EXPECT_TRUE(solver.solve(0, statesOf(c.states), StepReason::Runs).contradiction);
    }
}
