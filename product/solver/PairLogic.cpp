/*
 * Finds the regions forced by two count-only lines taken together. The constructor lists the
 * useful pairs once. run() then works through a stack of pairs touched by changed regions, and
 * each region that solvePair() decides puts its own pairs back until none is waiting. solvePair()
 * reduces a pair to its undecided regions and the cells both lines still need, and leaves the
 * arithmetic to PairSums. Only pairs of reported regions are looked at, so the caller must name
 * each region it changed.
 */
#include "product/solver/PairLogic.h"

#include <algorithm>
#include <cstdlib>

#include "product/solver/SubsetSums.h"

namespace {

// Parallel lines further apart share few regions; a row and a column share one cell's region,
// which refuted almost nothing measured for the time it took.
constexpr int kMaxPairDistance = 2;

// A line with runs says more than its count; its own reasoning already follows them.
bool isWorthPairing(const SolverPuzzle::Line& first, const SolverPuzzle::Line& second) {
    // Rows 3 and 5 can pair; rows 3 and 6 cannot.
    return !first.clue.runs && !second.clue.runs && first.id.axis == second.id.axis &&
           std::abs(first.id.index - second.id.index) <= kMaxPairDistance;
}

}  // namespace

PairLogic::PairLogic(const SolverPuzzle& puzzle)
    : puzzle_(puzzle), regionPairs_(static_cast<size_t>(puzzle.getRegionCount())) {
    std::vector<std::pair<int, int>> shared;
    for (int region = 0; region < puzzle_.getRegionCount(); ++region) {
        const std::vector<int>& lines = puzzle_.getRegionLines(region);
        for (size_t a = 0; a < lines.size(); ++a) {
            for (size_t b = a + 1; b < lines.size(); ++b) {
                shared.emplace_back(lines[a], lines[b]);
            }
        }
    }
    // Two lines turn up once for each region they share. Sorting brings the repeats together so
    // that unique() can drop them.
    std::sort(shared.begin(), shared.end());
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    for (const auto& [first, second] : shared) {
        if (isWorthPairing(puzzle_.getLine(first), puzzle_.getLine(second))) {
            addPair(first, second);
        }
    }
    dirty_.assign(pairs_.size(), 0);
}

void PairLogic::addPair(int first, int second) {
    Pair pair{first, second, {}, {}};
    const SolverPuzzle::Line& one = puzzle_.getLine(first);
    const SolverPuzzle::Line& other = puzzle_.getLine(second);
    pair.regions = one.regions;
    for (int cells : one.regionCells) {
        // The second number stays 0 unless the other line turns out to hold the region too.
        pair.cells.emplace_back(cells, 0);
    }
    for (size_t k = 0; k < other.regions.size(); ++k) {
        // A region with 3 cells in the first line and 2 in the second ends as (3, 2); one found
        // only in the second line is added as (0, 2).
        const auto known = std::find(pair.regions.begin(), pair.regions.end(), other.regions[k]);
        if (known == pair.regions.end()) {
            pair.regions.push_back(other.regions[k]);
            pair.cells.emplace_back(0, other.regionCells[k]);
        } else {
            pair.cells[static_cast<size_t>(known - pair.regions.begin())].second =
                other.regionCells[k];
        }
    }
    // pairs_.size() is the index the new pair is about to get, so this must come before the push.
    for (int region : pair.regions) {
        regionPairs_[static_cast<size_t>(region)].push_back(static_cast<int>(pairs_.size()));
    }
    pairs_.push_back(std::move(pair));
}

void PairLogic::markPairsOf(int region) {
    for (int pair : regionPairs_[static_cast<size_t>(region)]) {
        // The flag keeps a pair from waiting twice, however many of its regions changed.
        if (!dirty_[static_cast<size_t>(pair)]) {
            dirty_[static_cast<size_t>(pair)] = 1;
            waiting_.push_back(pair);
        }
    }
}

std::optional<LineId> PairLogic::run(std::vector<RegionState>& states,
                                     const std::vector<int>& changed, std::vector<int>& decided) {
    for (int region : changed) {
        markPairsOf(region);
    }
    std::optional<LineId> refuted;
    while (!waiting_.empty()) {
        const int next = waiting_.back();
        waiting_.pop_back();
        // Cleared before solving, so that the pair's own decisions can queue it again.
        dirty_[static_cast<size_t>(next)] = 0;
        // After a refutation the loop only empties the stack and resets the flags, so the next run
        // starts with nothing left over. Decisions made before it remain in states and are listed
        // in decided, which is what a caller needs to take them back.
        if (refuted) {
            continue;
        }
        const Pair& pair = pairs_[static_cast<size_t>(next)];
        const size_t known = decided.size();
        if (!solvePair(pair, states, decided)) {
            refuted = puzzle_.getLine(pair.first).id;
            continue;
        }
        // The caller's list may already hold regions, so only those added by this pair are
        // followed up.
        for (size_t k = known; k < decided.size(); ++k) {
            markPairsOf(decided[k]);
        }
    }
    return refuted;
}

bool PairLogic::solvePair(const Pair& pair, std::vector<RegionState>& states,
                          std::vector<int>& decided) {
    undecided_.clear();
    undecidedCells_.clear();
    int first = puzzle_.getLine(pair.first).clue.count;
    int second = puzzle_.getLine(pair.second).clue.count;
    bool sharesUndecided = false;
    for (size_t k = 0; k < pair.regions.size(); ++k) {
        const RegionState state = states[static_cast<size_t>(pair.regions[k])];
        if (state == RegionState::Painted) {
            first -= pair.cells[k].first;
            second -= pair.cells[k].second;
        } else if (state == RegionState::Undecided) {
            undecided_.push_back(pair.regions[k]);
            undecidedCells_.push_back(pair.cells[k]);
            sharesUndecided = sharesUndecided || (pair.cells[k].first && pair.cells[k].second);
        }
    }
    if (first < 0 || second < 0) {
        return false;
    }
    // Without a shared undecided region the pair says no more than its lines alone.
    if (!sharesUndecided) {
        return true;
    }
    // The second target must fit the bits of one word. With 20 and 70 cells needed the lines trade
    // places, and the two numbers of each region must trade with them. The flags are per region,
    // so the swap does not affect them. If both targets are too large the pair is passed over, and
    // true here claims nothing more than "not refuted".
    if (second > PairSums::kMaxSecondTarget) {
        if (first > PairSums::kMaxSecondTarget) {
            return true;
        }
        std::swap(first, second);
        for (auto& cells : undecidedCells_) {
            std::swap(cells.first, cells.second);
        }
    }
    if (!sums_.analyse(undecidedCells_, first, second, possible_)) {
        return false;
    }
    // A region with both flags stays undecided.
    for (size_t k = 0; k < undecided_.size(); ++k) {
        if (possible_[k] == SubsetSums::kCanBeBlank || possible_[k] == SubsetSums::kCanBePainted) {
            states[static_cast<size_t>(undecided_[k])] = possible_[k] == SubsetSums::kCanBePainted
                                                             ? RegionState::Painted
                                                             : RegionState::Blank;
            decided.push_back(undecided_[k]);
        }
    }
    return true;
}
