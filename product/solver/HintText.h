// The English default text of a hint, such as "Row 4 needs 8 painted cells: this region must be
// painted". Rows and columns are numbered for people, from 1.
#pragma once

#include <string>

#include "product/solver/Hint.h"

class HintText {
public:
    static std::string english(const Hint& hint);

private:
    static std::string lineName(const LineId& line);
    static std::string clueText(const LineClue& clue, bool withRuns);
    static std::string wrongText(const Hint& hint);
};
