// What `tessera solve` says of a puzzle: its solutions counted up to two, whether line logic
// finishes it, its grade and passes, and the solution when there is only one.
#pragma once

#include <vector>

#include "product/solver/PuzzleGrade.h"
#include "product/solver/SolverPuzzle.h"

struct Analysis {
    // 0, 1, or 2 for two or more.
    int solutions = 0;
    Grade grade;
    // When there is one solution.
    std::vector<RegionState> solution;
};

class PuzzleAnalysis {
public:
    static Analysis analyse(const SolverPuzzle& puzzle);
    // The same when `solution` is known to meet the clues (the puzzle file's): the search for
    // another starts beside it.
    static Analysis analyse(const SolverPuzzle& puzzle, const std::vector<RegionState>& solution);

private:
    static Analysis analyse(const SolverPuzzle& puzzle, const std::vector<RegionState>* solution);
};
