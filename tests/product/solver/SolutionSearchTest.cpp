// The complete search against boards whose solutions are known: by hand for the small ones, by
// trying every assignment for a table of generated ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "product/solver/LineLogic.h"
#include "product/solver/SolutionSearch.h"
#include "tests/product/solver/SolverBoards.h"

using solver_boards::puzzleOf;
using solver_boards::solutionOf;
using solver_boards::undecided;

namespace {

// Solutions of the clues found by trying every assignment, counted up to two.
int countByEnumeration(const SolverPuzzle& puzzle) {
    const int regions = puzzle.getRegionCount();
    int found = 0;
    for (uint32_t bits = 0; bits < (1u << regions) && found < SolutionSearch::kEnough; ++bits) {
        std::vector<RegionState> states;
        for (int region = 0; region < regions; ++region) {
            states.push_back((bits >> region) & 1u ? RegionState::Painted : RegionState::Blank);
        }
        bool meets = true;
        for (int line = 0; line < puzzle.getLineCount() && meets; ++line) {
            const LineClue clue = puzzle.clueOf(line, states);
            const LineClue& wanted = puzzle.getLine(line).clue;
            meets = clue.count == wanted.count && (!wanted.runs || clue.runs == wanted.runs);
        }
        found += meets ? 1 : 0;
    }
    return found;
}

// A board of regions grown at random, at most four cells each, painted at random.
std::vector<std::string> randomBoard(std::mt19937& random, int width, int height) {
    std::vector<int> owner(static_cast<size_t>(width * height), -1);
    int regions = 0;
    for (int cell = 0; cell < width * height; ++cell) {
        if (owner[static_cast<size_t>(cell)] >= 0) {
            continue;
        }
        owner[static_cast<size_t>(cell)] = regions;
        for (int at = cell, grown = 1 + static_cast<int>(random() % 4); grown > 1; --grown) {
            const int step = static_cast<int>(random() % 4);
            const int row = at / width + (step == 0) - (step == 1);
            const int column = at % width + (step == 2) - (step == 3);
            const int next = row * width + column;
            if (row >= 0 && row < height && column >= 0 && column < width &&
                owner[static_cast<size_t>(next)] < 0) {
                owner[static_cast<size_t>(next)] = regions;
                at = next;
            }
        }
        ++regions;
    }
    std::vector<bool> painted;
    for (int region = 0; region < regions; ++region) {
        painted.push_back(random() % 2 == 0);
    }
    std::vector<std::string> rows(static_cast<size_t>(height));
    for (int cell = 0; cell < width * height; ++cell) {
        const int region = owner[static_cast<size_t>(cell)];
        const char letter = static_cast<char>('a' + region);
        rows[static_cast<size_t>(cell / width)] +=
            painted[static_cast<size_t>(region)] ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return rows;
}

// `cycles` blocks of `size` x `size` down the diagonal of a grid; in each, the cells (i, i) and
// (i, i + 1 mod size) are regions, every other cell of the grid is none. Every line crosses two
// regions and wants one painted cell: each block is painted on its diagonal or beside it, with
// nothing for line logic to decide, and the two ways of a block differ in all of its regions.
// The solution drawn paints the diagonals.
struct Cycles {
    SolverPuzzle puzzle;
    std::vector<RegionState> diagonal;
    std::vector<RegionState> besideFirst;
};

Cycles cyclesBoard(int cycles, int size, bool withRuns) {
    const int side = cycles * size;
    std::vector<int> cellRegions(static_cast<size_t>(side * side), kNoRegion);
    Cycles board;
    for (int block = 0; block < cycles; ++block) {
        for (int i = 0; i < size; ++i) {
            const int row = block * size + i;
            for (int column : {row, block * size + (i + 1) % size}) {
                cellRegions[static_cast<size_t>(row * side + column)] =
                    static_cast<int>(board.diagonal.size());
                board.diagonal.push_back(column == row ? RegionState::Painted : RegionState::Blank);
                board.besideFirst.push_back((column == row) == (block > 0) ? RegionState::Painted
                                                                           : RegionState::Blank);
            }
        }
    }
    std::string error;
    std::optional<SolverPuzzle> puzzle =
        SolverPuzzle::withCluesOf(side, side, cellRegions, board.diagonal, withRuns, error);
    if (!puzzle) {
        ADD_FAILURE() << error;
        return board;
    }
    board.puzzle = std::move(*puzzle);
    return board;
}

}  // namespace

// Two solutions that share no region of a block, and many: the search finds a second one far
// from the first, from nothing and beside the known one, and counts no more than two; one
// region of the first block decided leaves one solution, the far one when it is decided so.
TEST(SolutionSearch, FindsTheFarSecondSolutionAndCountsManyAsTwo) {
    struct Case {
        int cycles;
        int size;
    };
    for (const Case& shape : {Case{1, 5}, Case{1, 15}, Case{3, 4}, Case{6, 3}}) {
        for (bool withRuns : {false, true}) {
            SCOPED_TRACE(std::to_string(shape.cycles) + " cycles of " + std::to_string(shape.size) +
                         (withRuns ? " with runs" : ""));
            const Cycles board = cyclesBoard(shape.cycles, shape.size, withRuns);
            std::vector<RegionState> states = undecided(board.puzzle);
            ASSERT_FALSE(LineLogic(board.puzzle).run(states).contradiction);
            ASSERT_EQ(states, undecided(board.puzzle));
            SolutionSearch search(board.puzzle);
            EXPECT_EQ(search.count(undecided(board.puzzle)).solutions, 2);
            const SolutionSearch::Result beside = search.countBeside(board.diagonal);
            EXPECT_EQ(beside.solutions, 2);
            EXPECT_EQ(beside.solution, board.diagonal);
            if (shape.cycles > 1) {
                continue;
            }
            for (const std::vector<RegionState>* way : {&board.diagonal, &board.besideFirst}) {
                std::vector<RegionState> started = undecided(board.puzzle);
                started[1] = (*way)[1];
                const SolutionSearch::Result result = search.count(started);
                EXPECT_EQ(result.solutions, 1);
                EXPECT_EQ(result.solution, *way);
            }
        }
    }
}

TEST(SolutionSearch, ASwapOfTwoByTwoHasTwoSolutions) {
    for (bool withRuns : {false, true}) {
        const SolverPuzzle puzzle = puzzleOf({"Ab", "cD"}, withRuns);
        SolutionSearch search(puzzle);
        EXPECT_EQ(search.count(undecided(puzzle)).solutions, 2) << withRuns;
        // With one cell of the diagonal painted, only that diagonal is left.
        std::vector<RegionState> started = undecided(puzzle);
        started[0] = RegionState::Painted;
        const SolutionSearch::Result result = search.count(started);
        EXPECT_EQ(result.solutions, 1) << withRuns;
        EXPECT_EQ(result.solution, solutionOf({"Ab", "cD"})) << withRuns;
    }
}

TEST(SolutionSearch, FindsTheOneSolutionLineLogicCannotReach) {
    const SolverPuzzle puzzle = puzzleOf(solver_boards::kOneSolutionNoLogic, true);
    SolutionSearch search(puzzle);
    const SolutionSearch::Result result = search.count(undecided(puzzle));
    EXPECT_EQ(result.solutions, 1);
    EXPECT_EQ(result.solution, solutionOf(solver_boards::kOneSolutionNoLogic));
    EXPECT_EQ(search.countBeside(result.solution).solutions, 1);
}

TEST(SolutionSearch, BesideAKnownSolutionASwapOfTwoByTwoIsSeenAtOnce) {
    // The square in the middle swaps its diagonals: every line keeps one cell in one run.
    const std::vector<std::string> rows = {"abcd", "eFgh", "ijKl", "mnop"};
    const SolverPuzzle puzzle = puzzleOf(rows, true);
    SolutionSearch search(puzzle);
    const SolutionSearch::Result result = search.countBeside(solutionOf(rows));
    EXPECT_EQ(result.solutions, 2);
    EXPECT_EQ(result.solution, solutionOf(rows));
    EXPECT_EQ(search.count(undecided(puzzle)).solutions, 2);
}

TEST(SolutionSearch, CluesThatNothingMeetsHaveNoSolution) {
    std::string error;
    // The rows want two painted cells in all, the columns four.
    const std::optional<SolverPuzzle> puzzle =
        SolverPuzzle::create(2, 2, {0, 1, 2, 3}, {{2, std::nullopt}, {0, std::nullopt}},
                             {{2, std::nullopt}, {2, std::nullopt}}, error);
    ASSERT_TRUE(puzzle) << error;
    SolutionSearch search(*puzzle);
    const SolutionSearch::Result result = search.count(undecided(*puzzle));
    EXPECT_EQ(result.solutions, 0);
    EXPECT_TRUE(result.solution.empty());
}

// Generated boards of up to 12 regions: the search, from nothing or beside the drawn solution,
// counts what trying every assignment counts and finds the drawn solution when it is the only
// one; line logic never decides a region against it, and reaches the same fixed point by each
// line's easiest reasoning as by its strongest. The boards must include some of two solutions.
TEST(SolutionSearch, CountsWhatTryingEveryAssignmentCounts) {
    std::mt19937 random(2024);
    int ambiguous = 0;
    for (int board = 0; board < 300; ++board) {
        const int width = 2 + static_cast<int>(random() % 4);
        const int height = 2 + static_cast<int>(random() % 4);
        const bool withRuns = random() % 2 == 0;
        const std::vector<std::string> rows = randomBoard(random, width, height);
        const SolverPuzzle puzzle = puzzleOf(rows, withRuns);
        if (puzzle.getRegionCount() > 12) {
            continue;
        }
        SCOPED_TRACE(::testing::PrintToString(rows) + (withRuns ? " with runs" : ""));
        const int expected = countByEnumeration(puzzle);
        SolutionSearch search(puzzle);
        const SolutionSearch::Result result = search.count(undecided(puzzle));
        ASSERT_EQ(result.solutions, expected);
        if (expected == 1) {
            EXPECT_EQ(result.solution, solutionOf(rows));
        }
        ASSERT_EQ(search.countBeside(solutionOf(rows)).solutions, expected);

        std::vector<RegionState> states = undecided(puzzle);
        LineLogic logic(puzzle);
        const LogicResult logicResult = logic.run(states);
        ASSERT_FALSE(logicResult.contradiction);
        std::vector<RegionState> strongest = undecided(puzzle);
        logic.run(strongest, {StepReason::Runs, false, false});
        ASSERT_EQ(strongest, states);
        for (int region = 0; region < puzzle.getRegionCount(); ++region) {
            const RegionState state = states[static_cast<size_t>(region)];
            ASSERT_TRUE(state == RegionState::Undecided ||
                        state == solutionOf(rows)[static_cast<size_t>(region)]);
        }
        ambiguous += expected == 2 ? 1 : 0;
    }
    EXPECT_GT(ambiguous, 0);
}

// Counts alone on generated boards, with one row's and one column's clue moved off the drawn
// solution: the search must still count what trying every assignment counts, none included
// (two lines that cannot both be met refute a guess without being one).
TEST(SolutionSearch, CountsWhatTryingEveryAssignmentCountsOnCluesOffTheDrawing) {
    std::mt19937 random(77);
    int none = 0;
    int some = 0;
    for (int board = 0; board < 300; ++board) {
        const int width = 3 + static_cast<int>(random() % 4);
        const int height = 3 + static_cast<int>(random() % 4);
        const SolverPuzzle drawn = puzzleOf(randomBoard(random, width, height), false);
        if (drawn.getRegionCount() > 14) {
            continue;
        }
        std::vector<int> cellRegions;
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                cellRegions.push_back(drawn.getCellRegion(row, column));
            }
        }
        std::vector<LineClue> rows;
        std::vector<LineClue> columns;
        for (int line = 0; line < drawn.getLineCount(); ++line) {
            (line < height ? rows : columns).push_back(drawn.getLine(line).clue);
        }
        const auto move = [&random](LineClue& clue, int length) {
            clue.count = std::clamp(clue.count + static_cast<int>(random() % 3) - 1, 0, length);
        };
        move(rows[random() % rows.size()], width);
        move(columns[random() % columns.size()], height);
        std::string error;
        const std::optional<SolverPuzzle> puzzle =
            SolverPuzzle::create(width, height, cellRegions, rows, columns, error);
        ASSERT_TRUE(puzzle) << error;
        const int expected = countByEnumeration(*puzzle);
        SCOPED_TRACE("board " + std::to_string(board));
        ASSERT_EQ(SolutionSearch(*puzzle).count(undecided(*puzzle)).solutions, expected);
        none += expected == 0 ? 1 : 0;
        some += expected > 0 ? 1 : 0;
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(some, 0);
}
