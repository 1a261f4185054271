// The values the solver reasons with: the state of a region, the clue of a line, a line's name
// and the stretches of one region that a line crosses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The region index of a cell that belongs to no region: it is never painted.
constexpr int kNoRegion = -1;

// A region is painted or blank as a whole; the values match the board's cell values for
// undecided and blank, and any colour counts as painted.
enum class RegionState : int8_t { Undecided = -1, Blank = 0, Painted = 1 };

// The state a board's cell value stands for: -1 undecided, 0 blank, a colour painted.
constexpr RegionState stateOfValue(int value) {
    if (value < 0) {
        return RegionState::Undecided;
    }
    return value == 0 ? RegionState::Blank : RegionState::Painted;
}

// How many cells of a line are painted and, in variant 1, in how many runs.
struct LineClue {
    int count = 0;
    std::optional<int> runs;

    bool operator==(const LineClue& other) const {
        return count == other.count && runs == other.runs;
    }
};

enum class LineAxis : int8_t { Row, Column };

// A row or a column, numbered from 0.
struct LineId {
    LineAxis axis = LineAxis::Row;
    int index = 0;

    bool operator==(const LineId& other) const {
        return axis == other.axis && index == other.index;
    }
};

// Adjacent cells of one region along a line; a region may cross a line in several stretches.
struct LineSegment {
    // The region's index, or kNoRegion.
    int region = 0;
    int length = 0;
    // The region's place among the regions of the line; -1 for kNoRegion.
    int order = -1;
    // A region crossing the line more than once keeps its value in a slot from its first
    // stretch to its last; -1 when it crosses once (or too many regions are open at once).
    int slot = -1;
    bool opensSlot = false;
    bool closesSlot = false;
};

// The painted and the undecided cells of a line as the board stands.
struct LineTally {
    int painted = 0;
    int undecided = 0;
};

// What a line step needed, easiest first. A person sees the first kind at a glance and needs
// the runs only for the last.
enum class StepReason : int8_t {
    // The count is met already, or needs every undecided cell: all of them take one value.
    Settled = 1,
    // One region alone would overshoot the count, or the rest falls short without it.
    RegionSize = 2,
    // The sizes of the undecided regions can make up the count only with (or without) it.
    CountSum = 3,
    // Only the run count tells.
    Runs = 4,
};
