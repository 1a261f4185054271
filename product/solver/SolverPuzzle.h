// A region puzzle as the solver sees it: the grid, the region of each cell and the clue of every
// line, with no board model behind it, so that a board can as well be built by hand. Regions are
// numbered 0 to getRegionCount() - 1; the identifiers they have in the puzzle file are kept
// beside them. Lines are numbered rows first, then columns.
#pragma once

#include <string>
#include <vector>

#include "product/solver/SolverTypes.h"

class SolverPuzzle {
public:
    // Regions crossing one line in several stretches that the line logic follows at once;
    // further ones are taken stretch by stretch, which decides less but never wrongly.
    static constexpr int kMaxOpenSlots = 6;

    struct Line {
        LineId id;
        LineClue clue;
        std::vector<LineSegment> segments;
        // Each region crossing the line once, in the order it first appears, with its cells in
        // the line.
        std::vector<int> regions;
        std::vector<int> regionCells;
        int slotCount = 0;
        // Every region crossing the line more than once has a slot: the run paths follow each
        // such region's value along the whole line.
        bool slotsForAll = true;
    };

    SolverPuzzle() = default;
    // cellRegions: row by row, each cell's region index or kNoRegion. Nothing, and `error` set,
    // when the pieces do not fit together.
    static std::optional<SolverPuzzle> create(int width, int height, std::vector<int> cellRegions,
                                              std::vector<LineClue> rowClues,
                                              std::vector<LineClue> columnClues,
                                              std::string& error);
    // The clues the solution gives: each line's painted cells and, with runs, their runs.
    static std::optional<SolverPuzzle> withCluesOf(int width, int height,
                                                   std::vector<int> cellRegions,
                                                   const std::vector<RegionState>& solution,
                                                   bool withRuns, std::string& error);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getRegionCount() const { return static_cast<int>(regionCellCounts_.size()); }
    int getLineCount() const { return static_cast<int>(lines_.size()); }
    int getCellRegion(int row, int column) const { return cellRegions_[cellIndex(row, column)]; }
    const Line& getLine(int line) const { return lines_[static_cast<size_t>(line)]; }
    int lineIndex(const LineId& id) const {
        return id.axis == LineAxis::Row ? id.index : height_ + id.index;
    }
    // The lines a region crosses, in line order.
    const std::vector<int>& getRegionLines(int region) const {
        return regionLines_[static_cast<size_t>(region)];
    }
    int getRegionCellCount(int region) const {
        return regionCellCounts_[static_cast<size_t>(region)];
    }
    // The region's first cell in reading order, as (row, column).
    std::pair<int, int> getRegionFirstCell(int region) const;
    // The identifier of the region in the puzzle file; its index unless set.
    int getRegionId(int region) const { return regionIds_[static_cast<size_t>(region)]; }
    void setRegionIds(std::vector<int> ids);
    bool hasRuns() const;

    // The clue a line has when its regions take the states: every region decided.
    LineClue clueOf(int line, const std::vector<RegionState>& states) const;
    LineTally tally(int line, const std::vector<RegionState>& states) const;

private:
    size_t cellIndex(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column);
    }
    void buildLines(std::vector<LineClue> rowClues, std::vector<LineClue> columnClues);
    Line buildLine(LineId id, LineClue clue) const;
    static void assignSlots(Line& line);

    int width_ = 0;
    int height_ = 0;
    std::vector<int> cellRegions_;
    std::vector<Line> lines_;
    std::vector<std::vector<int>> regionLines_;
    std::vector<int> regionCellCounts_;
    std::vector<int> regionFirstCells_;
    std::vector<int> regionIds_;
};
