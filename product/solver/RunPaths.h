// The full reasoning over one line with a run count: every way of painting the line's stretches
// that meets both the painted-cell count and the run count, followed through the line as paths
// of (painted cells, runs, last stretch painted, values of the regions still to come back),
// forwards and backwards. A region's value is possible when some path through one of its
// stretches takes it; the work grows with the line's length times its clue, not with 2^regions.
#pragma once

#include <cstdint>
#include <vector>

#include "product/solver/SolverPuzzle.h"

class RunPaths {
public:
    enum class Outcome { Met, Contradiction, TooLarge };

    // Words of path sets kept at most: a longer line is left to the count alone.
    static constexpr size_t kMaxWords = size_t{1} << 22;

    // possible[k] for the line's k-th region (SubsetSums' flags), when the outcome is Met.
    Outcome analyse(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                    std::vector<uint8_t>& possible);

private:
    // The values a stretch can take on a path arriving in a state with the slot mask.
    uint8_t allowedValues(const LineSegment& segment, const std::vector<RegionState>& states,
                          unsigned mask) const;
    unsigned nextMask(const LineSegment& segment, unsigned mask, int value) const;
    // A state packs (slot mask, runs so far, last stretch painted) as mask, runs, last from the
    // high bits down; its counts take words_ words.
    static constexpr uint32_t kNoState = ~uint32_t{0};
    uint32_t stateOf(unsigned mask, unsigned runs, unsigned last) const {
        return (mask << maskShift_) | (runs << 1) | last;
    }
    // The state a stretch leads to with the value; kNoState when that exceeds the run count.
    uint32_t successor(const LineSegment& segment, uint32_t state, int value) const {
        const unsigned last = state & 1u;
        unsigned runs = (state >> 1) & runMask_;
        if (value && !last && ++runs > static_cast<unsigned>(runs_)) {
            return kNoState;
        }
        return stateOf(nextMask(segment, state >> maskShift_, value), runs,
                       static_cast<unsigned>(value));
    }
    uint64_t* forwardCounts(size_t layer, uint32_t state) {
        return forward_.data() + layer * layerWords_ + state * words_;
    }
    uint64_t* laterCounts(std::vector<uint64_t>& layer, uint32_t state) const {
        return layer.data() + state * words_;
    }
    void markLive(uint32_t state);
    void clearStates(std::vector<uint64_t>& layer, size_t fromLive, size_t toLive) const;
    // How many cells and runs the stretches from each layer on can still add at most, so that
    // paths that cannot reach the clue are dropped on the way forwards.
    void boundTheRest(const SolverPuzzle::Line& line, const std::vector<RegionState>& states);
    bool canStillMeet(size_t layer, uint32_t state) const;
    // Clears the counts too low to reach the clue's; whether any is left.
    bool dropTooFew(uint64_t* counts, size_t layer) const;
    void runForward(const SolverPuzzle::Line& line, const std::vector<RegionState>& states);
    // Whether the clue is met; then the values each stretch can take on a path that meets it.
    bool runBackward(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                     std::vector<uint8_t>& segmentValues);
    void shiftUpInto(uint64_t* target, const uint64_t* source, int by) const;
    // target |= source >> by; whether the shifted source meets `reached`.
    bool pullBackInto(uint64_t* target, const uint64_t* source, int by,
                      const uint64_t* reached) const;

    int count_ = 0;
    int runs_ = 0;
    unsigned runMask_ = 0;
    unsigned maskShift_ = 0;
    size_t words_ = 0;
    size_t layerWords_ = 0;
    uint64_t topMask_ = 0;
    // Layer i: the counts reachable in each state after the first i stretches.
    std::vector<uint64_t> forward_;
    // The states each layer reaches: liveStates_[liveStarts_[i]] up to liveStarts_[i + 1].
    std::vector<uint32_t> liveStates_;
    std::vector<size_t> liveStarts_;
    std::vector<uint8_t> reached_;
    // The counts from which the rest of the line can still meet the clue, for one layer and the
    // next.
    std::vector<uint64_t> later_;
    std::vector<uint64_t> current_;
    std::vector<uint8_t> segmentValues_;
    // Per layer: the cells still paintable, and the most runs still to come after a blank or a
    // painted stretch (two entries).
    std::vector<int> moreCells_;
    std::vector<int> moreRuns_;
};
