#include "product/solver/SolutionSearch.h"

#include <algorithm>

namespace {

// A region's score is the undecided cells of its lines per cell of its own, in sixteenths, with
// random bits below to break ties.
constexpr uint64_t kSizeScale = 16;
constexpr unsigned kTieBits = 10;

}  // namespace

SolutionSearch::Result SolutionSearch::count(std::vector<RegionState> states) {
    found_.clear();
    ties_.seed(std::mt19937::default_seed);
    if (!logic_.run(states).contradiction) {
        for (long allowance = kFirstAllowance;; allowance *= 2) {
            guessesLeft_ = allowance;
            if (explore(states) || found_.size() >= kEnough) {
                break;
            }
        }
    }
    Result result;
    result.solutions = static_cast<int>(found_.size());
    if (!found_.empty()) {
        result.solution = found_.front();
    }
    return result;
}

bool SolutionSearch::explore(const std::vector<RegionState>& states) {
    if (guessesLeft_-- <= 0) {
        return false;
    }
    const int region = chooseRegion(states);
    if (region < 0) {
        // Every line was checked against its whole clue when its last region was decided.
        keep(states);
        return true;
    }
    const bool paintedFirst = tryPaintedFirst(region);
    for (RegionState value : {paintedFirst ? RegionState::Painted : RegionState::Blank,
                              paintedFirst ? RegionState::Blank : RegionState::Painted}) {
        std::vector<RegionState> tried = states;
        tried[static_cast<size_t>(region)] = value;
        if (!logic_.runAfterChange(tried, region).contradiction && !explore(tried)) {
            return false;
        }
        if (found_.size() >= kEnough) {
            return true;
        }
    }
    return true;
}

void SolutionSearch::keep(const std::vector<RegionState>& solution) {
    if (std::find(found_.begin(), found_.end(), solution) == found_.end()) {
        found_.push_back(solution);
    }
}

int SolutionSearch::chooseRegion(const std::vector<RegionState>& states) {
    tallies_.resize(static_cast<size_t>(puzzle_.getLineCount()));
    for (int line = 0; line < puzzle_.getLineCount(); ++line) {
        tallies_[static_cast<size_t>(line)] = puzzle_.tally(line, states);
    }
    int chosen = -1;
    uint64_t best = ~uint64_t{0};
    for (int region = 0; region < puzzle_.getRegionCount(); ++region) {
        if (states[static_cast<size_t>(region)] != RegionState::Undecided) {
            continue;
        }
        uint64_t score = 0;
        for (int line : puzzle_.getRegionLines(region)) {
            score += static_cast<uint64_t>(tallies_[static_cast<size_t>(line)].undecided);
        }
        score = score * kSizeScale / static_cast<uint64_t>(puzzle_.getRegionCellCount(region));
        score = (score << kTieBits) | (ties_() & ((1u << kTieBits) - 1));
        if (score < best) {
            best = score;
            chosen = region;
        }
    }
    return chosen;
}

bool SolutionSearch::tryPaintedFirst(int region) const {
    double wanted = 0;
    const std::vector<int>& lines = puzzle_.getRegionLines(region);
    for (int line : lines) {
        const LineTally& cells = tallies_[static_cast<size_t>(line)];
        wanted += static_cast<double>(puzzle_.getLine(line).clue.count - cells.painted) /
                  static_cast<double>(cells.undecided);
    }
    return 2 * wanted >= static_cast<double>(lines.size());
}
