/*
 * Solves a subset sum in two dimensions from both ends. Prefix rows grow from (0, 0) and suffix
 * rows grow back from the two targets; a region can take a value where the row before it meets the
 * row after it, moved by that region's cells. The first sum is an index and the second a bit, so
 * one shift moves all second sums together.
 */
#include "product/solver/PairSums.h"

#include "product/solver/SubsetSums.h"

namespace {

constexpr int kWordBits = 64;

// A shift by a word's width or more leaves nothing (the shift itself would be undefined).
uint64_t shiftUp(uint64_t bits, int by) {
    return by < kWordBits ? bits << by : 0;
}
uint64_t shiftDown(uint64_t bits, int by) {
    return by < kWordBits ? bits >> by : 0;
}

}  // namespace

bool PairSums::analyse(const std::vector<std::pair<int, int>>& cells, int firstTarget,
                       int secondTarget, std::vector<uint8_t>& possible) {
    const size_t count = cells.size();
    const int width = firstTarget + 1;
    stride_ = static_cast<size_t>(width);
    // Keeps bits 0 to secondTarget: a target of 3 gives binary 1111. At 63 the whole word is
    // wanted, and building the mask would need an undefined shift by 64.
    const uint64_t inRange =
        secondTarget >= kMaxSecondTarget ? ~uint64_t{0} : (uint64_t{1} << (secondTarget + 1)) - 1;
    prefix_.assign((count + 1) * stride_, 0);
    suffix_.assign((count + 1) * stride_, 0);
    prefix_[0] = 1;
    suffix_[count * stride_ + static_cast<size_t>(firstTarget)] = uint64_t{1} << secondTarget;
    for (size_t k = 0; k < count; ++k) {
        const auto [first, second] = cells[k];
        const uint64_t* from = &prefix_[k * stride_];
        uint64_t* to = &prefix_[(k + 1) * stride_];
        for (int sum = 0; sum < width; ++sum) {
            // From (0, 0), a region with cells (2, 1) leaves bit 0 in entry 0 for blank and sets
            // bit 1 in entry 2 for painted. Sums beyond either target are dropped.
            to[sum] = from[sum] | (sum >= first ? shiftUp(from[sum - first], second) & inRange : 0);
        }
    }
    for (size_t k = count; k-- > 0;) {
        const auto [first, second] = cells[k];
        const uint64_t* from = &suffix_[(k + 1) * stride_];
        uint64_t* to = &suffix_[k * stride_];
        for (int sum = 0; sum < width; ++sum) {
            // The reverse step needs no mask: bits only move down, and those below second fall off
            // because no earlier sum could lead to them.
            to[sum] = from[sum] | (sum + first < width ? shiftDown(from[sum + first], second) : 0);
        }
    }
    // Row 0 must still contain the start, sums (0, 0).
    if (!(suffix_[0] & 1)) {
        return false;
    }
    possible.assign(count, 0);
    for (size_t k = 0; k < count; ++k) {
        const int first = cells[k].first;
        const int second = cells[k].second;
        const uint64_t* before = &prefix_[k * stride_];
        const uint64_t* after = &suffix_[(k + 1) * stride_];
        for (int sum = 0;
             sum < width && possible[k] != (SubsetSums::kCanBeBlank | SubsetSums::kCanBePainted);
             ++sum) {
            // Blank keeps both sums, so the same entry and bit must be set on either side.
            if (before[sum] & after[sum]) {
                possible[k] |= SubsetSums::kCanBeBlank;
            }
            if (sum + first < width && (before[sum] & shiftDown(after[sum + first], second))) {
                possible[k] |= SubsetSums::kCanBePainted;
            }
        }
    }
    return true;
}
