/*
 * Turns one line's clue and the current region states into forced regions or a contradiction.
 * solve() climbs from cheap rules to costly ones and stops at the first that decides something,
 * while solveAll() goes straight to the run paths or the sums. Neither writes to the states, so
 * the caller applies the outcome before asking again. Sums and run paths both answer in flags per
 * region, which takeForced() turns into decisions. The weights and flags are buffers reused
 * between calls, so one solver cannot serve two calls at the same time.
 */
#include "product/solver/LineSolver.h"

namespace {

bool isUndecided(const std::vector<RegionState>& states, int region) {
    return states[static_cast<size_t>(region)] == RegionState::Undecided;
}

// Too many cells painted already, or too few left to paint.
bool missesCount(const LineClue& clue, const LineTally& counted) {
    // With a clue of 5, 3 painted and 1 undecided cell fail, since 3 + 1 < 5. A line that passes
    // with nothing undecided has exactly its count.
    return counted.painted > clue.count || counted.painted + counted.undecided < clue.count;
}

}  // namespace

LineOutcome LineSolver::solve(int lineIndex, const std::vector<RegionState>& states,
                              StepReason hardest) {
    const SolverPuzzle::Line& line = puzzle_.getLine(lineIndex);
    const int count = line.clue.count;
    const LineTally counted = puzzle_.tally(lineIndex, states);
    LineOutcome outcome;
    if (missesCount(line.clue, counted)) {
        outcome.contradiction = true;
        return outcome;
    }
    // The count check has passed, so either equality leaves one choice. With a clue of 5, 5
    // painted cells make the rest blank, and 2 painted with 3 undecided make the rest painted.
    // Both equalities cannot hold while cells are undecided.
    if (counted.undecided > 0 &&
        (counted.painted == count || counted.painted + counted.undecided == count)) {
        settle(line, states, counted.painted == count ? RegionState::Blank : RegionState::Painted,
               outcome);
        return outcome;
    }
    // Each rule tried overwrites the reason, so it means something only when regions were decided.
    if (counted.undecided > 0 && hardest >= StepReason::RegionSize) {
        compareSizes(line, states, counted, outcome);
    }
    if (outcome.decided.empty() && counted.undecided > 0 && hardest >= StepReason::CountSum) {
        addSums(line, states, counted, outcome);
    }
    // This runs even with nothing undecided: the count is then met, but the number of runs still
    // has to be checked.
    if (outcome.decided.empty() && !outcome.contradiction && line.clue.runs &&
        hardest >= StepReason::Runs) {
        followRuns(line, states, outcome);
    }
    return outcome;
}

LineOutcome LineSolver::solveAll(int lineIndex, const std::vector<RegionState>& states) {
    const SolverPuzzle::Line& line = puzzle_.getLine(lineIndex);
    const LineTally counted = puzzle_.tally(lineIndex, states);
    LineOutcome outcome;
    if (missesCount(line.clue, counted)) {
        outcome.contradiction = true;
    } else if (line.clue.runs) {
        // The run paths carry the painted count along with the runs, so this branch needs no sums.
        followRuns(line, states, outcome);
    } else if (counted.undecided > 0) {
        addSums(line, states, counted, outcome);
    }
    return outcome;
}

bool LineSolver::solveAllIsExhaustive(int lineIndex) const {
    const SolverPuzzle::Line& line = puzzle_.getLine(lineIndex);
    // The sums are exact for a count; the run paths are exact when they follow every region whole.
    return !line.clue.runs || line.slotsForAll;
}

void LineSolver::settle(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                        RegionState value, LineOutcome& outcome) {
    outcome.reason = StepReason::Settled;
    for (int region : line.regions) {
        if (isUndecided(states, region)) {
            outcome.decided.emplace_back(region, value);
        }
    }
}

void LineSolver::compareSizes(const SolverPuzzle::Line& line,
                              const std::vector<RegionState>& states, const LineTally& tally,
                              LineOutcome& outcome) {
    outcome.reason = StepReason::RegionSize;
    const int count = line.clue.count;
    for (size_t k = 0; k < line.regions.size(); ++k) {
        const int cells = line.regionCells[k];
        if (!isUndecided(states, line.regions[k])) {
            continue;
        }
        // With a clue of 5 and 2 painted, an undecided region of 4 must be blank, as 2 + 4 > 5.
        // With none painted and undecided regions of 4, 1 and 1, the 4 must be painted, as 6 - 4 <
        // 5. A region failing both tests is made blank, and the next count check then finds too
        // few cells left. The tally stays as it was on entry, since each conclusion holds without
        // the others.
        if (tally.painted + cells > count) {
            outcome.decided.emplace_back(line.regions[k], RegionState::Blank);
        } else if (tally.painted + tally.undecided - cells < count) {
            outcome.decided.emplace_back(line.regions[k], RegionState::Painted);
        }
    }
}

void LineSolver::addSums(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                         const LineTally& tally, LineOutcome& outcome) {
    weights_.clear();
    for (size_t k = 0; k < line.regions.size(); ++k) {
        if (isUndecided(states, line.regions[k])) {
            weights_.push_back(line.regionCells[k]);
        }
    }
    // The target cannot be negative, because both callers have already run the count check on the
    // same tally.
    if (!sums_.analyse(weights_, line.clue.count - tally.painted, possible_)) {
        outcome.contradiction = true;
        return;
    }
    // The sums speak of the undecided regions only; spread them over all of the line's regions.
    std::vector<uint8_t> perRegion(line.regions.size(), 0);
    // The second index moves only at undecided regions, matching the order in which the weights
    // were pushed. If the first of three regions is decided, possible_[0] lands in perRegion[1].
    // Decided regions keep 0, which takeForced() skips before it could read it as a contradiction.
    for (size_t k = 0, undecided = 0; k < line.regions.size(); ++k) {
        if (isUndecided(states, line.regions[k])) {
            perRegion[k] = possible_[undecided++];
        }
    }
    takeForced(line, states, perRegion, StepReason::CountSum, outcome);
}

void LineSolver::followRuns(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                            LineOutcome& outcome) {
    switch (paths_.analyse(line, states, possible_)) {
        case RunPaths::Outcome::Contradiction:
            outcome.contradiction = true;
            return;
        // Giving up on size proves nothing about the line, so the outcome carries neither a
        // decision nor a contradiction.
        case RunPaths::Outcome::TooLarge:
            return;
        case RunPaths::Outcome::Met:
            takeForced(line, states, possible_, StepReason::Runs, outcome);
            return;
    }
}

void LineSolver::takeForced(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                            const std::vector<uint8_t>& possible, StepReason reason,
                            LineOutcome& outcome) {
    outcome.reason = reason;
    for (size_t k = 0; k < line.regions.size(); ++k) {
        if (!isUndecided(states, line.regions[k])) {
            continue;
        }
        if (possible[k] == SubsetSums::kCanBeBlank) {
            outcome.decided.emplace_back(line.regions[k], RegionState::Blank);
        } else if (possible[k] == SubsetSums::kCanBePainted) {
            outcome.decided.emplace_back(line.regions[k], RegionState::Painted);
        } else if (!possible[k]) {
            // Neither value fits this region. Decisions gathered earlier in the loop are dropped,
            // so a contradiction found here comes with none.
            outcome.contradiction = true;
            outcome.decided.clear();
            return;
        }
    }
}
