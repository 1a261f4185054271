// Everything a puzzle file is made from: the identification, the name and difficulty, the
// palette, the picture (the solution) and the seed that cuts it into regions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/puzzlegen/Picture.h"

struct PuzzleDescription {
    static constexpr const char* kAnyVariant = "any";

    std::string family = "RGN";
    // "0": one clue per line (painted cells); "1": two (painted cells and runs); "any": the
    // fair-puzzle maker chooses.
    std::string variant = "0";
    std::string model = "0";
    std::string serial = "0001";
    std::string name;
    int difficulty = 1;
    std::string creationDate;
    // 0xRRGGBB per palette id; id 0 is the background.
    std::vector<uint32_t> palette;
    Picture picture;
    uint64_t seed = 1;
    // The largest region the cut makes (1: a region per cell).
    int maxRegionSize = 6;
};
