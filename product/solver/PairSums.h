// Which parts of two sums at once are forced: given, for each undecided region of two lines that
// share a region, its cells in the first line and in the second, and the painted cells each line
// still needs, whether each region can be painted, and left blank, in some choice that makes up
// both numbers together. Stronger than each line's sum alone where the lines share regions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class PairSums {
public:
    // The second target is followed bit by bit in a word.
    static constexpr int kMaxSecondTarget = 63;

    // possible[i] for cells[i]: SubsetSums::kCanBeBlank, kCanBePainted or both. False when no
    // choice makes up both targets. secondTarget is at most kMaxSecondTarget.
    bool analyse(const std::vector<std::pair<int, int>>& cells, int firstTarget, int secondTarget,
                 std::vector<uint8_t>& possible);

private:
    size_t stride_ = 0;
    // Row k, entry s: as bits t, the sums (s, t) reachable with the first k regions (prefix), or
    // from which the regions from k on reach both targets (suffix).
    std::vector<uint64_t> prefix_;
    std::vector<uint64_t> suffix_;
};
