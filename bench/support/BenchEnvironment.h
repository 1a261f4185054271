// The host around a benchmarked puzzle: a scratch data folder, the desktop host, the region
// factory, the assets and a virtual clock; generated puzzles are put where the host puts puzzle
// files.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/model/VTRgnModelBoard.h"
#include "tools/puzzlegen/PuzzleDescription.h"

class BenchEnvironment {
public:
    BenchEnvironment();
    ~BenchEnvironment();
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

    // Variants of the puzzle file: one clue per line, or two (painted cells and runs).
    static constexpr const char* kOneClue = "0";
    static constexpr const char* kTwoClues = "1";

    // A generated square puzzle of the side (4 colours, seeded), installed; its caf.xml path.
    std::string installGenerated(int side, const std::string& variant = kOneClue);
    // Any puzzle, put where the host puts its file; its caf.xml path.
    std::string install(const PuzzleDescription& description);
    // The identifier the host names the generated puzzle by.
    static std::string puzzleIdFor(int side, const std::string& variant = kOneClue);
    static std::string puzzleIdOf(const PuzzleDescription& description);
    VTGenPuzzle* load(int side, const std::string& variant = kOneClue) const;
    VTGenPuzzle* load(const std::string& puzzleId) const;
    // What every load of the file costs at least: reading it and building its XML tree.
    static bool parsePuzzleFile(const std::string& path);
    // A tap's work in the model: one history group around the paint of the cell's region.
    static void paintInGroup(VTRgnModelBoard* board, int cell, int value);
    VTRgnModelBoard* board() const;
    engine::VirtualClock& clock() { return clock_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
    engine::VirtualClock clock_;
};
