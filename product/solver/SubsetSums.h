// Which parts of a sum are forced: given the cell counts of a line's undecided regions and the
// painted cells the line still needs, whether each region can be painted, and left blank, in
// some choice that makes up exactly that number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SubsetSums {
public:
    static constexpr uint8_t kCanBeBlank = 1;
    static constexpr uint8_t kCanBePainted = 2;

    // possible[i] for weights[i]: kCanBeBlank, kCanBePainted or both. False when no choice makes
    // up the target.
    bool analyse(const std::vector<int>& weights, int target, std::vector<uint8_t>& possible);

private:
    bool reachable(const std::vector<uint8_t>& sums, size_t row, int sum) const;

    int width_ = 0;
    // Row k: the sums 0..target reachable with the first k weights (prefix) or the weights from
    // k on (suffix).
    std::vector<uint8_t> prefix_;
    std::vector<uint8_t> suffix_;
};
