// The words of a hint for the host's toast, in the host's language: each kind of sentence has a
// key among the host's localized strings, a format whose integer conversions take the sentence's
// numbers in order (checked by SafeIntegerFormat). A host without the key, or with a format that
// does not fit the numbers, gets HintText's English.
//
// The keys:
//   HintNothingMessage                    (no numbers)
//   HintSolvedMessage                     (no numbers)
//   HintWrongColourMessage                row, column of the region's first cell (from 1)
//   HintPaintedNotBlankMessage            row, column
//   HintBlankNotPaintedMessage            row, column
//   Hint<Line><Cells><Value>Message       line, count
//   Hint<Line><Cells><Runs><Value>Message line, count, runs
// where <Line> is Row or Column, <Cells> Cell (a count of 1) or Cells, <Runs> Run (1) or Runs and
// <Value> Painted or Blank: for example HintRowCellsPaintedMessage, whose English is "Row %d needs
// %d painted cells: this region must be painted".
#pragma once

#include <string>
#include <vector>

#include "product/solver/Hint.h"

class VTRgnHintMessage {
public:
    VTRgnHintMessage() = delete;

    // The hint's key and its numbers, in the order the format takes them.
    static std::string keyOf(const Hint& hint);
    static std::vector<int> numbersOf(const Hint& hint);
    // The host's sentence for the hint, or the English one.
    static std::string text(const Hint& hint);

private:
    static std::string lineStepKey(const Hint& hint);
    static std::string wrongRegionKey(const Hint& hint);
    // A line step counts the runs when the runs decided it.
    static bool countsRuns(const Hint& hint);
};
