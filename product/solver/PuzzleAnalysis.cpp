/*
 * Grades a puzzle by line logic first and falls back on a search only when that does not finish
 * it. The public overloads share one private method, where a null solution means that none is
 * known.
 */
#include "product/solver/PuzzleAnalysis.h"

#include "product/solver/SolutionSearch.h"

Analysis PuzzleAnalysis::analyse(const SolverPuzzle& puzzle) {
    return analyse(puzzle, nullptr);
}

Analysis PuzzleAnalysis::analyse(const SolverPuzzle& puzzle,
                                 const std::vector<RegionState>& solution) {
    return analyse(puzzle, &solution);
}

Analysis PuzzleAnalysis::analyse(const SolverPuzzle& puzzle,
                                 const std::vector<RegionState>* solution) {
    Analysis analysis;
    analysis.grade = PuzzleGrade::grade(puzzle);
    if (analysis.grade.logical) {
        // Every step of line logic holds in every solution: the one it reaches is the only one.
        analysis.solutions = 1;
        analysis.solution = analysis.grade.solution;
        return analysis;
    }
    SolutionSearch search(puzzle);
    // A known solution lets the search look for a different one; otherwise it starts with all
    // regions undecided.
    SolutionSearch::Result found =
        solution ? search.countBeside(*solution)
                 : search.count(std::vector<RegionState>(
                       static_cast<size_t>(puzzle.getRegionCount()), RegionState::Undecided));
    analysis.solutions = found.solutions;
    // For none or several solutions the list stays empty, so callers must check the number before
    // reading it.
    if (found.solutions == 1) {
        analysis.solution = std::move(found.solution);
    }
    return analysis;
}
