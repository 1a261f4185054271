// Line logic over the whole board: line steps repeated over every row, then every column, pass
// after pass, until a pass decides nothing. It starts from any board state (what the player has
// done so far) and can record each step: the line, its clue, the regions decided and why.
#pragma once

#include <optional>
#include <vector>

#include "product/solver/LineSolver.h"
#include "product/solver/SolverPuzzle.h"

struct LineStep {
    LineId line;
    LineClue clue;
    StepReason reason = StepReason::Settled;
    // In the order the regions appear along the line.
    std::vector<std::pair<int, RegionState>> decided;
};

struct LogicResult {
    // Every region decided.
    bool complete = false;
    // The line whose clue the board can no longer meet.
    std::optional<LineId> contradiction;
    // The passes that decided something.
    int passes = 0;
    // The hardest reasoning a step needed; nothing when no step was taken.
    std::optional<StepReason> hardest;
    std::vector<LineStep> steps;
};

class LineLogic {
public:
    struct Options {
        // Steps harder than this are not taken.
        StepReason hardest = StepReason::Runs;
        bool recordSteps = false;
        // Each line by its easiest reasoning first, as a person goes; otherwise by all of it at
        // once (the same fixed point, sooner: for the search).
        bool easiestFirst = true;
    };

    explicit LineLogic(const SolverPuzzle& puzzle) : puzzle_(puzzle), solver_(puzzle) {}

    // Every line to begin with.
    LogicResult run(std::vector<RegionState>& states, const Options& options);
    LogicResult run(std::vector<RegionState>& states) { return run(states, Options()); }
    // After one region changed on a board that was at a fixed point: its lines to begin with.
    LogicResult runAfterChange(std::vector<RegionState>& states, int region,
                               const Options& options);
    // After several regions changed on a board that was at a fixed point: their lines.
    LogicResult runAfterChanges(std::vector<RegionState>& states, const std::vector<int>& regions,
                                const Options& options);
    // The easiest step the board offers, first by line order among equals; nothing when no line
    // decides anything.
    std::optional<LineStep> nextStep(const std::vector<RegionState>& states);

private:
    LogicResult sweep(std::vector<RegionState>& states, const Options& options);
    static constexpr int kContradiction = -1;

    // Applies the line's steps until it decides nothing more: how many regions it decided, or
    // kContradiction.
    int exhaustLine(int line, std::vector<RegionState>& states, const Options& options,
                    LogicResult& result);
    LineStep stepOf(int line, const LineOutcome& outcome) const;

    const SolverPuzzle& puzzle_;
    LineSolver solver_;
    std::vector<uint8_t> dirty_;
};
