// Checks of a cut into regions shared by the generator's tests.
#pragma once

#include <vector>

#include "tools/puzzlegen/Picture.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

// Every cell in exactly one region; regions connected, of one colour, of at most `maxSize`
// cells, numbered 0, 1, ... in reading order of their first cell, with their cells in reading
// order.
void expectSoundCut(const Picture& picture, const std::vector<PuzzleRegion>& regions,
                    int maxSize = PuzzleGenerator::kMaxRegionSize);
