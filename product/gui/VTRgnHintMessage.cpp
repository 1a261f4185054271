/*
 * Turns a hint into a sentence by building a string key from its kind and contents, looking the
 * key up among the host's translations and putting the hint's numbers into the format found. keyOf
 * and numbersOf switch over the same kinds and both ask countsRuns, so the key's wording and the
 * list of numbers agree; a change to one needs the matching change in the other. text joins the
 * two and falls back on HintText::english.
 */
#include "product/gui/VTRgnHintMessage.h"

#include "engine/core/Log.h"
#include "generic/puzzle/SafeIntegerFormat.h"
#include "generic/puzzle/VTAppUtils.h"
#include "product/solver/HintText.h"

namespace {

constexpr const char* kKeyPrefix = "Hint";
constexpr const char* kKeySuffix = "Message";

// The word for a number of things: one, or several (or none).
const char* numbered(int number, const char* one, const char* many) {
    return number == 1 ? one : many;
}

// Any state other than Painted is worded as Blank.
const char* valueWord(RegionState value) {
    return value == RegionState::Painted ? "Painted" : "Blank";
}

}  // namespace

// The has_value test also guards the callers, which dereference the runs without a check of their
// own.
bool VTRgnHintMessage::countsRuns(const Hint& hint) {
    return hint.reason == StepReason::Runs && hint.clue.runs.has_value();
}

std::string VTRgnHintMessage::keyOf(const Hint& hint) {
    switch (hint.kind) {
        case HintKind::WrongRegion:
            return wrongRegionKey(hint);
        case HintKind::LineStep:
            return lineStepKey(hint);
        case HintKind::Solved:
            return std::string(kKeyPrefix) + "Solved" + kKeySuffix;
        case HintKind::Nothing:
            break;
    }
    return std::string(kKeyPrefix) + "Nothing" + kKeySuffix;
}

// Equal states mean that the region is wrong only in its colour. A region now Painted that should
// be Blank gives HintPaintedNotBlankMessage.
std::string VTRgnHintMessage::wrongRegionKey(const Hint& hint) {
    std::string kind = "WrongColour";
    if (hint.current != hint.value) {
        kind = std::string(valueWord(hint.current)) + "Not" + valueWord(hint.value);
    }
    return kKeyPrefix + kind + kKeySuffix;
}

// A column with a count of 3, decided by its 1 run, and the value Blank give
// HintColumnCellsRunBlankMessage. A hint without a line is worded as a row.
std::string VTRgnHintMessage::lineStepKey(const Hint& hint) {
    std::string key = kKeyPrefix;
    key += hint.line && hint.line->axis == LineAxis::Column ? "Column" : "Row";
    key += numbered(hint.clue.count, "Cell", "Cells");
    if (countsRuns(hint)) {
        key += numbered(*hint.clue.runs, "Run", "Runs");
    }
    return key + valueWord(hint.value) + kKeySuffix;
}

std::vector<int> VTRgnHintMessage::numbersOf(const Hint& hint) {
    switch (hint.kind) {
        case HintKind::WrongRegion:
            // Indices count from 0, the sentences from 1.
            return {hint.row + 1, hint.column + 1};
        case HintKind::LineStep: {
            std::vector<int> numbers = {hint.line ? hint.line->index + 1 : 0, hint.clue.count};
            if (countsRuns(hint)) {
                numbers.push_back(*hint.clue.runs);
            }
            return numbers;
        }
        case HintKind::Solved:
        case HintKind::Nothing:
            break;
    }
    return {};
}

std::string VTRgnHintMessage::text(const Hint& hint) {
    const std::string key = keyOf(hint);
    const std::optional<std::string> format = VTAppUtils::getTranslation(key);
    if (!format) {
        return HintText::english(hint);
    }
    if (std::optional<std::string> sentence = SafeIntegerFormat::format(*format, numbersOf(hint))) {
        return *sentence;
    }
    engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                "VTRgnHintMessage: the host's text for %s does not take its %zu numbers; the "
                "English text is used",
                key.c_str(), numbersOf(hint).size());
    return HintText::english(hint);
}
