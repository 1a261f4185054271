// Makes puzzle files from pictures: cuts a picture into regions of one to six (or the picture's
// limit of) adjacent cells of one colour, and writes the caf.xml text of the puzzle. The samples in
// puzzles/, the benchmarks and the fuzzers make their boards with it.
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
    // kMinRegionSize to maxRegionSize cells. Regions are numbered from 0 in reading order of
    // their first cell, their cells in reading order.
    static std::vector<PuzzleRegion> cutRegions(const Picture& picture, uint64_t seed,
                                                int maxRegionSize = kMaxRegionSize);
    // The same numbering and order for any cut: one region per distinct owner of the cells.
    static std::vector<PuzzleRegion> numberRegions(const Picture& picture,
                                                   const std::vector<int>& owners);

    // Why the description cannot be written, or "" when it can.
    static std::string check(const PuzzleDescription& description);
    // The caf.xml text (XML declaration, tab indentation) of a description that passes check(),
    // cut by its seed or into the regions given.
    static std::string writePuzzleFile(const PuzzleDescription& description);
    static std::string writePuzzleFile(const PuzzleDescription& description,
                                       const std::vector<PuzzleRegion>& regions);

    // A generated puzzle of any size: a random picture with `colors` palette colours.
    static PuzzleDescription randomPuzzle(int width, int height, int colors,
                                          const std::string& variant, uint64_t seed);
};
