// Reads the text files the sample pictures are drawn in:
//
//   # a comment line
//   name Little heart          the puzzle's name (the rest of the line)
//   variant 0                  0, 1 or any (the fair-puzzle maker chooses)
//   regions 6                  the largest region, in cells (1: a region per cell)
//                              also: family, model, serial, difficulty, created, seed
//   palette f4f1ea d8344a      0xRRGGBB per palette id, the background first
//   rows                       then one line of palette indices (digits) per picture row
//   01100110
#pragma once

#include <optional>
#include <string>

#include "tools/puzzlegen/PuzzleDescription.h"

class PictureFile {
public:
    // Nothing, and `error` saying which line is wrong, when the text is not a picture file.
    static std::optional<PuzzleDescription> parse(const std::string& text, std::string& error);
    static std::optional<PuzzleDescription> load(const std::string& path, std::string& error);
};
