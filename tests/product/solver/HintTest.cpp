// The next hint: a wrong region first (and where), else the easiest line step, else nothing; and
// the English text of each.
#include <gtest/gtest.h>

#include "product/solver/HintFinder.h"
#include "product/solver/HintText.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;

namespace {

// Values per region as the board holds them: -1 undecided, 0 blank, a colour.
std::vector<int> values(const std::vector<RegionState>& states) {
    std::vector<int> result;
    for (RegionState state : states) {
        result.push_back(static_cast<int>(state));
    }
    return result;
}

// Row 3 is one painted region of three cells; the rest follows from the columns.
const std::vector<std::string> kBoard = {"Abc", "DEf", "GGG"};

}  // namespace

TEST(Hint, AWrongRegionComesFirstAndSaysWhere) {
    const SolverPuzzle puzzle = puzzleOf(kBoard, false);
    const std::vector<int> solution = values(solver_boards::solutionOf(kBoard));
    // Region 6 (row 3) is marked blank too in the first two: a later wrong region waits.
    const struct {
        const char* label;
        int region;
        int value;
        int later;
        int row;
        int column;
        const char* text;
    } cases[] = {
        {"painted", 1, 1, 0, 0, 1, "Row 1, column 2: this region is painted but should be blank"},
        {"blank", 3, 0, 0, 1, 0, "Row 2, column 1: this region is blank but should be painted"},
        {"colour", 6, 2, 2, 2, 0, "Row 3, column 1: this region has the wrong colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<int> current(solution.size(), -1);
        current[6] = c.later;
        current[static_cast<size_t>(c.region)] = c.value;
        const Hint hint = HintFinder::next(puzzle, current, solution);
        EXPECT_EQ(hint.kind, HintKind::WrongRegion);
        EXPECT_EQ(hint.region, c.region);
        EXPECT_EQ(hint.row, c.row);
        EXPECT_EQ(hint.column, c.column);
        EXPECT_EQ(HintText::english(hint), c.text);
    }
}

TEST(Hint, TheNextLineStepInWords) {
    const SolverPuzzle puzzle = puzzleOf(kBoard, false);
    const std::vector<int> solution = values(solver_boards::solutionOf(kBoard));
    std::vector<int> current(solution.size(), -1);
    const Hint first = HintFinder::next(puzzle, current, solution);
    EXPECT_EQ(first.kind, HintKind::LineStep);
    EXPECT_EQ(first.line, (LineId{LineAxis::Row, 2}));
    EXPECT_EQ(first.region, 6);
    EXPECT_EQ(first.row, 2);
    EXPECT_EQ(first.column, 0);
    EXPECT_EQ(HintText::english(first), "Row 3 needs 3 painted cells: this region must be painted");

    // With row 3 painted, column 3 has its one cell: the cell above is blank.
    current[6] = 1;
    const Hint next = HintFinder::next(puzzle, current, solution);
    EXPECT_EQ(next.line, (LineId{LineAxis::Column, 0}));
    current[3] = 1;
    current[0] = 1;
    const Hint blank = HintFinder::next(puzzle, current, solution);
    EXPECT_EQ(HintText::english(blank), "Row 1 needs 1 painted cell: this region must be blank");
    EXPECT_EQ(blank.column, 1);
}

TEST(Hint, RunsAreNamedWhenTheyDecide) {
    // Only row 1's runs decide anything: its ends.
    const std::vector<std::string> board = {"AbC", "dEf"};
    const SolverPuzzle puzzle = puzzleOf(board, true);
    const Hint hint =
        HintFinder::next(puzzle, std::vector<int>(6, -1), values(solver_boards::solutionOf(board)));
    EXPECT_EQ(hint.reason, StepReason::Runs);
    EXPECT_EQ(HintText::english(hint),
              "Row 1 needs 2 painted cells in 2 runs: this region must be painted");
}

TEST(Hint, NothingToSayWhenNoLineDecides) {
    const std::vector<std::string> swap = {"Ab", "cD"};
    const SolverPuzzle puzzle = puzzleOf(swap, true);
    const std::vector<int> solution = values(solver_boards::solutionOf(swap));
    const Hint stuck = HintFinder::next(puzzle, {-1, -1, -1, -1}, solution);
    EXPECT_EQ(stuck.kind, HintKind::Nothing);
    EXPECT_EQ(HintText::english(stuck), "No row or column can decide another region");
    // A finished board is solved, not stuck.
    const Hint done = HintFinder::next(puzzle, solution, solution);
    EXPECT_EQ(done.kind, HintKind::Solved);
    EXPECT_FALSE(isAboutRegion(done));
    EXPECT_EQ(HintText::english(done), "Every region is decided: the puzzle is solved");
}
