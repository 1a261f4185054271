// How hard a puzzle is for a person who solves it line by line: the hardest reasoning its
// easiest line-logic solution needs and the passes over the board that takes, as a level from 1
// ("Ultra easy") to 7 ("Very hard"), the difficulty names of the puzzle file. A puzzle that line
// logic cannot finish has no level.
#pragma once

#include <optional>
#include <vector>

#include "product/solver/SolverPuzzle.h"

struct Grade {
    // Line logic finishes the puzzle from an empty board.
    bool logical = false;
    // 1 to 7; kNotLogical when line logic cannot finish.
    int level = 0;
    int passes = 0;
    std::optional<StepReason> hardest;
    // When logical: the solution, the only one.
    std::vector<RegionState> solution;
};

class PuzzleGrade {
public:
    static constexpr int kNotLogical = 0;
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 7;

    static Grade grade(const SolverPuzzle& puzzle);
    // The level of a solution whose hardest step and passes are these.
    static int levelOf(std::optional<StepReason> hardest, int passes);
};
