/*
 * Translates a board model into a solver puzzle, and solver states back into cell values. The
 * constructor scans the cells once and numbers the regions by first appearance; that index ties
 * together the puzzle's regions, firstCells_, the value lists and the state lists. Clues and
 * colours are read at construction, but region values are read from the board on each call, so the
 * board must outlive the adapter.
 */
#include "product/solver/ModelBoardAdapter.h"

#include <set>
#include <unordered_map>

#include "engine/base/IntegerObject.h"
#include "product/model/VTRgnModelBoard.h"
#include "product/solver/HintFinder.h"
#include "product/solver/SolutionSearch.h"

namespace {

int numberAt(const engine::ObjectArray* array, size_t index) {
    return engine::as<engine::IntegerObject>(array->objectAtIndex(index))->getValue();
}

std::vector<LineClue> cluesOf(const engine::ObjectArray* counts, const engine::ObjectArray* runs,
                              bool withRuns) {
    std::vector<LineClue> clues;
    for (size_t line = 0; line < counts->count(); ++line) {
        LineClue clue{numberAt(counts, line), std::nullopt};
        // The list of runs may be shorter than the list of counts; lines past its end are left
        // with a count alone.
        if (withRuns && line < runs->count()) {
            clue.runs = numberAt(runs, line);
        }
        clues.push_back(clue);
    }
    return clues;
}

}  // namespace

ModelBoardAdapter::ModelBoardAdapter(const VTRgnModelBoard& board) : board_(board) {
    const int width = board.getColsCount();
    const int height = board.getRowsCount();
    // Cells for which the board gives no region id keep kNoRegion.
    std::vector<int> cellRegions(static_cast<size_t>(width) * static_cast<size_t>(height),
                                 kNoRegion);
    std::unordered_map<int, int> indexOfId;
    std::vector<int> ids;
    std::set<int> colours;
    for (int cell = 0; cell < static_cast<int>(cellRegions.size()); ++cell) {
        const engine::IntegerObject* regionId = board.getRegionForCellIndex(cell);
        if (!regionId) {
            continue;
        }
        // The next free index is offered with each id, and emplace() keeps the old one if the id
        // is known. Ids 7, 3, 7 in cells 0 to 2 give indices 0, 1, 0, with ids {7, 3} and first
        // cells {0, 1}.
        const auto [known, added] =
            indexOfId.emplace(regionId->getValue(), static_cast<int>(ids.size()));
        if (added) {
            ids.push_back(regionId->getValue());
            firstCells_.push_back(cell);
        }
        cellRegions[static_cast<size_t>(cell)] = known->second;
        if (board.getCellSolution(cell) > 0) {
            colours.insert(board.getCellSolution(cell));
        }
    }
    colourCount_ = static_cast<int>(colours.size());
    // The set is ordered, so this is the lowest colour. On a board of several colours,
    // cellValues() shows each painted region in this one.
    paintColour_ = colours.empty() ? 1 : *colours.begin();
    const bool withRuns = board.getCluesCount() > 1 && colourCount_ <= 1;
    std::string error;
    // The board derived its clues from its own solution: they always fit its grid.
    std::optional<SolverPuzzle> puzzle = SolverPuzzle::create(
        width, height, std::move(cellRegions),
        cluesOf(board.getRowCountHints(), board.getRowRunHints(), withRuns),
        cluesOf(board.getColCountHints(), board.getColRunHints(), withRuns), error);
    if (puzzle) {
        puzzle_ = std::move(*puzzle);
        // The ids go in after the move, which would otherwise overwrite them.
        puzzle_.setRegionIds(std::move(ids));
    }
}

std::vector<int> ModelBoardAdapter::regionValues(bool useCurrent) const {
    std::vector<int> values;
    values.reserve(firstCells_.size());
    for (int cell : firstCells_) {
        // One cell speaks for its region, which relies on a region's cells sharing one value.
        values.push_back(useCurrent ? board_.getCellCurrent(cell) : board_.getCellSolution(cell));
    }
    return values;
}

std::vector<int> ModelBoardAdapter::currentValues() const {
    return regionValues(true);
}

std::vector<int> ModelBoardAdapter::solutionValues() const {
    return regionValues(false);
}

Hint ModelBoardAdapter::nextHint() const {
    return HintFinder::next(puzzle_, currentValues(), solutionValues());
}

Analysis ModelBoardAdapter::analyse() const {
    if (colourCount_ <= 1) {
        std::vector<RegionState> solution;
        for (int value : solutionValues()) {
            solution.push_back(stateOfValue(value));
        }
        return PuzzleAnalysis::analyse(puzzle_, solution);
    }
    // With several colours no search is made. The grade is still computed for its passes and
    // hardest step, then its verdict, level and solution are overwritten so that the result does
    // not present the painted-or-blank answer as the only solution.
    Analysis analysis;
    analysis.solutions = SolutionSearch::kEnough;
    analysis.grade = PuzzleGrade::grade(puzzle_);
    analysis.grade.logical = false;
    analysis.grade.level = PuzzleGrade::kNotLogical;
    analysis.grade.solution.clear();
    return analysis;
}

std::vector<std::vector<int>> ModelBoardAdapter::cellValues(
    const std::vector<RegionState>& states) const {
    std::vector<std::vector<int>> rows;
    for (int row = 0; row < puzzle_.getHeight(); ++row) {
        std::vector<int>& cells = rows.emplace_back();
        for (int column = 0; column < puzzle_.getWidth(); ++column) {
            const int region = puzzle_.getCellRegion(row, column);
            // The test for kNoRegion comes first, so that value is never used as an index.
            const bool painted =
                region != kNoRegion && states[static_cast<size_t>(region)] == RegionState::Painted;
            cells.push_back(painted ? paintColour_ : 0);
        }
    }
    return rows;
}
