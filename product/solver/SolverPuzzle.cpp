/*
 * Turns a grid of region numbers and its clues into the lines the solver reasons over, and counts
 * painted cells on them. create() validates the input before it builds anything from it, then
 * buildLines() cuts each row and column into stretches and assignSlots() numbers the regions that
 * come back later in a line. withCluesOf() goes through create() with blank clues, then reads the
 * real ones off a solution with clueOf(). Failures come back as an empty optional with the reason
 * in `error`.
 */
#include "product/solver/SolverPuzzle.h"

#include <algorithm>
#include <numeric>

namespace {

// A run count must be zero exactly when the cell count is: 3 cells in 0 runs and 0 cells in 1 run
// are both refused. Nor can there be more runs than cells.
bool isSound(const LineClue& clue, int length) {
    return clue.count >= 0 && clue.count <= length &&
           (!clue.runs ||
            (*clue.runs >= 0 && *clue.runs <= clue.count && (*clue.runs > 0) == (clue.count > 0)));
}

// Returns an empty string when all is well, which create() takes as success. The line number in
// the message counts from one.
std::string checkClues(const std::vector<LineClue>& clues, size_t expected, int length,
                       const char* kind) {
    if (clues.size() != expected) {
        return std::string("there are ") + std::to_string(clues.size()) + " " + kind +
               " clues for " + std::to_string(expected) + " " + kind + "s";
    }
    for (size_t line = 0; line < clues.size(); ++line) {
        if (!isSound(clues[line], length)) {
            return std::string("the clue of ") + kind + " " + std::to_string(line + 1) +
                   " cannot be met";
        }
    }
    return "";
}

}  // namespace

std::optional<SolverPuzzle> SolverPuzzle::create(int width, int height,
                                                 std::vector<int> cellRegions,
                                                 std::vector<LineClue> rowClues,
                                                 std::vector<LineClue> columnClues,
                                                 std::string& error) {
    // The signs are tested before the casts, as a negative size would turn into a huge unsigned
    // one.
    if (width < 0 || height < 0 ||
        cellRegions.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        error = "the cells do not fill a " + std::to_string(width) + " x " +
                std::to_string(height) + " grid";
        return std::nullopt;
    }
    error = checkClues(rowClues, static_cast<size_t>(height), width, "row");
    if (error.empty()) {
        error = checkClues(columnClues, static_cast<size_t>(width), height, "column");
    }
    if (!error.empty()) {
        return std::nullopt;
    }
    // Regions are numbered from zero, so the highest number sets how many there must be; gaps in
    // the numbering are refused further down.
    const int regionCount =
        cellRegions.empty() ? 0 : *std::max_element(cellRegions.begin(), cellRegions.end()) + 1;
    SolverPuzzle puzzle;
    puzzle.width_ = width;
    puzzle.height_ = height;
    puzzle.regionCellCounts_.assign(static_cast<size_t>(regionCount), 0);
    puzzle.regionFirstCells_.assign(static_cast<size_t>(regionCount), -1);
    for (size_t cell = 0; cell < cellRegions.size(); ++cell) {
        const int region = cellRegions[cell];
        if (region < kNoRegion) {
            error = "cell " + std::to_string(cell) + " has region " + std::to_string(region);
            return std::nullopt;
        }
        if (region == kNoRegion) {
            continue;
        }
        // Cells are visited row by row, so the first one seen is the region's topmost, and
        // leftmost within that row.
        if (puzzle.regionCellCounts_[static_cast<size_t>(region)]++ == 0) {
            puzzle.regionFirstCells_[static_cast<size_t>(region)] = static_cast<int>(cell);
        }
    }
    // Each region must own a cell: regionFirstCells_ would otherwise keep -1, and SolutionSearch
    // divides by the cell count.
    for (int region = 0; region < regionCount; ++region) {
        if (puzzle.regionCellCounts_[static_cast<size_t>(region)] == 0) {
            error = "region " + std::to_string(region) + " has no cells";
            return std::nullopt;
        }
    }
    puzzle.cellRegions_ = std::move(cellRegions);
    puzzle.regionIds_.resize(static_cast<size_t>(regionCount));
    std::iota(puzzle.regionIds_.begin(), puzzle.regionIds_.end(), 0);
    puzzle.buildLines(std::move(rowClues), std::move(columnClues));
    return puzzle;
}

// The solution holds one state per region, not per cell; an undecided region counts as blank in
// the clues.
std::optional<SolverPuzzle> SolverPuzzle::withCluesOf(int width, int height,
                                                      std::vector<int> cellRegions,
                                                      const std::vector<RegionState>& solution,
                                                      bool withRuns, std::string& error) {
    // Built first with empty clues, so that the lines exist to count the solution on.
    std::optional<SolverPuzzle> puzzle =
        create(width, height, std::move(cellRegions),
               std::vector<LineClue>(static_cast<size_t>(std::max(height, 0))),
               std::vector<LineClue>(static_cast<size_t>(std::max(width, 0))), error);
    if (!puzzle) {
        return std::nullopt;
    }
    if (solution.size() != static_cast<size_t>(puzzle->getRegionCount())) {
        error = "the solution has " + std::to_string(solution.size()) + " regions, the grid " +
                std::to_string(puzzle->getRegionCount());
        return std::nullopt;
    }
    for (int line = 0; line < puzzle->getLineCount(); ++line) {
        LineClue clue = puzzle->clueOf(line, solution);
        if (!withRuns) {
            clue.runs.reset();
        }
        // Replacing the clue afterwards is enough, since stretches and slots depend on the regions
        // alone.
        puzzle->lines_[static_cast<size_t>(line)].clue = clue;
    }
    return puzzle;
}

// Rows come first, so column c is line height_ + c. A line lists each of its regions once, so
// regionLines_ holds no duplicates and its line numbers ascend.
void SolverPuzzle::buildLines(std::vector<LineClue> rowClues, std::vector<LineClue> columnClues) {
    lines_.clear();
    regionLines_.assign(regionCellCounts_.size(), {});
    for (int row = 0; row < height_; ++row) {
        lines_.push_back(buildLine({LineAxis::Row, row}, rowClues[static_cast<size_t>(row)]));
    }
    for (int column = 0; column < width_; ++column) {
        lines_.push_back(
            buildLine({LineAxis::Column, column}, columnClues[static_cast<size_t>(column)]));
    }
    for (int line = 0; line < getLineCount(); ++line) {
        for (int region : lines_[static_cast<size_t>(line)].regions) {
            regionLines_[static_cast<size_t>(region)].push_back(line);
        }
    }
}

// Neighbouring cells of one region merge into a stretch, and `order` is the region's place in
// line.regions, or -1 for cells of no region. Cells of regions 4 4 7 4 give regions {4, 7},
// regionCells {3, 1} and stretches of lengths 2, 1 and 1 with orders 0, 1 and 0.
SolverPuzzle::Line SolverPuzzle::buildLine(LineId id, LineClue clue) const {
    Line line{id, clue, {}, {}, {}, 0, true};
    const bool isRow = id.axis == LineAxis::Row;
    const int length = isRow ? width_ : height_;
    for (int position = 0; position < length; ++position) {
        const int region =
            isRow ? getCellRegion(id.index, position) : getCellRegion(position, id.index);
        int order = -1;
        if (region != kNoRegion) {
            const auto known = std::find(line.regions.begin(), line.regions.end(), region);
            order = static_cast<int>(known - line.regions.begin());
            if (known == line.regions.end()) {
                line.regions.push_back(region);
                line.regionCells.push_back(0);
            }
            ++line.regionCells[static_cast<size_t>(order)];
        }
        if (!line.segments.empty() && line.segments.back().region == region) {
            ++line.segments.back().length;
        } else {
            line.segments.push_back({region, 1, order});
        }
    }
    assignSlots(line);
    return line;
}

// A region with several stretches holds a slot from its first stretch to its last, so its value
// can be remembered in between. For stretches A B A B, A takes slot 0 and B slot 1; for A B A C D
// C, C reuses slot 0 once A has closed it, and slotCount stays 1.
void SolverPuzzle::assignSlots(Line& line) {
    std::vector<int> firstSegment(line.regions.size(), -1);
    std::vector<int> lastSegment(line.regions.size(), -1);
    for (size_t segment = 0; segment < line.segments.size(); ++segment) {
        if (line.segments[segment].region == kNoRegion) {
            continue;
        }
        const size_t order = static_cast<size_t>(line.segments[segment].order);
        if (firstSegment[order] < 0) {
            firstSegment[order] = static_cast<int>(segment);
        }
        lastSegment[order] = static_cast<int>(segment);
    }
    std::vector<bool> slotInUse(kMaxOpenSlots, false);
    std::vector<int> slotOf(line.regions.size(), -1);
    for (size_t segment = 0; segment < line.segments.size(); ++segment) {
        LineSegment& piece = line.segments[segment];
        if (piece.region == kNoRegion) {
            continue;
        }
        const size_t order = static_cast<size_t>(piece.order);
        // A region with a single stretch never comes back, so there is nothing to remember and it
        // takes no slot.
        if (firstSegment[order] == lastSegment[order]) {
            continue;
        }
        if (firstSegment[order] == static_cast<int>(segment)) {
            const auto free = std::find(slotInUse.begin(), slotInUse.end(), false);
            if (free == slotInUse.end()) {
                // With kMaxOpenSlots regions open at once, this one goes without. slotOf stays -1,
                // so its later stretches neither use nor release a slot, and slotsForAll tells
                // users of the line.
                line.slotsForAll = false;
                continue;
            }
            *free = true;
            slotOf[order] = static_cast<int>(free - slotInUse.begin());
            line.slotCount = std::max(line.slotCount, slotOf[order] + 1);
            piece.opensSlot = true;
        }
        piece.slot = slotOf[order];
        if (piece.slot >= 0 && lastSegment[order] == static_cast<int>(segment)) {
            piece.closesSlot = true;
            // Released only after the last stretch has been given its slot, so the next stretch
            // may open it anew.
            slotInUse[static_cast<size_t>(piece.slot)] = false;
        }
    }
}

// Cells are numbered row by row: in a grid 5 wide, cell 12 is row 2, column 2.
std::pair<int, int> SolverPuzzle::getRegionFirstCell(int region) const {
    const int cell = regionFirstCells_[static_cast<size_t>(region)];
    return {cell / width_, cell % width_};
}

// A list of the wrong length is ignored and the present ids stay, which are the region numbers
// until they are replaced.
void SolverPuzzle::setRegionIds(std::vector<int> ids) {
    if (ids.size() == regionIds_.size()) {
        regionIds_ = std::move(ids);
    }
}

bool SolverPuzzle::hasRuns() const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [](const Line& line) { return line.clue.runs.has_value(); });
}

// Both counts start at zero rather than unset, so the runs can be added to directly. Adjacent
// painted stretches of different regions form one run: painted 2, painted 1, blank 3, painted 1
// gives 4 cells in 2 runs. Cells of no region end a run, and undecided regions count as blank.
LineClue SolverPuzzle::clueOf(int line, const std::vector<RegionState>& states) const {
    LineClue clue{0, 0};
    bool previousPainted = false;
    for (const LineSegment& segment : getLine(line).segments) {
        const bool painted = segment.region != kNoRegion &&
                             states[static_cast<size_t>(segment.region)] == RegionState::Painted;
        if (painted) {
            clue.count += segment.length;
            *clue.runs += previousPainted ? 0 : 1;
        }
        previousPainted = painted;
    }
    return clue;
}

// Works per region through regionCells, so a region with several stretches is added once with all
// its cells in the line. Blank regions and cells of no region go into neither number.
LineTally SolverPuzzle::tally(int line, const std::vector<RegionState>& states) const {
    const Line& counted = getLine(line);
    LineTally cells;
    for (size_t k = 0; k < counted.regions.size(); ++k) {
        const RegionState state = states[static_cast<size_t>(counted.regions[k])];
        if (state == RegionState::Painted) {
            cells.painted += counted.regionCells[k];
        } else if (state == RegionState::Undecided) {
            cells.undecided += counted.regionCells[k];
        }
    }
    return cells;
}
