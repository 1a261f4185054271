// Two lines at once, for lines of counts alone that share a region: every region that must be
// painted or must be blank for both counts to be met together. Each line's own sum cannot see
// that a shared region moves both counts; the search uses this beside line logic to refute a
// wrong guess sooner. It decides nothing wrongly, so the solutions counted stay the same.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "product/solver/PairSums.h"
#include "product/solver/SolverPuzzle.h"

class PairLogic {
public:
    explicit PairLogic(const SolverPuzzle& puzzle);

    // Decides what the pairs of lines can on `states`, where only the regions `changed` changed
    // since the pairs were last at a fixed point, appending the regions decided to `decided`.
    // The first line of a pair whose counts cannot both be met, or nothing.
    std::optional<LineId> run(std::vector<RegionState>& states, const std::vector<int>& changed,
                              std::vector<int>& decided);

private:
    struct Pair {
        int first = 0;
        int second = 0;
        // Every region of either line, with its cells in the first and in the second.
        std::vector<int> regions;
        std::vector<std::pair<int, int>> cells;
    };

    void addPair(int first, int second);
    void markPairsOf(int region);
    // False when the pair's counts cannot both be met.
    bool solvePair(const Pair& pair, std::vector<RegionState>& states, std::vector<int>& decided);

    const SolverPuzzle& puzzle_;
    std::vector<Pair> pairs_;
    // Per region, the pairs it belongs to.
    std::vector<std::vector<int>> regionPairs_;
    std::vector<uint8_t> dirty_;
    std::vector<int> waiting_;
    PairSums sums_;
    std::vector<int> undecided_;
    std::vector<std::pair<int, int>> undecidedCells_;
    std::vector<uint8_t> possible_;
};
