/*
 * Tells, for each weight, whether some choice that sums exactly to the target leaves it out or
 * takes it in, without listing the choices. One table holds the sums reachable from the front,
 * another those from the back. Each weight is then judged by joining the row before it to the row
 * after it.
 */
#include "product/solver/SubsetSums.h"

namespace {

void addWeight(const uint8_t* from, uint8_t* to, int weight, int width) {
    for (int sum = 0; sum < width; ++sum) {
        to[sum] = from[sum] || (sum >= weight && from[sum - weight]);
    }
}

}  // namespace

// The range check comes before the lookup: a weight larger than what is left gives a negative sum.
bool SubsetSums::reachable(const std::vector<uint8_t>& sums, size_t row, int sum) const {
    return sum >= 0 && sum < width_ &&
           sums[row * static_cast<size_t>(width_) + static_cast<size_t>(sum)];
}

bool SubsetSums::analyse(const std::vector<int>& weights, int target,
                         std::vector<uint8_t>& possible) {
    const size_t count = weights.size();
    width_ = target + 1;
    const size_t stride = static_cast<size_t>(width_);
    prefix_.assign((count + 1) * stride, 0);
    suffix_.assign((count + 1) * stride, 0);
    prefix_[0] = 1;
    suffix_[count * stride] = 1;
    for (size_t k = 0; k < count; ++k) {
        addWeight(&prefix_[k * stride], &prefix_[(k + 1) * stride], weights[k], width_);
    }
    for (size_t k = count; k-- > 0;) {
        addWeight(&suffix_[(k + 1) * stride], &suffix_[k * stride], weights[k], width_);
    }
    // Failing here leaves the caller's possible as it was.
    if (!prefix_[count * stride + static_cast<size_t>(target)]) {
        return false;
    }
    possible.assign(count, 0);
    for (size_t k = 0; k < count; ++k) {
        // Weights 3, 2, 2 with target 4: the 3 would leave 1, which two 2s cannot make, so it can
        // only be blank.
        for (int before = 0; before <= target && possible[k] != (kCanBeBlank | kCanBePainted);
             ++before) {
            if (!prefix_[k * stride + static_cast<size_t>(before)]) {
                continue;
            }
            if (reachable(suffix_, k + 1, target - before)) {
                possible[k] |= kCanBeBlank;
            }
            if (reachable(suffix_, k + 1, target - before - weights[k])) {
                possible[k] |= kCanBePainted;
            }
        }
    }
    return true;
}
