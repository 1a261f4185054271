// Makes puzzle files from pictures: cuts a picture into regions of one to six adjacent cells of
// one colour, and writes the caf.xml text of the puzzle. The samples in puzzles/, the
// benchmarks and the fuzzers make their boards with it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/puzzlegen/Picture.h"
#include "tools/puzzlegen/PuzzleDescription.h"

struct PuzzleRegion {
    int id = 0;
    int color = 0;
    // (column, row), in reading order.
    std::vector<std::pair<int, int>> cells;
};

class PuzzleGenerator {
public:
    static constexpr int kMinRegionSize = 1;
    static constexpr int kMaxRegionSize = 6;

    // Every cell in exactly one region; each region 4-connected, of one colour, of
    // kMinRegionSize to kMaxRegionSize cells. Regions are numbered from 0 in reading order of
    // their first cell.
    static std::vector<PuzzleRegion> cutRegions(const Picture& picture, uint64_t seed);

    // Why the description cannot be written, or "" when it can.
    static std::string check(const PuzzleDescription& description);
    // The caf.xml text (XML declaration, tab indentation) of a description that passes check().
    static std::string writePuzzleFile(const PuzzleDescription& description);

    // A generated puzzle of any size: a random picture with `colors` palette colours.
    static PuzzleDescription randomPuzzle(int width, int height, int colors,
                                          const std::string& variant, uint64_t seed);
};
