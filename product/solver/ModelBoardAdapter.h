// The region board model as the solver sees it: the grid, the regions and the clues read once
// from a `VTRgnModelBoard`, and the board's values per region whenever they are asked for. The
// solver itself knows nothing of the model; this is the only place that reads one.
//
// The clues count painted cells of any colour, so line logic reasons about painted and blank
// alone. On a board whose solution uses more than one colour the run counts are left out (two
// touching colours make two runs, which painted-or-blank cannot follow), and no analysis calls
// such a puzzle unique: exchanging two of its colours everywhere keeps every clue.
#pragma once

#include <vector>

#include "product/solver/Hint.h"
#include "product/solver/PuzzleAnalysis.h"
#include "product/solver/SolverPuzzle.h"

class VTRgnModelBoard;

class ModelBoardAdapter {
public:
    explicit ModelBoardAdapter(const VTRgnModelBoard& board);

    const SolverPuzzle& getPuzzle() const { return puzzle_; }
    // The distinct colours the solution paints.
    int getColourCount() const { return colourCount_; }
    // Per region, the value of its first cell now (-1 undecided, 0 blank, a colour) and in the
    // solution.
    std::vector<int> currentValues() const;
    std::vector<int> solutionValues() const;

    // The next hint from the board as it stands.
    Hint nextHint() const;
    // The puzzle's solutions, line logic and grade, from an empty board.
    Analysis analyse() const;
    // Row by row, the value each cell takes when the regions take the states: 0 blank, the
    // colour painted.
    std::vector<std::vector<int>> cellValues(const std::vector<RegionState>& states) const;

private:
    std::vector<int> regionValues(bool useCurrent) const;

    const VTRgnModelBoard& board_;
    SolverPuzzle puzzle_;
    int colourCount_ = 0;
    int paintColour_ = 1;
    // Per region, its first cell's index on the board.
    std::vector<int> firstCells_;
};
