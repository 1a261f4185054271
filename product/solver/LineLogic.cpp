/*
 * Spreads decisions through dirty_, one flag per line that still has to be solved. The run methods
 * mark either the whole board or the lines of the changed regions, then sweep visits marked lines
 * in order while exhaustLine writes decisions into the caller's states and marks the lines they
 * cross. In contrast, nextStep solves lines without applying anything or using the flags.
 */
#include "product/solver/LineLogic.h"

#include <algorithm>

LogicResult LineLogic::run(std::vector<RegionState>& states, const Options& options) {
    dirty_.assign(static_cast<size_t>(puzzle_.getLineCount()), 1);
    return sweep(states, options);
}

LogicResult LineLogic::runAfterChange(std::vector<RegionState>& states, int region,
                                      const Options& options) {
    return runAfterChanges(states, {region}, options);
}

LogicResult LineLogic::runAfterChanges(std::vector<RegionState>& states,
                                       const std::vector<int>& regions, const Options& options) {
    // Unmarked lines are taken to have nothing left to decide, so on a board not at a fixed point
    // their steps could be missed.
    dirty_.assign(static_cast<size_t>(puzzle_.getLineCount()), 0);
    for (int region : regions) {
        for (int line : puzzle_.getRegionLines(region)) {
            dirty_[static_cast<size_t>(line)] = 1;
        }
    }
    return sweep(states, options);
}

LogicResult LineLogic::sweep(std::vector<RegionState>& states, const Options& options) {
    LogicResult result;
    // A decision on row 2 that marks row 0 is picked up in the next pass, one that marks a later
    // line in this pass. A pass without decisions leaves no line marked, so the loop can end.
    for (bool decidedInPass = true; decidedInPass;) {
        decidedInPass = false;
        for (int line = 0; line < puzzle_.getLineCount(); ++line) {
            if (!dirty_[static_cast<size_t>(line)]) {
                continue;
            }
            const int decided = exhaustLine(line, states, options, result);
            if (decided == kContradiction) {
                // The states keep what was decided before the contradiction; a caller that needs
                // the earlier board must keep a copy.
                result.contradiction = puzzle_.getLine(line).id;
                return result;
            }
            decidedInPass = decidedInPass || decided > 0;
        }
        result.passes += decidedInPass ? 1 : 0;
    }
    result.complete = std::none_of(states.begin(), states.end(), [](RegionState state) {
        return state == RegionState::Undecided;
    });
    return result;
}

int LineLogic::exhaustLine(int line, std::vector<RegionState>& states, const Options& options,
                           LogicResult& result) {
    int decided = 0;
    for (;;) {
        // Cleared before solving, since the decisions below mark this line again along with the
        // others their regions cross.
        dirty_[static_cast<size_t>(line)] = 0;
        const LineOutcome outcome = options.easiestFirst
                                        ? solver_.solve(line, states, options.hardest)
                                        : solver_.solveAll(line, states);
        if (outcome.contradiction) {
            return kContradiction;
        }
        if (outcome.decided.empty()) {
            return decided;
        }
        decided += static_cast<int>(outcome.decided.size());
        for (const auto& [region, value] : outcome.decided) {
            states[static_cast<size_t>(region)] = value;
            for (int crossing : puzzle_.getRegionLines(region)) {
                dirty_[static_cast<size_t>(crossing)] = 1;
            }
        }
        // The first step has nothing to compare with, so value_or supplies its own reason.
        result.hardest = std::max(result.hardest.value_or(outcome.reason), outcome.reason);
        if (options.recordSteps) {
            result.steps.push_back(stepOf(line, outcome));
        }
        // One exhaustive solve finds all this line can give, so the mark its own decisions just
        // set is removed; otherwise the line would be solved again for nothing.
        if (!options.easiestFirst && solver_.solveAllIsExhaustive(line)) {
            dirty_[static_cast<size_t>(line)] = 0;
            return decided;
        }
    }
}

LineStep LineLogic::stepOf(int line, const LineOutcome& outcome) const {
    const SolverPuzzle::Line& decidedLine = puzzle_.getLine(line);
    return LineStep{decidedLine.id, decidedLine.clue, outcome.reason, outcome.decided};
}

std::optional<LineStep> LineLogic::nextStep(const std::vector<RegionState>& states) {
    std::optional<LineStep> easiest;
    for (int line = 0; line < puzzle_.getLineCount(); ++line) {
        const LineOutcome outcome = solver_.solve(line, states, StepReason::Runs);
        // Lines in contradiction are passed over, not reported. Equal reasons keep the earlier
        // line, and nothing ranks below Settled, so the search can stop there.
        if (outcome.contradiction || outcome.decided.empty() ||
            (easiest && easiest->reason <= outcome.reason)) {
            continue;
        }
        easiest = stepOf(line, outcome);
        if (easiest->reason == StepReason::Settled) {
            break;
        }
    }
    return easiest;
}
