/*
 * Picks one hint by testing in a fixed order: a wrong region, a finished board, the easiest line
 * step, and otherwise the default hint of kind Nothing. Exact colours matter only to the first
 * test; after it the values are reduced to region states, which is what line logic works on.
 */
#include "product/solver/HintFinder.h"

#include <algorithm>
#include <tuple>

#include "product/solver/LineLogic.h"

Hint HintFinder::next(const SolverPuzzle& puzzle, const std::vector<int>& current,
                      const std::vector<int>& solution) {
    const int wrong = firstWrongRegion(puzzle, current, solution);
    if (wrong >= 0) {
        return wrongRegionHint(puzzle, wrong, current[static_cast<size_t>(wrong)],
                               solution[static_cast<size_t>(wrong)]);
    }
    std::vector<RegionState> states;
    states.reserve(current.size());
    for (int value : current) {
        states.push_back(stateOfValue(value));
    }
    // Having no undecided region proves a solution only because wrong regions were ruled out
    // above.
    if (std::find(states.begin(), states.end(), RegionState::Undecided) == states.end()) {
        Hint solved;
        solved.kind = HintKind::Solved;
        return solved;
    }
    LineLogic logic(puzzle);
    if (const std::optional<LineStep> step = logic.nextStep(states)) {
        return lineStepHint(puzzle, *step);
    }
    return Hint();
}

// Both vectors need an entry for each region. An undecided region is never wrong, while colour 2
// where the solution has 1 is, though both are painted.
int HintFinder::firstWrongRegion(const SolverPuzzle& puzzle, const std::vector<int>& current,
                                 const std::vector<int>& solution) {
    int first = -1;
    for (int region = 0; region < puzzle.getRegionCount(); ++region) {
        const int value = current[static_cast<size_t>(region)];
        const bool wrong = stateOfValue(value) != RegionState::Undecided &&
                           value != solution[static_cast<size_t>(region)];
        // First cells compare by row, then column, so (2, 7) comes before (3, 0) whatever the
        // region indices are.
        if (wrong &&
            (first < 0 || puzzle.getRegionFirstCell(region) < puzzle.getRegionFirstCell(first))) {
            first = region;
        }
    }
    return first;
}

Hint HintFinder::wrongRegionHint(const SolverPuzzle& puzzle, int region, int current,
                                 int solution) {
    Hint hint;
    hint.kind = HintKind::WrongRegion;
    hint.region = region;
    hint.regionId = puzzle.getRegionId(region);
    std::tie(hint.row, hint.column) = puzzle.getRegionFirstCell(region);
    hint.current = stateOfValue(current);
    hint.value = stateOfValue(solution);
    return hint;
}

Hint HintFinder::lineStepHint(const SolverPuzzle& puzzle, const LineStep& step) {
    Hint hint;
    hint.kind = HintKind::LineStep;
    // The list is not empty, because nextStep passes over lines that decide nothing. Its front is
    // the first decided region along the line.
    const auto& [region, value] = step.decided.front();
    hint.region = region;
    hint.regionId = puzzle.getRegionId(region);
    std::tie(hint.row, hint.column) = cellOnLine(puzzle, step.line, region);
    hint.line = step.line;
    hint.clue = step.clue;
    hint.reason = step.reason;
    hint.value = value;
    return hint;
}

// A region's first cell may lie off the line: one that starts at (1, 4) and bends down to (3, 2)
// is shown at (3, 2) for a step on column 2.
std::pair<int, int> HintFinder::cellOnLine(const SolverPuzzle& puzzle, const LineId& line,
                                           int region) {
    const bool isRow = line.axis == LineAxis::Row;
    const int length = isRow ? puzzle.getWidth() : puzzle.getHeight();
    for (int position = 0; position < length; ++position) {
        const int row = isRow ? line.index : position;
        const int column = isRow ? position : line.index;
        if (puzzle.getCellRegion(row, column) == region) {
            return {row, column};
        }
    }
    return puzzle.getRegionFirstCell(region);
}
