/*
 * Turns boards drawn as text into solver puzzles and region states for tests. Both puzzleOf and
 * solutionOf go through read, so the region indices of a puzzle and its solution agree when both
 * get the same rows. puzzleOf throws when the drawing makes no puzzle, so a mistyped board stops
 * its test with the reason.
 */
#include "tests/product/solver/SolverBoards.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace solver_boards {

namespace {

struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<int> cellRegions;
    std::vector<RegionState> solution;
};

Drawing read(const std::vector<std::string>& rows) {
    Drawing drawing;
    drawing.height = static_cast<int>(rows.size());
    drawing.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    std::map<char, int> regionOf;
    for (const std::string& row : rows) {
        for (char cell : row) {
            if (cell == '.') {
                drawing.cellRegions.push_back(kNoRegion);
                continue;
            }
            const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(cell)));
            // The size is taken before the insertion, so a new letter gets the next free index:
            // "Abc" over "dEf" gives cells 0 to 5. A known letter keeps the index it has.
            const auto [known, added] = regionOf.emplace(letter, static_cast<int>(regionOf.size()));
            // Only a letter's first cell sets the state, which keeps one solution entry per
            // region: "aA" is a single blank region.
            if (added) {
                drawing.solution.push_back(std::isupper(static_cast<unsigned char>(cell))
                                               ? RegionState::Painted
                                               : RegionState::Blank);
            }
            drawing.cellRegions.push_back(known->second);
        }
    }
    return drawing;
}

}  // namespace

SolverPuzzle puzzleOf(const std::vector<std::string>& rows, bool withRuns) {
    Drawing drawing = read(rows);
    std::string error;
    std::optional<SolverPuzzle> puzzle =
        SolverPuzzle::withCluesOf(drawing.width, drawing.height, std::move(drawing.cellRegions),
                                  drawing.solution, withRuns, error);
    if (!puzzle) {
        throw std::invalid_argument("not a board: " + error);
    }
    return *puzzle;
}

std::vector<RegionState> solutionOf(const std::vector<std::string>& rows) {
    return read(rows).solution;
}

std::vector<RegionState> undecided(const SolverPuzzle& puzzle) {
    return std::vector<RegionState>(static_cast<size_t>(puzzle.getRegionCount()),
                                    RegionState::Undecided);
}

std::string statesText(const std::vector<RegionState>& states) {
    std::string text;
    for (RegionState state : states) {
        text += state == RegionState::Painted ? 'P' : state == RegionState::Blank ? 'b' : '?';
    }
    return text;
}

}  // namespace solver_boards
