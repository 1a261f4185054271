/*
 * Decides which values each region can take when a line must meet its count and its runs together.
 * The line is walked segment by segment; a state packs whether the last cell is painted, the runs
 * so far and the values of open slots, and carries a bitset of the painted-cell counts possible
 * there. runForward() records what can be reached from the start, and runBackward() comes back
 * from the accepted ends and notes the values that lie on a complete path. The backward pass
 * depends on the counts and live states left by the forward one. analyse() then combines the
 * segments of each region.
 */
#include "product/solver/RunPaths.h"

#include <algorithm>

#include "product/solver/SubsetSums.h"

namespace {

constexpr int kWordBits = 64;
// More runs than any line holds: a stretch that can take no value leaves none reachable.
constexpr int kUnreachable = -(1 << 24);

uint8_t flagOf(int value) {
    return value ? SubsetSums::kCanBePainted : SubsetSums::kCanBeBlank;
}

}  // namespace

inline uint8_t RunPaths::allowedValues(const LineSegment& segment,
                                       const std::vector<RegionState>& states,
                                       unsigned mask) const {
    if (segment.region == kNoRegion) {
        return SubsetSums::kCanBeBlank;
    }
    const RegionState state = states[static_cast<size_t>(segment.region)];
    if (state != RegionState::Undecided) {
        return flagOf(state == RegionState::Painted);
    }
    // The segment that opens a slot chooses freely; later ones must repeat the value kept in the
    // mask, so that the region stays whole.
    if (segment.slot >= 0 && !segment.opensSlot) {
        return flagOf((mask >> segment.slot) & 1u);
    }
    // A segment without a slot is free here even if its region has others on the line; analyse()
    // intersects their values afterwards.
    return SubsetSums::kCanBeBlank | SubsetSums::kCanBePainted;
}

inline unsigned RunPaths::nextMask(const LineSegment& segment, unsigned mask, int value) const {
    if (segment.slot < 0) {
        return mask;
    }
    const unsigned bit = 1u << segment.slot;
    // Clearing the bit lets paths that differ only in a finished region share a state again, and
    // lets the accepted end states use an empty mask. With slot 1, opening as painted turns mask 0
    // into 2 and closing turns it back into 0.
    if (segment.closesSlot) {
        return mask & ~bit;
    }
    return segment.opensSlot && value ? mask | bit : mask;
}

// Adds the counts of source, each raised by `by`, to target. A shift of 70 is one word and 6 bits,
// so count 0 lands on bit 6 of word 1.
inline void RunPaths::shiftUpInto(uint64_t* target, const uint64_t* source, int by) const {
    const size_t wordShift = static_cast<size_t>(by / kWordBits);
    const int bitShift = by % kWordBits;
    for (size_t word = words_; word-- > wordShift;) {
        const size_t from = word - wordShift;
        uint64_t bits = source[from] << bitShift;
        // Without a bit shift nothing crosses between words, and the carry would be an undefined
        // shift by 64.
        if (bitShift && from > 0) {
            bits |= source[from - 1] >> (kWordBits - bitShift);
        }
        target[word] |= bits;
    }
    // Counts above the clue are cut off here, which ends overpainted paths.
    target[words_ - 1] &= topMask_;
}

// The reverse of shiftUpInto(): adds to target the counts from which the step leads into source.
// The result says whether the forward pass reached one of them, that is, whether the step lies on
// a complete path.
inline bool RunPaths::pullBackInto(uint64_t* target, const uint64_t* source, int by,
                                   const uint64_t* reached) const {
    const size_t wordShift = static_cast<size_t>(by / kWordBits);
    const int bitShift = by % kWordBits;
    bool meets = false;
    for (size_t word = 0; word + wordShift < words_; ++word) {
        const size_t from = word + wordShift;
        uint64_t bits = source[from] >> bitShift;
        if (bitShift && from + 1 < words_) {
            bits |= source[from + 1] << (kWordBits - bitShift);
        }
        target[word] |= bits;
        meets = meets || (reached[word] & bits) != 0;
    }
    return meets;
}

// Clears only the states listed as live, which can be far fewer than the layer holds.
void RunPaths::clearStates(std::vector<uint64_t>& layer, size_t fromLive, size_t toLive) const {
    for (size_t live = fromLive; live < toLive; ++live) {
        uint64_t* counts = laterCounts(layer, liveStates_[live]);
        std::fill(counts, counts + words_, 0);
    }
}

// The flag keeps a state reached by several paths from being listed twice in its layer.
inline void RunPaths::markLive(uint32_t state) {
    if (!reached_[state]) {
        reached_[state] = 1;
        liveStates_.push_back(state);
    }
}

RunPaths::Outcome RunPaths::analyse(const SolverPuzzle::Line& line,
                                    const std::vector<RegionState>& states,
                                    std::vector<uint8_t>& possible) {
    count_ = line.clue.count;
    runs_ = line.clue.runs.value_or(0);
    // Counts 0 to count_ need count_ + 1 bits. A count of 64 takes two words with one bit used in
    // the second; a count of 63 fills one word, where the mask cannot be built by shifting.
    words_ = static_cast<size_t>(count_ / kWordBits + 1);
    const int topBits = count_ % kWordBits + 1;
    topMask_ = topBits == kWordBits ? ~uint64_t{0} : (uint64_t{1} << topBits) - 1;
    unsigned runBits = 0;
    // Finds the bits needed to hold 0 to runs_: 3 runs take 2 bits, 4 take 3. One more bit for the
    // last cell puts the slot mask at bit 3 when there are 3 runs.
    while ((1u << runBits) <= static_cast<unsigned>(runs_)) {
        ++runBits;
    }
    runMask_ = (1u << runBits) - 1;
    maskShift_ = runBits + 1;
    // Each combination of last cell, runs and slot mask has its own bitset. With 3 runs and one
    // slot that makes 2^4 = 16 bitsets.
    layerWords_ = (size_t{1} << (maskShift_ + static_cast<unsigned>(line.slotCount))) * words_;
    // Tested before the tables are allocated. The extra layer holds the states after the last
    // segment.
    if ((line.segments.size() + 1) * layerWords_ > kMaxWords) {
        return Outcome::TooLarge;
    }
    runForward(line, states);
    segmentValues_.assign(line.segments.size(), 0);
    if (!runBackward(line, states, segmentValues_)) {
        return Outcome::Contradiction;
    }
    possible.assign(line.regions.size(), SubsetSums::kCanBeBlank | SubsetSums::kCanBePainted);
    for (size_t segment = 0; segment < line.segments.size(); ++segment) {
        if (line.segments[segment].region == kNoRegion) {
            continue;
        }
        const size_t order = static_cast<size_t>(line.segments[segment].order);
        // A region keeps only the values that all its segments allow: "either" and "blank" leave
        // blank, while "blank" and "painted" leave nothing.
        possible[order] &= segmentValues_[segment];
        if (!possible[order]) {
            return Outcome::Contradiction;
        }
    }
    return Outcome::Met;
}

// Works out, from the far end, the most cells and runs the remaining segments could add. These
// bounds may be too generous but never too small, so pruning by them loses no real path.
void RunPaths::boundTheRest(const SolverPuzzle::Line& line,
                            const std::vector<RegionState>& states) {
    const size_t layers = line.segments.size();
    moreCells_.assign(layers + 1, 0);
    moreRuns_.assign(2 * (layers + 1), 0);
    for (size_t layer = layers; layer-- > 0;) {
        const LineSegment& segment = line.segments[layer];
        // The mask is not known here, so full and empty masks are joined to allow whatever a slot
        // might hold.
        const uint8_t allowed =
            allowedValues(segment, states, ~0u) | allowedValues(segment, states, 0u);
        const bool paintable = allowed & SubsetSums::kCanBePainted;
        moreCells_[layer] = moreCells_[layer + 1] + (paintable ? segment.length : 0);
        for (size_t last = 0; last < 2; ++last) {
            int most = kUnreachable;
            if (paintable) {
                // Painting after a painted cell continues its run; only after a blank does it
                // start a new one. Hence the two entries per layer, one for each kind of last
                // cell.
                most = moreRuns_[2 * (layer + 1) + 1] + (last ? 0 : 1);
            }
            if (allowed & SubsetSums::kCanBeBlank) {
                most = std::max(most, moreRuns_[2 * (layer + 1)]);
            }
            moreRuns_[2 * layer + last] = most;
        }
    }
}

bool RunPaths::canStillMeet(size_t layer, uint32_t state) const {
    const int runs = static_cast<int>((state >> 1) & runMask_);
    return runs + moreRuns_[2 * layer + (state & 1u)] >= runs_;
}

bool RunPaths::dropTooFew(uint64_t* counts, size_t layer) const {
    // The fewest cells a path needs by now to reach the clue if all paintable segments ahead are
    // painted. With a clue of 70 and 3 cells to come it is 67: word 0 is cleared, and so are bits
    // 0 to 2 of word 1.
    const int least = count_ - moreCells_[layer];
    bool any = false;
    for (size_t word = 0; word < words_; ++word) {
        const int first = static_cast<int>(word) * kWordBits;
        if (least >= first + kWordBits) {
            counts[word] = 0;
        } else if (least > first) {
            counts[word] &= ~((uint64_t{1} << (least - first)) - 1);
        }
        any = any || counts[word] != 0;
    }
    return any;
}

void RunPaths::runForward(const SolverPuzzle::Line& line, const std::vector<RegionState>& states) {
    const size_t layers = line.segments.size();
    boundTheRest(line, states);
    forward_.assign((layers + 1) * layerWords_, 0);
    liveStates_.clear();
    liveStarts_.assign(1, 0);
    reached_.assign(layerWords_ / words_, 0);
    markLive(stateOf(0, 0, 0));
    forwardCounts(0, stateOf(0, 0, 0))[0] = 1;
    for (size_t layer = 0; layer < layers; ++layer) {
        const LineSegment& segment = line.segments[layer];
        const size_t from = liveStarts_.back();
        const size_t to = liveStates_.size();
        // Live states of all layers share one list, and layer n occupies liveStarts_[n] up to
        // liveStarts_[n + 1]. The end is fixed before the loop, since markLive() appends the next
        // layer's states to the same list.
        liveStarts_.push_back(to);
        // The same state number may be live again in the next layer, so the flags start afresh.
        std::fill(reached_.begin(), reached_.end(), 0);
        for (size_t live = from; live < to; ++live) {
            const uint32_t state = liveStates_[live];
            uint64_t* counts = forwardCounts(layer, state);
            // A state left without counts stays in the list but leads nowhere, and the backward
            // pass finds nothing reached in it.
            if (!dropTooFew(counts, layer)) {
                continue;
            }
            const uint8_t allowed = allowedValues(segment, states, state >> maskShift_);
            for (int value = 0; value < 2; ++value) {
                const uint32_t next = successor(segment, state, value);
                if (!(allowed & flagOf(value)) || next == kNoState ||
                    !canStillMeet(layer + 1, next)) {
                    continue;
                }
                markLive(next);
                uint64_t* nextCounts = forwardCounts(layer + 1, next);
                if (value) {
                    shiftUpInto(nextCounts, counts, segment.length);
                } else {
                    for (size_t word = 0; word < words_; ++word) {
                        nextCounts[word] |= counts[word];
                    }
                }
            }
        }
    }
    // Closes the layer after the last segment, whose range runBackward() needs for clearing.
    liveStarts_.push_back(liveStates_.size());
}

bool RunPaths::runBackward(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                           std::vector<uint8_t>& segmentValues) {
    const size_t layers = line.segments.size();
    later_.assign(layerWords_, 0);
    const size_t endWord = static_cast<size_t>(count_ / kWordBits);
    const uint64_t endBit = uint64_t{1} << (count_ % kWordBits);
    bool met = false;
    // A complete path has exactly count_ cells, runs_ runs and no open slot; its last cell may be
    // blank or painted.
    for (unsigned last = 0; last < 2; ++last) {
        const uint32_t end = stateOf(0, static_cast<unsigned>(runs_), last);
        laterCounts(later_, end)[endWord] = endBit;
        met = met || (forwardCounts(layers, end)[endWord] & endBit);
    }
    if (!met) {
        return false;
    }
    current_.assign(layerWords_, 0);
    for (size_t layer = layers; layer-- > 0;) {
        const LineSegment& segment = line.segments[layer];
        for (size_t live = liveStarts_[layer]; live < liveStarts_[layer + 1]; ++live) {
            const uint32_t state = liveStates_[live];
            const uint64_t* reached = forwardCounts(layer, state);
            uint64_t* here = laterCounts(current_, state);
            const uint8_t allowed = allowedValues(segment, states, state >> maskShift_);
            for (int value = 0; value < 2; ++value) {
                // Successors the forward pass pruned need no test here: their later counts are
                // zero, so pulling back from them adds nothing.
                const uint32_t next = successor(segment, state, value);
                if (!(allowed & flagOf(value)) || next == kNoState) {
                    continue;
                }
                if (pullBackInto(here, laterCounts(later_, next), value ? segment.length : 0,
                                 reached)) {
                    segmentValues[layer] |= flagOf(value);
                }
            }
        }
        // later_ held the layer after this one; it is cleared to hold the one before.
        clearStates(later_, liveStarts_[layer + 1], liveStarts_[layer + 2]);
        // Both end states were set by hand, even if the forward pass never listed them as live, so
        // clearing the live states could miss one.
        if (layer + 1 == layers) {
            for (unsigned last = 0; last < 2; ++last) {
                laterCounts(later_, stateOf(0, static_cast<unsigned>(runs_), last))[endWord] = 0;
            }
        }
        // This layer's counts become the later ones, and the emptied buffer takes the layer
        // before.
        later_.swap(current_);
    }
    return true;
}
