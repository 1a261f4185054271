// Finds the next hint from the board as it stands: first a painted or blank region that is
// wrong (reasoning from a wrong board would mislead), else the easiest step line logic offers,
// else nothing. A hint changes nothing on the board.
#pragma once

#include <vector>

#include "product/solver/Hint.h"
#include "product/solver/SolverPuzzle.h"

struct LineStep;

class HintFinder {
public:
    // current and solution: per region, the board's value (-1 undecided, 0 blank, a colour).
    static Hint next(const SolverPuzzle& puzzle, const std::vector<int>& current,
                     const std::vector<int>& solution);

private:
    // The wrong region whose first cell comes first in reading order, or -1.
    static int firstWrongRegion(const SolverPuzzle& puzzle, const std::vector<int>& current,
                                const std::vector<int>& solution);
    static Hint wrongRegionHint(const SolverPuzzle& puzzle, int region, int current, int solution);
    static Hint lineStepHint(const SolverPuzzle& puzzle, const LineStep& step);
    // Where the region first crosses the line, as (row, column).
    static std::pair<int, int> cellOnLine(const SolverPuzzle& puzzle, const LineId& line,
                                          int region);
};
