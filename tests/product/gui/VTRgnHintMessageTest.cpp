// The hint's words: the key and numbers of each kind of sentence, the host's format used when it
// takes the numbers, the English otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "product/gui/VTRgnHintMessage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using testing_support::InstalledRecordingHost;
using testing_support::LogCapture;

namespace {

// Fills only the fields of a line step; row, column and current keep the defaults of Hint. The
// index counts from 0, while the sentence counts lines from 1.
Hint lineStep(LineAxis axis, int index, LineClue clue, StepReason reason, RegionState value) {
    Hint hint;
    hint.kind = HintKind::LineStep;
    hint.line = LineId{axis, index};
    hint.clue = clue;
    hint.reason = reason;
    hint.value = value;
    return hint;
}

// The row and column count from 0. The pair of current and value picks the sentence: painted
// against blank, blank against painted, or painted twice for a wrong colour.
Hint wrongRegion(int row, int column, RegionState current, RegionState value) {
    Hint hint;
    hint.kind = HintKind::WrongRegion;
    hint.row = row;
    hint.column = column;
    hint.current = current;
    hint.value = value;
    return hint;
}

Hint solved() {
    Hint hint;
    hint.kind = HintKind::Solved;
    return hint;
}

}  // namespace

TEST(VTRgnHintMessage, EachKindOfSentenceHasItsKeyAndNumbers) {
    using S = RegionState;
    struct Case {
        Hint hint;
        std::string key;
        std::vector<int> numbers;
    };
    // Positions gain 1, so row 5, column 0 gives {6, 1}. A line step gives its line, then the
    // clue: {8, 2} on row 3 gives {4, 8} when Settled, as only Runs adds the second clue number. A
    // count of 1 changes the key to its singular, Cell for Cells and Run for Runs.
    const Case cases[] = {
        {Hint(), "HintNothingMessage", {}},
        {solved(), "HintSolvedMessage", {}},
        {wrongRegion(5, 0, S::Painted, S::Blank), "HintPaintedNotBlankMessage", {6, 1}},
        {wrongRegion(0, 3, S::Blank, S::Painted), "HintBlankNotPaintedMessage", {1, 4}},
        {wrongRegion(2, 2, S::Painted, S::Painted), "HintWrongColourMessage", {3, 3}},
        {lineStep(LineAxis::Row, 3, {8, 2}, StepReason::Settled, S::Painted),
         "HintRowCellsPaintedMessage",
         {4, 8}},
        {lineStep(LineAxis::Column, 0, {1, std::nullopt}, StepReason::CountSum, S::Blank),
         "HintColumnCellBlankMessage",
         {1, 1}},
        {lineStep(LineAxis::Row, 9, {5, 1}, StepReason::Runs, S::Blank),
         "HintRowCellsRunBlankMessage",
         {10, 5, 1}},
        {lineStep(LineAxis::Column, 1, {6, 3}, StepReason::Runs, S::Painted),
         "HintColumnCellsRunsPaintedMessage",
         {2, 6, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(VTRgnHintMessage::keyOf(c.hint), c.key);
        EXPECT_EQ(VTRgnHintMessage::numbersOf(c.hint), c.numbers);
    }
}

TEST(VTRgnHintMessage, TheHostsFormatIsUsedWhenItTakesTheNumbers) {
    InstalledRecordingHost installed;
    const Hint hint =
        lineStep(LineAxis::Row, 3, {8, std::nullopt}, StepReason::Settled, RegionState::Painted);
    const std::string english = "Row 4 needs 8 painted cells: this region must be painted";
    // A host without the key answers with the key itself.
    EXPECT_EQ(VTRgnHintMessage::text(hint), english);

    // The same hint now gives another sentence, so the format has to be looked up on each call and
    // not kept from the first.
    installed->localizedStrings["HintRowCellsPaintedMessage"] =
        "Zeile %d braucht %d bemalte Zellen: diese Region wird bemalt";
    EXPECT_EQ(VTRgnHintMessage::text(hint),
              "Zeile 4 braucht 8 bemalte Zellen: diese Region wird bemalt");

    LogCapture log;
    // A wrong type, one number too few and one too many. With printf-style formatting, a %s given
    // an int or a third %d without an argument is undefined behaviour, so each must fall back to
    // the English.
    for (const char* unfit : {"Zeile %d: %s", "Zeile %d", "Zeile %d, %d, %d"}) {
        SCOPED_TRACE(unfit);
        installed->localizedStrings["HintRowCellsPaintedMessage"] = unfit;
        EXPECT_EQ(VTRgnHintMessage::text(hint), english);
    }
    // Holds once any of the three formats has logged this; it does not count the messages.
    EXPECT_TRUE(log.contains("HintRowCellsPaintedMessage does not take its 2 numbers"));
}
