/*
 * Turns a hint's fields into one English sentence chosen by its kind. Stored rows and columns
 * start at 0, so 1 is added wherever one is printed.
 */
#include "product/solver/HintText.h"

namespace {

std::string counted(int number, const char* one, const char* many) {
    return std::to_string(number) + " " + (number == 1 ? one : many);
}

// Whatever is not Painted reads as blank, so an Undecided state must not be passed.
const char* stateName(RegionState state) {
    return state == RegionState::Painted ? "painted" : "blank";
}

}  // namespace

std::string HintText::english(const Hint& hint) {
    switch (hint.kind) {
        case HintKind::WrongRegion:
            return wrongText(hint);
        case HintKind::LineStep:
            // A LineStep hint must carry its line, which is dereferenced here. The run clue is
            // named only when the reasoning used it.
            return lineName(*hint.line) + " needs " +
                   clueText(hint.clue, hint.reason == StepReason::Runs) + ": this region must be " +
                   stateName(hint.value);
        case HintKind::Solved:
            return "Every region is decided: the puzzle is solved";
        case HintKind::Nothing:
            break;
    }
    return "No row or column can decide another region";
}

std::string HintText::lineName(const LineId& line) {
    return (line.axis == LineAxis::Row ? "Row " : "Column ") + std::to_string(line.index + 1);
}

std::string HintText::clueText(const LineClue& clue, bool withRuns) {
    std::string text = counted(clue.count, "painted cell", "painted cells");
    if (withRuns && clue.runs) {
        text += " in " + counted(*clue.runs, "run", "runs");
    }
    return text;
}

std::string HintText::wrongText(const Hint& hint) {
    const std::string where =
        "Row " + std::to_string(hint.row + 1) + ", column " + std::to_string(hint.column + 1);
    // Equal states on a wrong region mean that both are painted and only the colour differs;
    // naming the states would then say nothing.
    if (hint.current == hint.value) {
        return where + ": this region has the wrong colour";
    }
    return where + ": this region is " + stateName(hint.current) + " but should be " +
           stateName(hint.value);
}
