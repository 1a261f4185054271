// The next hint for a board as it stands: a region that is wrong, or the next step of line
// logic, or nothing to say. Structured, so that a host can phrase it in its own language;
// HintText gives the English default.
#pragma once

#include <optional>

#include "product/solver/SolverTypes.h"

enum class HintKind : int8_t {
    // A painted or blank region differs from the solution.
    WrongRegion,
    // A line decides a region.
    LineStep,
    // Line logic has nothing to add.
    Nothing,
    // Every region is decided and none is wrong: the board is the solution.
    Solved,
};

struct Hint {
    HintKind kind = HintKind::Nothing;
    // The region the hint is about: its index, its identifier in the puzzle file, and the cell to
    // show it by (row, column from 0): its first cell, on the line for a line step.
    int region = -1;
    int regionId = -1;
    int row = -1;
    int column = -1;
    // LineStep: the line, its clue and why.
    std::optional<LineId> line;
    LineClue clue;
    StepReason reason = StepReason::Settled;
    // LineStep: what the region must be. WrongRegion: what it is and what it should be (both
    // painted for a region painted in the wrong colour).
    RegionState value = RegionState::Undecided;
    RegionState current = RegionState::Undecided;
};

// Whether the hint is about a region, to show and move to.
inline bool isAboutRegion(const Hint& hint) {
    return hint.kind == HintKind::WrongRegion || hint.kind == HintKind::LineStep;
}
