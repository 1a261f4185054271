// The difficulty scale of the puzzle header: its bounds and the English name of each level.
#pragma once

#include "engine/base/ObjectArray.h"

class VTGenFormatDifficulty {
public:
    VTGenFormatDifficulty() = delete;

    static int getMinValue();
    static int getMaxValue();
    // Eight strings, index 0 for "not available" and 1 to 7 for the levels; built once and kept
    // for the life of the process.
    static engine::ObjectArray* getNames();
};
