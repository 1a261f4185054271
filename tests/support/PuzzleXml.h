// Puzzle files for tests: a description of the board and its regions written out as caf.xml text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RegionSpec {
    int id;
    int color;
    // (column, row) pairs.
    std::vector<std::pair<int, int>> cells;
};

struct PuzzleSpec {
    std::string family = "RGN";
    std::string variant = "0";
    std::string serial = "0001";
    std::string name = "Test";
    int difficulty = 3;
    int width = 2;
    int height = 2;
    std::vector<int> palette = {0xFFFFFF, 0x000000};
    std::vector<RegionSpec> regions;

    std::string puzzleId() const { return family + variant + serial; }
};

std::string makePuzzleXml(const PuzzleSpec& spec);
// The text with the first occurrence of a piece replaced, to damage a file on purpose.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to);

// Where the system keeps a puzzle's files under a writable folder (ending with '/') of the family
// "tessera".
std::string puzzleFolderIn(const std::string& writablePath, const std::string& puzzleId);

// A fixed day in 2027 for the fixtures' virtual clocks, so that time stamps repeat.
constexpr double kFixtureClockStart = 1800000000;

// A board given as rows of solution colours ('0' to '9'), each cell its own region with the id
// of its index.
PuzzleSpec puzzleOfSingleCells(const std::vector<std::string>& rows);

}  // namespace testing_support
