#include "product/solver/PuzzleGrade.h"

#include <algorithm>

#include "product/solver/LineLogic.h"

namespace {

constexpr StepReason kReasons[] = {StepReason::Settled, StepReason::RegionSize,
                                   StepReason::CountSum, StepReason::Runs};
// The level starts at that of the hardest step (1 to 4); each bound the passes go beyond adds
// one: a long chain of easy steps is as hard to follow as one clever step.
constexpr int kPassBounds[] = {2, 4, 7};

}  // namespace

int PuzzleGrade::levelOf(std::optional<StepReason> hardest, int passes) {
    const int reasonLevel = hardest ? static_cast<int>(*hardest) : kMinLevel;
    const int passLevel =
        static_cast<int>(std::count_if(std::begin(kPassBounds), std::end(kPassBounds),
                                       [passes](int bound) { return passes > bound; }));
    return std::clamp(reasonLevel + passLevel, kMinLevel, kMaxLevel);
}

Grade PuzzleGrade::grade(const SolverPuzzle& puzzle) {
    LineLogic logic(puzzle);
    Grade result;
    for (StepReason hardest : kReasons) {
        if (hardest == StepReason::Runs && !puzzle.hasRuns()) {
            break;
        }
        std::vector<RegionState> states(static_cast<size_t>(puzzle.getRegionCount()),
                                        RegionState::Undecided);
        const LogicResult run = logic.run(states, {hardest, false});
        result.passes = run.passes;
        result.hardest = run.hardest;
        if (run.complete && !run.contradiction) {
            result.logical = true;
            result.level = levelOf(run.hardest, run.passes);
            result.solution = std::move(states);
            return result;
        }
    }
    result.level = kNotLogical;
    return result;
}
