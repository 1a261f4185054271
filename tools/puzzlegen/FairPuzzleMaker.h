// Makes only fair puzzles: from a picture of one colour on its background, a cut into regions
// whose clues leave exactly one solution that line logic reaches. It starts from the seed's
// cut and merges regions until line logic decides every one: a merge only ever takes solutions
// away, so what line logic had found stays true, and each merge is chosen as the one after
// which line logic decides the most. A picture whose puzzle stays undecided somewhere however
// its regions are merged cannot give a fair puzzle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "product/solver/PuzzleGrade.h"
#include "tools/puzzlegen/PuzzleDescription.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

struct FairPuzzle {
    std::vector<PuzzleRegion> regions;
    // "0" or "1": the picture's, or the one chosen for "any".
    std::string variant;
    Grade grade;
    int merges = 0;
};

class FairPuzzleMaker {
public:
    // A merge may make a region this large, whatever the largest region of the cut.
    static constexpr int kMaxMergedRegionSize = 12;

    // The fair puzzle of the description's picture, or nothing and `error` saying why.
    static std::optional<FairPuzzle> make(const PuzzleDescription& description, std::string& error);
    // The description with the fair puzzle's variant and grade as its difficulty.
    static PuzzleDescription describe(PuzzleDescription description, const FairPuzzle& fair);

private:
    static std::optional<FairPuzzle> makeWithVariant(const PuzzleDescription& description,
                                                     const std::string& variant,
                                                     std::string& error);
};
