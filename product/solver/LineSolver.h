// One row or column at a time, the way a person reasons: from the line's clue and the states of
// the regions crossing it, the regions that must be painted or must be blank in every way of
// meeting the clue. The easiest reasoning that decides anything is used, and only that: a person
// who sees at a glance that a line is settled does not need its run count.
#pragma once

#include <utility>
#include <vector>

#include "product/solver/RunPaths.h"
#include "product/solver/SolverPuzzle.h"
#include "product/solver/SubsetSums.h"

struct LineOutcome {
    // No way of meeting the clue is left: the board is wrong somewhere.
    bool contradiction = false;
    StepReason reason = StepReason::Settled;
    // The regions decided, in the order they appear along the line.
    std::vector<std::pair<int, RegionState>> decided;
};

class LineSolver {
public:
    explicit LineSolver(const SolverPuzzle& puzzle) : puzzle_(puzzle) {}

    // What the line decides with reasoning no harder than `hardest`.
    LineOutcome solve(int line, const std::vector<RegionState>& states, StepReason hardest);
    // Everything the line decides, by its strongest reasoning at once: the regions solve()
    // decides when applied until it decides nothing, in fewer steps.
    LineOutcome solveAll(int line, const std::vector<RegionState>& states);
    // Whether solveAll() decides everything the line can decide in one call, so that a second
    // call after applying it would decide nothing.
    bool solveAllIsExhaustive(int line) const;

private:
    static void settle(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                       RegionState value, LineOutcome& outcome);
    static void compareSizes(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                             const LineTally& tally, LineOutcome& outcome);
    void addSums(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                 const LineTally& tally, LineOutcome& outcome);
    void followRuns(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                    LineOutcome& outcome);
    // The undecided regions that `possible` (one entry per region of the line) leaves one value.
    static void takeForced(const SolverPuzzle::Line& line, const std::vector<RegionState>& states,
                           const std::vector<uint8_t>& possible, StepReason reason,
                           LineOutcome& outcome);

    const SolverPuzzle& puzzle_;
    SubsetSums sums_;
    RunPaths paths_;
    std::vector<int> weights_;
    std::vector<uint8_t> possible_;
};
