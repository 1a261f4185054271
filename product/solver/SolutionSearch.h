// The complete search: how many solutions the clues leave, counted up to two. Line logic runs to
// its fixed point, then an undecided region is tried painted and blank in turn, each with line
// logic again, until every region is decided or a clue cannot be met.
//
// A depth-first search that guesses wrong near the top can spend its time far below in a part
// that holds no solution. So the search gives up after a number of guesses and starts again,
// breaking ties differently, with twice the allowance each time; solutions found on the way
// are kept. The last search runs to its end, so the count is exact. Ties are broken by a fixed
// sequence: the same puzzle always takes the same course.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "product/solver/LineLogic.h"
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

    explicit SolutionSearch(const SolverPuzzle& puzzle) : puzzle_(puzzle), logic_(puzzle) {}

    // From any board state: the solutions that keep its decided regions.
    Result count(std::vector<RegionState> states);

private:
    // `states` is at a fixed point of line logic and meets every clue it can see. False when the
    // allowance ran out.
    bool explore(const std::vector<RegionState>& states);
    void keep(const std::vector<RegionState>& solution);
    // The undecided region whose lines have the fewest undecided cells between them for its
    // size (a guess there decides much and is soon confirmed or refuted), or -1.
    int chooseRegion(const std::vector<RegionState>& states);
    // Painted first when the region's lines still need at least half of their undecided cells
    // (as chooseRegion() counted them).
    bool tryPaintedFirst(int region) const;

    const SolverPuzzle& puzzle_;
    LineLogic logic_;
    std::mt19937 ties_;
    long guessesLeft_ = 0;
    std::vector<std::vector<RegionState>> found_;
    std::vector<LineTally> tallies_;
};
