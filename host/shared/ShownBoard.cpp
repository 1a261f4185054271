#include "host/shared/ShownBoard.h"

#include "engine/stage/Stage.h"
#include "generic/app/HostBridge.h"
#include "generic/model/VTGenModelPosition.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/app/RgnHostBridge.h"
#include "product/gui/VTRgnGuiBoard.h"

using engine::Point;
using engine::Stage;
using nlohmann::json;

namespace {

// A position is [row, column]; an empty array means there is none.
json positionOf(const VTGenModelPosition* position) {
    if (!position) {
        return json::array();
    }
    return json::array({position->getRow(), position->getCol()});
}

json cellsOf(VTGenModelBoard* model) {
    json cells = json::array();
    // The null test sits in the loop's condition, so without a model the result is an empty array
    // rather than null.
    for (int row = 0; model && row < model->getRowsCount(); ++row) {
        json line = json::array();
        for (int col = 0; col < model->getColsCount(); ++col) {
            line.push_back(model->getCellCurrent(model->getCellIndex(row, col)));
        }
        cells.push_back(std::move(line));
    }
    return cells;
}

// The hint's line as ["row"|"column", index from 0]; null when no hint is shown.
json hintLineOf(const VTRgnGuiBoard* shown) {
    const std::optional<LineId> line = shown ? shown->getHintLine() : std::nullopt;
    if (!line) {
        return nullptr;
    }
    return json::array({line->axis == LineAxis::Row ? "row" : "column", line->index});
}

// Null, not a number, stands for no hint, so a region with id 0 can still be told apart. Both
// branches are made json to give the conditional one type.
json hintRegionOf(const VTRgnGuiBoard* shown) {
    const std::optional<int> region = shown ? shown->getHintRegionId() : std::nullopt;
    return region ? json(*region) : json(nullptr);
}

}  // namespace

VTRgnGuiBoard* ShownBoard::board() {
    auto* shown = engine::as<VTRgnGuiBoard>(HostBridge::guiBoardSceneBoard());
    // A board that is not laid out yet counts as none, so callers do not read places that are
    // still to be set.
    return shown && shown->getIsLaidOut() ? shown : nullptr;
}

std::optional<Point> ShownBoard::windowPointOfCell(int row, int col) {
    VTRgnGuiBoard* shown = board();
    if (!shown) {
        return std::nullopt;
    }
    VTGenModelPosition* position = VTGenModelPosition::create(row, col);
    // A negative row or column addresses a clue beside the grid rather than a cell: (-1, 3) takes
    // the clue's centre, (0, 3) the cell's.
    const bool clue = row < 0 || col < 0;
    const Point local =
        clue ? shown->getHintCenterByPosition(position) : shown->getCellCenterByPosition(position);
    const Point world = shown->convertToWorldSpace(local);
    // Turns the stage's upward y into a window's downward one: in a window 600 high, a world y of
    // 150 becomes 450.
    return Point(world.x, Stage::getInstance().getWinSize().height - world.y);
}

json ShownBoard::state() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    // Model and board are tested separately: while a puzzle is loaded but its board is not laid
    // out, the cells are filled and the cursor is empty.
    VTGenModelBoard* model = puzzle ? puzzle->getBoard() : nullptr;
    VTRgnGuiBoard* shown = board();
    // The nested braces become a JSON object because every element is a pair that starts with a
    // string. Without a board, scale is 0, position is empty and congratulations is false; without
    // a puzzle, puzzleId is an empty string.
    return {{"puzzleId", puzzle ? puzzle->getPuzzleId()->getString() : ""},
            {"solved", HostBridge::nativeIsSolved()},
            {"cleared", HostBridge::nativeIsCleared()},
            {"errors", HostBridge::nativeGetErrorsCount()},
            {"hasUndo", HostBridge::nativeHasUndo()},
            {"hasRedo", HostBridge::nativeHasRedo()},
            {"playTime", HostBridge::nativeGetPlayTime()},
            {"cells", cellsOf(model)},
            {"selected", positionOf(model ? model->getSelectedCell() : nullptr)},
            {"cursor", positionOf(shown ? shown->getCursorPosition() : nullptr)},
            {"scale", shown ? shown->getScale() : 0},
            {"position",
             shown ? json::array({shown->getPositionX(), shown->getPositionY()}) : json::array()},
            {"rulersState", RgnHostBridge::nativeGetRulersState()},
            {"panesFreeze", RgnHostBridge::nativeGetPanesFreeze()},
            {"bottomInset", HostBridge::nativeGetBottomInset()},
            {"selectedColor", RgnHostBridge::nativeGetSelectedColor()},
            {"congratulations", shown && shown->isShowingCongratulations()},
            {"drawCalls", Stage::getInstance().getDrawCallCount()},
            {"hintRegion", hintRegionOf(shown)},
            {"hintLine", hintLineOf(shown)}};
}
