// The complete search: how many solutions the clues leave, counted up to two. Line logic and the
// pairs of lines of counts (PairLogic) run to their fixed point, then an undecided region is tried
// painted and blank in turn, each with both again, until every region is decided or a clue cannot
// be met.
//
// A depth-first search that guesses wrong near the top can spend its time far below in a part
// that holds no solution. So the search gives up after a number of guesses and starts again,
// breaking ties differently, with twice the allowance each time; solutions found on the way
// are kept. The last search runs to its end, so the count is exact. Each line whose clue a
// guess could not meet weighs more from then on, and guesses go first where the lines weigh
// most for what they leave undecided: the search learns where the puzzle is tight. Ties are
// broken by a fixed sequence: the same puzzle always takes the same course.
//
// When one solution is known (the puzzle file's), most ambiguous puzzles show it at once: two
// painted and two blank cells of a 2 x 2 square swap without changing a clue. That is looked
// for first.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "product/solver/LineLogic.h"
#include "product/solver/PairLogic.h"
#include "product/solver/SolverPuzzle.h"

class SolutionSearch {
public:
    // Two stands for two or more.
    static constexpr int kEnough = 2;
    static constexpr long kFirstAllowance = 100;

    struct Result {
        int solutions = 0;
        // The first solution found, when there is one.
        std::vector<RegionState> solution;
    };

    explicit SolutionSearch(const SolverPuzzle& puzzle)
        : puzzle_(puzzle), logic_(puzzle), pairLogic_(puzzle) {}

    // From any board state: the solutions that keep its decided regions.
    Result count(std::vector<RegionState> states);
    // From an empty board, `solution` being one: the solution is that one when it is the only.
    Result countBeside(const std::vector<RegionState>& solution);

private:
    // Ties broken from the start of the sequence, every line of weight one.
    void start();
    // The restarting search from a state of line logic's fixed point.
    Result searchFrom(const std::vector<RegionState>& states);
    Result result() const;
    // Line logic and the pairs of lines in turn to their fixed point, after `changed` changed on
    // a board at one: the line whose clue can no longer be met, or nothing.
    std::optional<LineId> propagate(std::vector<RegionState>& states, std::vector<int> changed);
    std::vector<int> everyRegion() const;
    // The known solution with the regions of a 2 x 2 square swapped, when that meets every clue.
    std::optional<std::vector<RegionState>> swapOfTwoByTwo(
        const std::vector<RegionState>& solution) const;
    bool meetsClues(const std::vector<RegionState>& states, const std::vector<int>& regions) const;
    // `states` is at a fixed point of line logic and meets every clue it can see. False when the
    // allowance ran out.
    bool explore(const std::vector<RegionState>& states);
    void keep(const std::vector<RegionState>& solution);
    // The undecided region whose lines have the fewest undecided cells for their weight and the
    // region's size (a guess there is soon confirmed or refuted), or -1.
    int chooseRegion(const std::vector<RegionState>& states);
    // Once a solution is known: the value it has, except where every decided region agrees with
    // it (a step off it first). Before: painted first when the region's lines still need at
    // least half of their undecided cells (as chooseRegion() counted them).
    bool tryPaintedFirst(int region, const std::vector<RegionState>& states) const;
    // Every decided region has the value it has in the first solution found.
    bool agreesWithFirst(const std::vector<RegionState>& states) const;

    const SolverPuzzle& puzzle_;
    LineLogic logic_;
    PairLogic pairLogic_;
    std::mt19937 ties_;
    long guessesLeft_ = 0;
    std::vector<std::vector<RegionState>> found_;
    std::vector<LineTally> tallies_;
    // Per line: one, and one more for every guess its clue refuted.
    std::vector<double> weights_;
    std::vector<RegionState> before_;
    std::vector<int> decided_;
};
