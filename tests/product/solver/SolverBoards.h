// Small boards for the solver's tests, drawn as rows of letters: each letter is a region (its
// index in order of first appearance), a capital one painted in the solution, a small one blank;
// '.' is a cell of no region. The clues are those of the solution.
#pragma once

#include <string>
#include <vector>

#include "product/solver/SolverPuzzle.h"

namespace solver_boards {

// One cell per region, with runs: one solution, but no single line decides more than its
// blank column (the line logic test says why).
inline const std::vector<std::string> kOneSolutionNoLogic = {"Abc", "dEf", "gHi", "Jkl"};

SolverPuzzle puzzleOf(const std::vector<std::string>& rows, bool withRuns);
std::vector<RegionState> solutionOf(const std::vector<std::string>& rows);
// A board with every region undecided.
std::vector<RegionState> undecided(const SolverPuzzle& puzzle);
// The states as letters per region: 'P' painted, 'b' blank, '?' undecided.
std::string statesText(const std::vector<RegionState>& states);

}  // namespace solver_boards
