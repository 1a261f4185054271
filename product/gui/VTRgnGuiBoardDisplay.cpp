// The region board's picture of the model: cell tints and blank dots, the clue numbers, the
// completed-line markers with their correctness colours, the automatic blank marks of filled
// lines, the check's error crosses, the host's actions (the hint among them) and the solved
// animation that ends in the congratulations overlay.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/base/BoolObject.h"
#include "engine/base/FormatString.h"
#include "engine/base/IntegerObject.h"
#include "engine/core/CallbackStep.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/scene/FadeOutAnimation.h"
#include "engine/scene/MoveByAnimation.h"
#include "engine/scene/ParallelAnimation.h"
#include "engine/stage/Stage.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTDirector.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/gui/VTRgnErrorNode.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "product/gui/VTRgnHintMessage.h"
#include "product/solver/ModelBoardAdapter.h"

using engine::ImageBatch;
using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::RefPtr;
using engine::SceneNode;
using engine::Size;

namespace {

constexpr engine::Color3B kMarkerGrey(132, 132, 132);
constexpr engine::Color3B kMarkerCorrect(0, 170, 0);
constexpr engine::Color3B kMarkerWrong(255, 0, 0);
constexpr const char* kClueFont = "fonts/Arial Narrow Bold.ttf";
// The clue's box is wider than its cell while the font is smaller than it: with a cell of 44 and
// scale 1, the box is 48.4 and the font size 40.
constexpr float kClueBoxRatio = 1.1f;
// Serves both as the sprite's anchor point and as its horizontal offset inside the cell, so the
// two must change together or the number drifts sideways.
constexpr float kClueAnchor = 0.45f;
constexpr float kClueRise = 0.6f;
constexpr float kSolvedAnimationSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// A null object, or one that is not an IntegerObject, fails the cast and gives the fallback, so
// callers need no check of their own.
int valueOf(const engine::RefObject* object, int fallback) {
    const auto* number = dynamic_cast<const engine::IntegerObject*>(object);
    return number ? number->getValue() : fallback;
}

// The model keeps these counts of every line: no cell is read.
int cellsWithValueOf(const VTRgnModelBoard* model, int line, bool isRow, int value) {
    return isRow ? model->getCellsWithValueInRow(line, value)
                 : model->getCellsWithValueInCol(line, value);
}

int differingCellsOf(const VTRgnModelBoard* model, int line, bool isRow) {
    return isRow ? model->getDifferingCellsInRow(line) : model->getDifferingCellsInCol(line);
}

}  // namespace

VTGenModelUpdateNotification* VTRgnGuiBoard::modelNotification(engine::RefObject* object) const {
    return engine::as<VTGenModelUpdateNotification>(object);
}

// A cell without a region gives nullopt, which callers must keep apart from a real id; comparing
// two regions needs both to be present.
std::optional<int> VTRgnGuiBoard::regionIdOf(int cellIndex) const {
    const engine::IntegerObject* region = rgnBoard()->getRegionForCellIndex(cellIndex);
    return region ? std::optional<int>(region->getValue()) : std::nullopt;
}

// Cells and clues.

void VTRgnGuiBoard::updateCell(int cellIndex) {
    const int value = rgnBoard()->getCellCurrent(cellIndex);
    // Each layer is tested on its own, so a board that has only one of them still refreshes it.
    if (cellFills_) {
        cellFills_->setCellColor(cellIndex, colorForValue(value));
    }
    if (blankMarks_) {
        blankMarks_->setCellMarked(cellIndex, value == VTRgnModelBoard::kBlank);
    }
}

void VTRgnGuiBoard::updateAllCells() {
    const VTRgnModelBoard* model = rgnBoard();
    if (cellFills_) {
        cellFills_->setCellColors(
            [&](int index) { return colorForValue(model->getCellCurrent(index)); });
    }
    if (blankMarks_) {
        blankMarks_->setMarkedCells(
            [&](int index) { return model->getCellCurrent(index) == VTRgnModelBoard::kBlank; });
    }
}

// Only turns the sprite on; the number itself is fixed when buildHintsWithScale creates the
// sprite. A clue whose sprite does not exist is passed over.
void VTRgnGuiBoard::updateHintCell(int hintIndex) {
    if (ImageNode* sprite = getHintSprite(hintIndex)) {
        sprite->setVisible(true);
    }
}

// One strip texture per scale with a slot for each number 0 .. the largest clue, shared by every
// clue sprite; only the numbers some clue shows are drawn (a large board's clues take few of them).
void VTRgnGuiBoard::buildHintsWithScale(float scale) {
    // Needs the board node and both panes. The texture is taken from the cache or drawn, new
    // batches are filled with one sprite per clue, and then they replace the old ones. Returning
    // early leaves the old batches and hintsScale_ as they were.
    if (!boardNode_) {
        return;
    }
    VTRgnModelBoard* model = rgnBoard();
    const float cs = cellSize();
    const float side = cs * kClueBoxRatio * scale;
    const Size box(side, side);
    // Slot 0 is for the number zero, hence the extra one: a largest clue of 15 needs 16 slots.
    const int slots = model->getMaxHintsLength() + 1;
    // The cache key keeps three decimals, so scale 1.5 is stored as "1.500" and scales that agree
    // to that precision share one texture.
    const std::string key = engine::formatString("%.3f", scale);
    auto* texture = engine::as<engine::Texture>(hintTextures_->objectForKey(key));
    if (!texture) {
        std::vector<bool> shown(static_cast<size_t>(slots), false);
        for (int h = 0; h < model->getHintsCount(); ++h) {
            const int value = model->hintValue(h);
            // The range test keeps the index inside the vector; a value outside the slots marks
            // nothing to draw.
            if (value >= 0 && value < slots) {
                shown[static_cast<size_t>(value)] = true;
            }
        }
        texture = VTGenGuiUtils::textureForValuesRange(0, slots, box, kClueFont,
                                                       scale * cs / kClueBoxRatio, nullptr, &shown);
        if (!texture) {
            engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                        "VTRgnGuiBoard: no clue texture at scale %.3f; clues not shown", scale);
            return;
        }
        hintTextures_->setObject(texture, key);
    }
    const auto hints = static_cast<size_t>(model->getHintsCount());
    // The old batches are looked up before the new ones are added under the same tag, and held by
    // reference so they stay valid through the swap below.
    RefPtr<SceneNode> oldLeft(leftPaneNode_->getChildByTag(kHintBatchTag));
    RefPtr<SceneNode> oldTop(topPaneNode_->getChildByTag(kHintBatchTag));
    RefPtr<ImageBatch> left(ImageBatch::create(texture, hints));
    RefPtr<ImageBatch> top(ImageBatch::create(texture, hints));
    const float ps = paneSpacing();
    for (int h = 0; h < model->getHintsCount(); ++h) {
        VTGenModelPosition* position = model->hintPosition(h);
        const bool inTopPane = position->getRow() < 0;
        const float col = static_cast<float>(position->getCol());
        // Rows count downwards while y grows upwards, so a cell's bottom edge is at minus (row +
        // 1) cells. In the top pane, row -1 gives 0 and sits directly above the pane spacing; in
        // the left pane, row 0 gives 1 and its bottom edge is at -cs.
        const float rowBelow = static_cast<float>(position->getRow() + 1);
        const Point at =
            inTopPane ? Point(col * cs + kClueAnchor * cs, ps - cs * rowBelow + kClueRise * cs)
                      : Point(col * cs - ps + kClueAnchor * cs, -rowBelow * cs + kClueRise * cs);
        ImageNode* sprite = ImageNode::create(
            texture, VTGenGuiUtils::getValuesSlotRect(slots, box, model->hintValue(h)));
        sprite->setAnchorPoint(Point(kClueAnchor, kClueAnchor));
        sprite->setColor(engine::Color3B::black());
        // The texture was drawn scale times larger, so shrinking by the inverse keeps the clue the
        // same size on the board and changes only its sharpness. At scale 2 a box of 96.8 shows as
        // 48.4.
        sprite->setScale(1 / scale);
        sprite->setPosition(at);
        (inTopPane ? top : left)->addChild(sprite);
        hintSprites_[static_cast<size_t>(h)].reset(sprite);
        updateHintCell(h);
    }
    const std::pair<VTRgnGuiBoardDrawNode*, std::pair<SceneNode*, ImageBatch*>> panes[] = {
        {leftPaneNode_.get(), {oldLeft.get(), left.get()}},
        {topPaneNode_.get(), {oldTop.get(), top.get()}}};
    // The replacement takes over the old batch's position, visibility and z-order, so a rebuild in
    // the middle of a zoom or with hidden clues does not show. On the first build there is no old
    // batch and the order is -5. The old one is removed by pointer because both carry the same tag
    // at that moment.
    for (const auto& [pane, batches] : panes) {
        const auto& [old, replacement] = batches;
        if (old) {
            replacement->setPosition(old->getPosition());
            replacement->setVisible(old->isVisible());
        }
        pane->addChild(replacement, old ? old->getZOrder() : -5, kHintBatchTag);
        if (old) {
            pane->removeChild(old);
        }
    }
    hintsScale_ = scale;
}

// Completed lines.

std::vector<int> VTRgnGuiBoard::cellsOfLine(int line, bool isRow) const {
    // The indexes come in order along the line, left to right for a row and top to bottom for a
    // column.
    VTRgnModelBoard* model = rgnBoard();
    const int length = isRow ? colsCount() : rowsCount();
    std::vector<int> cells;
    cells.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        cells.push_back(isRow ? model->getCellIndex(line, i) : model->getCellIndex(i, line));
    }
    return cells;
}

// The answers that hold before the cells are looked at: none outside the board, none while a
// line drag carries the undecided value, and a solved board (not being replayed) is complete.
bool VTRgnGuiBoard::completionGuards(int line, bool isRow, bool* answer) const {
    // Returns true when *answer has been decided and the caller must stop there; on false *answer
    // is untouched and the caller has to ask the model's counts.
    VTRgnModelBoard* model = rgnBoard();
    if (line < 0 || line >= (isRow ? rowsCount() : colsCount()) ||
        (isGestureInProgress_ && dragColor_ == VTRgnModelBoard::kUndecided)) {
        *answer = false;
        return true;
    }
    // During an undo, redo or group update the solved flag does not settle the answer, and the
    // line's own counts are used instead.
    if (model->getIsSolved() && !model->getIsInUndoUpdate() && !model->getIsInRedoUpdate() &&
        !model->getIsInGroupUpdate()) {
        *answer = true;
        return true;
    }
    return false;
}

// Complete means that no undecided cell is left, whether or not the values are right: a row of ten
// with seven painted and three blank-marked cells is complete even if two of them are wrong.
bool VTRgnGuiBoard::isLineComplete(int line, bool isRow) const {
    bool answer = false;
    if (completionGuards(line, isRow, &answer)) {
        return answer;
    }
    return cellsWithValueOf(rgnBoard(), line, isRow, VTRgnModelBoard::kUndecided) == 0;
}

bool VTRgnGuiBoard::isLineCorrect(int line, bool isRow) const {
    bool answer = false;
    if (completionGuards(line, isRow, &answer)) {
        return answer;
    }
    return differingCellsOf(rgnBoard(), line, isRow) == 0;
}

bool VTRgnGuiBoard::isRowComplete(int row) const {
    return isLineComplete(row, true);
}
bool VTRgnGuiBoard::isColComplete(int col) const {
    return isLineComplete(col, false);
}
bool VTRgnGuiBoard::isRowCorrect(int row) const {
    return isLineCorrect(row, true);
}
bool VTRgnGuiBoard::isColCorrect(int col) const {
    return isLineCorrect(col, false);
}

// Completeness decides only whether the marker is seen, correctness only its colour. With
// useErrors off the marker is grey either way, so it does not give away that a full line is wrong.
void VTRgnGuiBoard::updateMarker(VTRgnCompletedLineNode* marker, bool complete, bool correct,
                                 bool useErrors) {
    marker->setVisible(complete);
    marker->setColor(!useErrors ? kMarkerGrey : correct ? kMarkerCorrect : kMarkerWrong);
}

void VTRgnGuiBoard::updateCompletedRow(int row) {
    updateCompletedRow(row, showErrors_);
}
void VTRgnGuiBoard::updateCompletedCol(int col) {
    updateCompletedCol(col, showErrors_);
}

// The explicit flag lets onCellChanged hold back the colours for the moment, while the
// one-argument form follows the showErrors_ setting.
void VTRgnGuiBoard::updateCompletedRow(int row, bool useErrors) {
    if (VTRgnCompletedLineNode* marker = getCompletedRowMarker(row)) {
        updateMarker(marker, isRowComplete(row), isRowCorrect(row), useErrors);
    }
}

void VTRgnGuiBoard::updateCompletedCol(int col, bool useErrors) {
    if (VTRgnCompletedLineNode* marker = getCompletedColMarker(col)) {
        updateMarker(marker, isColComplete(col), isColCorrect(col), useErrors);
    }
}

// The markers sit beyond the clues' outer edge: triangles pointing at their line.
void VTRgnGuiBoard::createCompletedLineMarkers() {
    const float cs = cellSize();
    // Half a cell beyond the clues, the width of a row marker, so its inner side touches the clue
    // edge. With cell 40, clue extent 120 and spacing 10, markers run from -150 to -130. Column
    // markers start at +130 and grow upwards, so they need no such shift.
    const float outer = -cluesExtent() - paneSpacing() - cs / 2;
    SceneNode* rows = leftPaneNode_->getChildByTag(kRowMarkersTag);
    SceneNode* cols = topPaneNode_->getChildByTag(kColMarkersTag);
    // The holders are emptied first, so calling this again replaces the markers instead of
    // stacking a second set on them.
    rows->removeAllChildren();
    cols->removeAllChildren();
    for (int r = 0; r < rowsCount(); ++r) {
        VTRgnCompletedLineNode* marker =
            VTRgnCompletedLineNode::create(Rect(0, -cs / 2, cs / 2, cs), kMarkerGrey, true);
        marker->setAnchorPoint(Point::zero());
        marker->setPosition(Point(outer, -(static_cast<float>(r) + 0.5f) * cs));
        rows->addChild(marker, 0);
        completedRowMarkers_[static_cast<size_t>(r)].reset(marker);
        // The marker is created grey; this call gives it the visibility and colour of the present
        // position, so markers rebuilt in mid-game are right at once.
        updateCompletedRow(r);
    }
    for (int c = 0; c < colsCount(); ++c) {
        VTRgnCompletedLineNode* marker =
            VTRgnCompletedLineNode::create(Rect(-cs / 2, 0, cs, cs / 2), kMarkerGrey, false);
        marker->setAnchorPoint(Point::zero());
        marker->setPosition(
            Point((static_cast<float>(c) + 0.5f) * cs, cluesExtent() + paneSpacing()));
        cols->addChild(marker, 0);
        completedColMarkers_[static_cast<size_t>(c)].reset(marker);
        updateCompletedCol(c);
    }
}

int VTRgnGuiBoard::cellsWithColorForRow(int value, int row) const {
    return cellsWithValueOf(rgnBoard(), row, true, value);
}

int VTRgnGuiBoard::cellsWithColorForColumn(int value, int col) const {
    return cellsWithValueOf(rgnBoard(), col, false, value);
}

int VTRgnGuiBoard::getCellCurrentColor(int index) const {
    // An index outside the board, such as -1 for no cell, reads as undecided and never reaches the
    // model.
    if (index < 0 || index >= rgnBoard()->getCellsCount()) {
        return VTRgnModelBoard::kUndecided;
    }
    return rgnBoard()->getCellCurrent(index);
}

// Model notifications.

void VTRgnGuiBoard::hideErrors() {
    // The flag makes the repeated calls from every cell change and drag cheap. The crosses are
    // only hidden here; showErrors removes them when the next check builds new ones.
    if (!errorsShown_ || !boardNode_) {
        return;
    }
    boardNode_->getChildByTag(kErrorsTag)->setVisible(false);
    errorsShown_ = false;
}

void VTRgnGuiBoard::scheduleRulersDisplay() {
    // Cancelling the pending call first leaves a single refresh queued, however many selection
    // changes come in a row.
    VTAppUtils::cancelPerformSelector(kRulersDisplayTimer);
    VTAppUtils::performSelector(this, &VTRgnGuiBoard::updateRulersDisplay, 0, kRulersDisplayTimer);
}

// Queues every cell of the changed cell's region once for the delayed line update.
void VTRgnGuiBoard::queueChangedRegion(int cellIndex) {
    VTRgnModelBoard* model = rgnBoard();
    engine::IntegerObject* region = model->getRegionForCellIndex(cellIndex);
    if (!region) {
        // A cell without a region is queued alone and may be queued twice; that does no harm, as
        // updateChangedCells gathers rows and columns in sets.
        changedCells_->addObject(model->getCellPosition(cellIndex));
        return;
    }
    // A failed insert means that the region is already waiting, so a move that changes five cells
    // of one region adds its positions once, not five times.
    if (!queuedRegions_.insert(region->getValue()).second) {
        return;
    }
    auto positions = RefPtr<engine::ObjectArray>::adopt(model->getCellsPositionsForRegion(region));
    changedCells_->addObjectsFromArray(positions.get());
}

// Handles one changed cell: old crosses and the shown hint go, the markers of its two lines and
// its own picture are refreshed at once, while blank marks, final marker colours and the solved
// test are left to timers that run after the whole move.
void VTRgnGuiBoard::onCellChanged(engine::RefObject* notification) {
    VTGenModelUpdateNotification* update = modelNotification(notification);
    if (!update || !cellFills_) {
        return;
    }
    VTRgnModelBoard* model = rgnBoard();
    const int index = update->getCellIndex();
    if (index < 0 || index >= model->getCellsCount()) {
        return;
    }
    VTGenModelPosition* position = model->getCellPosition(index);
    // A missing new value counts as undecided.
    const int value = valueOf(update->getNewValue(), VTRgnModelBoard::kUndecided);
    hideErrors();
    shownHint_.clear();
    // Inside the selected region the markers stay grey until the delayed update recolours them.
    const std::optional<int> region = regionIdOf(index);
    const std::optional<int> selected = regionIdOf(model->getSelectedCellIndex());
    // Colours show at once only when both cells have a region and the regions differ: a change in
    // region 3 while 5 is selected is coloured, one in region 5 stays grey.
    const bool useErrors = showErrors_ && region && selected && *region != *selected;
    updateCompletedRow(position->getRow(), useErrors);
    updateCompletedCol(position->getCol(), useErrors);
    // Undo and redo queue nothing, so replaying a move adds no new blank marks to the history;
    // their markers get the full error setting straight away instead.
    if (!model->getIsInUndoUpdate() && !model->getIsInRedoUpdate()) {
        if (showErrors_ || (value > 0 && markBlankCells_)) {
            queueChangedRegion(index);
            scheduleChangedCellsUpdate();
        }
    } else {
        updateCompletedRow(position->getRow(), showErrors_);
        updateCompletedCol(position->getCol(), showErrors_);
    }
    updateRulersDisplay();
    updateCell(index);
    // Restarted for every cell, so a move that changes many cells ends in one updateData, which
    // also finds out whether the board is solved.
    VTAppUtils::cancelPerformSelector(kDataRefreshTimer);
    VTAppUtils::performSelector(this, &VTRgnGuiBoard::updateData, 0, kDataRefreshTimer);
}

void VTRgnGuiBoard::onHintChanged(engine::RefObject* notification) {
    VTGenModelUpdateNotification* update = modelNotification(notification);
    if (!update) {
        return;
    }
    updateHintCell(update->getCellIndex());
    hideErrors();
}

void VTRgnGuiBoard::onSelectedCellChanged(engine::RefObject* notification) {
    VTGenModelUpdateNotification* update = modelNotification(notification);
    if (!update) {
        return;
    }
    scheduleRulersDisplay();
    // -1 stands for no region. Moving within one region keeps the tap cycle going; going from
    // region 4 to 7, or out of all regions, restarts it.
    const int region = regionIdOf(update->getCellIndex()).value_or(-1);
    if (region != lastSelectedRegionId_) {
        lastSelectedRegionId_ = region;
        restartTapCycle();
    }
}

// The delayed line update: blank marks for the lines the last move filled, added to that move's
// history group, then the markers of every affected line with the full error setting.
void VTRgnGuiBoard::updateChangedCells(engine::RefObject*) {
    VTAppUtils::cancelPerformSelector(kChangedCellsTimer);
    // Leaving here on an empty queue also avoids opening a history group for nothing.
    if (changedCells_->empty()) {
        return;
    }
    // Sets, because the cells of a region share lines: cells (2,3), (2,4) and (3,4) give rows 2
    // and 3 and columns 3 and 4, each handled once.
    std::set<int> rows;
    std::set<int> cols;
    for (engine::RefObject* object : *changedCells_) {
        if (auto* position = engine::as<VTGenModelPosition>(object)) {
            rows.insert(position->getRow());
            cols.insert(position->getCol());
        }
    }
    if (markBlankCells_) {
        VTRgnModelBoard* model = rgnBoard();
        model->openHistoryGroup();
        bool added = false;
        for (int row : rows) {
            if (isRowFilledAndHasEmptyCells(row)) {
                addDotsToEmptyCellsOfRow(row);
                added = true;
            }
        }
        // Columns are tested after the rows have been marked, so they already see those blank
        // marks and a column with nothing left undecided is skipped.
        for (int col : cols) {
            if (isColFilledAndHasEmptyCells(col)) {
                addDotsToEmptyCellsOfCol(col);
                added = true;
            }
        }
        model->endHistoryGroup();
        if (added) {
            restartTapCycle();
        }
    }
    // Must follow the blank marks: these use up the undecided cells, and only then does a filled
    // line count as complete and show its marker.
    for (int row : rows) {
        updateCompletedRow(row);
    }
    for (int col : cols) {
        updateCompletedCol(col);
    }
    // The two are cleared together; a region id left in queuedRegions_ would keep that region from
    // being queued again.
    changedCells_->removeAllObjects();
    queuedRegions_.clear();
}

// Automatic blank marks.

// A line whose painted cells (and, with two clues, runs) already match its clues, but which still
// has undecided cells.
bool VTRgnGuiBoard::isLineFilledAndHasEmptyCells(int line, bool isRow) const {
    VTRgnModelBoard* model = rgnBoard();
    if (line < 0 || line >= (isRow ? rowsCount() : colsCount())) {
        return false;
    }
    if (model->getIsSolved()) {
        return true;
    }
    // With no undecided cell left there is nothing to mark, so the costlier count of runs is
    // skipped.
    if (cellsWithValueOf(model, line, isRow, model->nullValue()) == 0) {
        return false;
    }
    // The last argument of the model's calls picks the side: true counts the player's cells, false
    // the solution's.
    int runs = 0, painted = 0, solutionRuns = 0, solutionPainted = 0;
    if (isRow) {
        model->getNumberOfPaintedRegionsRow(&runs, &painted, line, true);
        model->getNumberOfPaintedRegionsRow(&solutionRuns, &solutionPainted, line, false);
    } else {
        model->getNumberOfPaintedRegionsCol(&runs, &painted, line, true);
        model->getNumberOfPaintedRegionsCol(&solutionRuns, &solutionPainted, line, false);
    }
    // Say the solution has 5 painted cells in 2 runs and the player has 5 in 1 run. With two clues
    // the line is not filled, since the run count is shown and does not match; with one clue the
    // total alone decides.
    return painted == solutionPainted && (cluesCount() < 2 || runs == solutionRuns);
}

bool VTRgnGuiBoard::isRowFilledAndHasEmptyCells(int row) const {
    return isLineFilledAndHasEmptyCells(row, true);
}

bool VTRgnGuiBoard::isColFilledAndHasEmptyCells(int col) const {
    return isLineFilledAndHasEmptyCells(col, false);
}

void VTRgnGuiBoard::addDotsToEmptyCellsOfLine(int line, bool isRow) {
    VTRgnModelBoard* model = rgnBoard();
    if (line < 0 || line >= (isRow ? rowsCount() : colsCount()) || model->getIsSolved()) {
        return;
    }
    for (int index : cellsOfLine(line, isRow)) {
        // Only undecided cells are marked; painted cells and existing blank marks stay as they
        // are, even wrong ones.
        if (model->getCellCurrent(index) == model->nullValue()) {
            model->setCellCurrent(index, VTRgnModelBoard::kBlank, true, nullptr);
        }
    }
}

void VTRgnGuiBoard::addDotsToEmptyCellsOfRow(int row) {
    addDotsToEmptyCellsOfLine(row, true);
}

void VTRgnGuiBoard::addDotsToEmptyCellsOfCol(int col) {
    addDotsToEmptyCellsOfLine(col, false);
}

// Scans the whole board, where updateChangedCells looks only at the lines of the last move. All
// the marks go into one history group of their own.
bool VTRgnGuiBoard::addDotsToFullLines() {
    VTRgnModelBoard* model = rgnBoard();
    model->startHistoryGroup();
    bool added = false;
    for (int row = 0; row < rowsCount(); ++row) {
        if (isRowFilledAndHasEmptyCells(row)) {
            addDotsToEmptyCellsOfRow(row);
            added = true;
        }
    }
    for (int col = 0; col < colsCount(); ++col) {
        if (isColFilledAndHasEmptyCells(col)) {
            addDotsToEmptyCellsOfCol(col);
            added = true;
        }
    }
    model->endHistoryGroup();
    return added;
}

// Host actions. Undo and redo restart the tap cycle: the cycle's next tap takes its previous tap
// back with an undo, which after the host's undo would take back an older move instead.

void VTRgnGuiBoard::onActionUndo(engine::RefObject*) {
    shownHint_.clear();
    restartTapCycle();
    rgnBoard()->undo(false);
}

void VTRgnGuiBoard::onActionRedo(engine::RefObject*) {
    shownHint_.clear();
    restartTapCycle();
    rgnBoard()->redo();
}

void VTRgnGuiBoard::onActionShowSolution(engine::RefObject*) {
    shownHint_.clear();
    rgnBoard()->solve();
}

void VTRgnGuiBoard::onActionCheckPuzzle(engine::RefObject*) {
    checkPuzzle();
}

void VTRgnGuiBoard::onActionRestart(engine::RefObject*) {
    shownHint_.clear();
    // Forgetting the region makes the next selection count as a new one, even if it falls in the
    // region that was selected before the restart.
    lastSelectedRegionId_ = -1;
    restartTapCycle();
    rgnBoard()->clear();
    // Lines without any painted cell in the solution match an empty board already, 0 painted
    // against 0, so their blank marks come back right after clearing.
    if (markBlankCells_) {
        addDotsToFullLines();
    }
}

// The message is shown for every hint, but true is returned only when the hint is about a region
// and the board has moved to it. Any other hint also removes the picture of the one before.
bool VTRgnGuiBoard::showHint() {
    if (!boardNode_) {
        return false;
    }
    const Hint hint = ModelBoardAdapter(*rgnBoard()).nextHint();
    VTAppUtils::toastMessage(VTRgnHintMessage::text(hint));
    if (!isAboutRegion(hint)) {
        shownHint_.clear();
        return false;
    }
    panCellIntoView(hint.row, hint.column);
    shownHint_.show(hint);
    // The cursor and the rulers go to the cell; the model's selection follows the cursor.
    rulers_.resetToCell(VTGenModelPosition::create(hint.row, hint.column));
    refreshCursorLocation(Point::zero());
    return true;
}

// Check: the clock stops for a moment and runs again unless the puzzle is solved.
void VTRgnGuiBoard::checkPuzzle() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    if (puzzle) {
        puzzle->setPlayTimePaused(true);
    }
    showErrors();
    // Set after showErrors so that the next change or drag lets hideErrors take the crosses away;
    // without it they would stay on the board.
    errorsShown_ = true;
    // The solved state is itself the new pause value: a solved board keeps the clock stopped, an
    // unsolved one starts it again.
    if (puzzle) {
        puzzle->setPlayTimePaused(puzzle->getBoard()->getIsSolved());
    }
}

// A cross on every painted or blank-marked cell that differs from the solution.
void VTRgnGuiBoard::showErrors() {
    SceneNode* holder = boardNode_ ? boardNode_->getChildByTag(kErrorsTag) : nullptr;
    if (!holder) {
        return;
    }
    // The crosses of an earlier check are dropped first, so checking twice does not stack them.
    holder->removeAllChildren(false);
    VTRgnModelBoard* model = rgnBoard();
    const float cs = cellSize();
    const float scale = engine::Stage::getInstance().getContentScaleFactor();
    for (int i = 0; i < model->getCellsCount(); ++i) {
        const int value = model->getCellCurrent(i);
        // An undecided cell is not an error, so a half-finished board gets crosses only where the
        // player has committed to a value.
        if (value == VTRgnModelBoard::kUndecided || value == model->getCellSolution(i)) {
            continue;
        }
        // Black or white, whichever stands out better against the cell's own colour, so the cross
        // can be seen on dark and light cells.
        const int contrast =
            VTGenGuiUtils::getBetterContrastForColor(colorForValue(value).toRgb(), kBlack, kWhite);
        VTRgnErrorNode* cross =
            VTRgnErrorNode::create(Rect(0, 0, cs, cs), engine::Color3B::fromRgb(contrast));
        VTGenModelPosition* position = model->getCellPosition(i);
        cross->setAnchorPoint(Point::zero());
        cross->setScale(scale);
        // The lower left corner of the cell: column 3, row 2 with cell size 40 gives (120, -120).
        cross->setPosition(Point(static_cast<float>(position->getCol()) * cs,
                                 -static_cast<float>(position->getRow() + 1) * cs));
        holder->addChild(cross);
    }
    holder->setVisible(true);
}

void VTRgnGuiBoard::updateCellDrag(int) {
    hideErrors();
}

// Refresh.

void VTRgnGuiBoard::updateData() {
    updateRulersDisplay();
    if (isSolved()) {
        onDataUpdated(nullptr);
    }
}

void VTRgnGuiBoard::updateAll() {
    VTRgnModelBoard* model = rgnBoard();
    updateAllCells();
    // On a solved board the clues, markers and rulers are left alone, since the solved picture
    // replaces them; the cells and the layers are refreshed in either case.
    if (!isSolved()) {
        for (int h = 0; h < model->getHintsCount(); ++h) {
            updateHintCell(h);
        }
        for (int r = 0; r < rowsCount(); ++r) {
            updateCompletedRow(r);
        }
        for (int c = 0; c < colsCount(); ++c) {
            updateCompletedCol(c);
        }
        updateRulersDisplay();
    }
    updateLayersDisplay();
}

// The full refresh after the model's data changed as a whole. The solved and cleared flags then
// choose what follows: the solved animation, a full reset of the view, or only a return to the
// initial zoom without the overlay.
void VTRgnGuiBoard::onDataUpdated(engine::RefObject*) {
    if (!cellFills_) {
        return;
    }
    shownHint_.clear();
    updateAll();
    const bool solved = isSolved();
    const bool cleared = rgnBoard()->getIsCleared();
    if (!solved && !cleared) {
        clearCongratulations();
        zoom(getInitialZoom(), Point::zero());
    }
    if (cleared) {
        clearCongratulations();
        rulers_.restoreStates(0, false);
        topPaneUserScale_ = 1;
        leftPaneUserScale_ = 1;
        // updateAll has already placed the layers with the old pane scales, so they are placed
        // again now that both scales are back to 1.
        updateLayersDisplay();
        zoom(getInitialZoom(), Point::zero());
    }
    // An animation already under way is not started a second time when another refresh arrives on
    // the solved board.
    if (solved && getNumberOfRunningActions() == 0) {
        startSolvedAnimation();
    }
    refreshCursorLocation(Point::zero());
    // Everything was just refreshed, so a delayed line update that is still pending finds an empty
    // queue and returns.
    changedCells_->removeAllObjects();
    queuedRegions_.clear();
}

// The solved animation.

void VTRgnGuiBoard::showSolvedBatches(bool visible, const Point& origin) {
    // The frame drawn by drawNode leaves out the clue lines once the clues are hidden.
    boardNode_->setNeedsRedraw();
    for (VTRgnGuiBoardDrawNode* pane : {leftPaneNode_.get(), topPaneNode_.get()}) {
        for (int tag : {kEmptyHintBatchTag, kHintBatchTag}) {
            if (SceneNode* batch = pane->getChildByTag(tag)) {
                placeLayer(batch, origin, visible);
            }
        }
    }
    if (SceneNode* dots = boardNode_->getChildByTag(kDotBatchTag)) {
        placeLayer(dots, origin, visible);
    }
}

// The fade at the start and the restoring at the end both go through here, so every node that was
// faded is also brought back.
void VTRgnGuiBoard::forEachFadingNode(const std::function<void(SceneNode*)>& apply) const {
    for (const RefPtr<ImageNode>& sprite : hintSprites_) {
        if (sprite) {
            apply(sprite.get());
        }
    }
    if (blankMarks_) {
        apply(blankMarks_.get());
    }
}

// The grid zooms out to the picture while the clues and dots fade; the cells start where the grid
// was and the board moves by the same amount the other way, so the picture lands in place.
void VTRgnGuiBoard::startSolvedAnimation() {
    const Point& o = cellsOrigin_;
    if (SceneNode* cells = boardNode_->getChildByTag(kCellBatchTag)) {
        cells->setPosition(o);
    }
    // The director has to run for the animation to play; showSolvedPicture pauses it again at the
    // end.
    VTDirector::shared()->playDirector();
    RefPtr<engine::ObjectArray> actions(engine::ObjectArray::create());
    const float minZoom = getMinZoom();
    // Zoom gets the array so that its animation runs side by side with the move, and the callback
    // comes once after both have ended.
    zoom(minZoom, Point::zero(), actions.get());
    // The distance is scaled by the final zoom because the board moves in its parent's units:
    // origin x 30 and offset y 10 at zoom 0.5 give a move of (-15, -5).
    actions->addObject(engine::MoveByAnimation::create(
        kSolvedAnimationSeconds, Point(-o.x * minZoom, -boardOffset_.y * minZoom)));
    runAction(engine::Sequence::create(
        {engine::ParallelAnimation::create(actions.get()),
         engine::CallbackStep::create(this, &VTRgnGuiBoard::onSolvedAnimationEnded)}));
    showSolvedBatches(true, o);
    forEachFadingNode([](SceneNode* node) {
        // The fade lasts 0.4 seconds against 0.5 for the zoom, so the clues and dots are gone
        // before the callback hides their batches. Sprites already hidden need no fade.
        if (node->isVisible()) {
            node->runAction(engine::FadeOutAnimation::create(kFadeSeconds));
        }
    });
}

void VTRgnGuiBoard::onSolvedAnimationEnded() {
    stopAllActions();
    const float minZoom = getMinZoom();
    // Takes back the animation's move, (-15, -5) plus (15, 5) in the example above, while
    // showSolvedPicture shifts the cells by the same amount inside the board. Both must happen
    // together or the picture jumps.
    setPosition(getPosition() + Point(minZoom * cellsOrigin_.x, minZoom * boardOffset_.y));
    showSolvedPicture();
}

// Closing while the solved animation runs ends it where it was heading, overlay and all.
void VTRgnGuiBoard::finishAnimations() {
    if (getNumberOfRunningActions() == 0 || !isSolved()) {
        VTGenGuiBoard::finishAnimations();
        return;
    }
    // Stopping the actions also drops the pending callback, so showSolvedPicture runs once, from
    // here. The zoom is then set directly to the value the animation was heading for.
    stopAllActions();
    zoom(getMinZoom(), Point::zero());
    showSolvedPicture();
}

// The picture laid out from the board's origin at the solved place, the clues and dots hidden
// again for the next time, and the overlay.
void VTRgnGuiBoard::showSolvedPicture() {
    // The batches are hidden before the opacity is restored below; the other way round, the clues
    // and dots would be visible again over the picture.
    showSolvedBatches(false, cellsOrigin_);
    forEachFadingNode([](SceneNode* node) {
        node->stopAllActions();
        // A finished fade leaves the nodes fully transparent, so without this the clues and dots
        // would stay invisible when their batches are shown again.
        node->setOpacity(255);
    });
    if (SceneNode* cells = boardNode_->getChildByTag(kCellBatchTag)) {
        // Where the cells appeared at the end of the move: x was cancelled entirely, and y keeps
        // the difference between the origin and the board offset.
        cells->setPosition(Point(0, cellsOrigin_.y - boardOffset_.y));
    }
    showCongratulations(VTGenPuzzle::mainPuzzle());
    VTDirector::shared()->pauseDirector();
}
