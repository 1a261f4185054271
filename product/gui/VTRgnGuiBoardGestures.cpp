// The region board's touches: the four touch callbacks feed the board's gesture manager, whose
// gestures become moves. A tap cycles the tapped region through colour, blank and undecided; a
// drag pans, moves a ruler or the precision cursor, or moves the cursor along a line; two fingers
// pan and pinch. Each tap is one history group.
#include <algorithm>
#include <cmath>

#include "engine/base/BoolObject.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/puzzle/HostCallbacks.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTDirector.h"
#include "product/gui/VTRgnGuiBoard.h"

using engine::Point;
using engine::Rect;
using engine::RefPtr;

namespace {

// A drag that starts this soon after a tap on the same cell moves the cursor along a line.
constexpr double kLineDragWindow = 0.32;
constexpr const char* kCursorTipShownKey = "CursorTipWasShown";
constexpr float kTipRadiusCells = 1.5f;
constexpr float kTipRadiusPoints = 10;

// A zero on either side counts as no shared direction, so a finger that rests on one axis moves
// nothing along it.
bool sameDirection(float a, float b) {
    return a * b > 0;
}

}  // namespace

// Touch callbacks.

bool VTRgnGuiBoard::touchBegan(engine::Touch* touch, engine::RefObject* event) {
    VTDirector::shared()->playDirector();
    // The start point is kept in board coordinates and set by the first finger of a sequence; a
    // second finger finds it filled and leaves it. With the precision cursor it is the cursor's
    // point, not the finger's, because the cursor decides which cell is meant.
    if (!touchStartPoint_) {
        touchStartPoint_ =
            precisionCursor() ? getCursorBoardPoint() : convertToNodeSpace(touch->getLocation());
    }
    return gesturesManager_->touchBegan(touch, event);
}

void VTRgnGuiBoard::touchMoved(engine::Touch* touch, engine::RefObject* event) {
    gesturesManager_->touchMoved(touch, event);
}

void VTRgnGuiBoard::touchEnded(engine::Touch* touch, engine::RefObject* event) {
    VTDirector::shared()->pauseDirector();
    gesturesManager_->touchEnded(touch, event);
    // The start point is dropped after the manager has handled the lift, since the tap, long press
    // and drag handlers it feeds still read it. While another finger is down it stays.
    if (!gesturesManager_->getFirstTouch()) {
        touchStartPoint_.reset();
    }
}

// A cancelled last finger ends the touch sequence as a lifted one does, so the next sequence does
// not start from this one's point.
void VTRgnGuiBoard::touchCancelled(engine::Touch* touch, engine::RefObject* event) {
    gesturesManager_->touchCancelled(touch, event);
    if (!gesturesManager_->getFirstTouch()) {
        touchStartPoint_.reset();
    }
}

// Locations and deltas arrive in window space: the handlers convert a location with
// convertToNodeSpace and divide a cursor delta by the scale themselves.
void VTRgnGuiBoard::onTouchGesture(const VTGenGuiGesture& gesture) {
    switch (gesture.type) {
        case VTGenGuiGestureTypeTap:
            onTapGesture(gesture.state, gesture.location);
            break;
        case VTGenGuiGestureTypeLongPress:
            onLongPressGesture(gesture.state, gesture.location);
            break;
        case VTGenGuiGestureTypeDrag:
            onDragGesture(gesture.state, gesture.location, gesture.delta);
            break;
        case VTGenGuiGestureTypePan:
            onPanGesture(gesture.state, gesture.location, gesture.delta);
            break;
        case VTGenGuiGestureTypePinch:
            onPinchGesture(gesture.state, gesture.location, gesture.scale);
            break;
    }
}

// Painting.

void VTRgnGuiBoard::setSelectedColorIndex(int colorIndex) {
    // A refused index leaves the earlier selection in force, so getCellNextColor goes on painting
    // with a valid colour.
    if (colorIndex < 1 || !rgnBoard()->isPaintableValue(colorIndex)) {
        engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: colour %d is not a palette colour to paint with; %d kept",
                    colorIndex, selectedColorIndex_);
        return;
    }
    selectedColorIndex_ = colorIndex;
}

// Undecided → the selected colour → blank → undecided.
int VTRgnGuiBoard::getCellNextColor(int index) const {
    const int value = rgnBoard()->getCellCurrent(index);
    if (value == VTRgnModelBoard::kBlank) {
        return VTRgnModelBoard::kUndecided;
    }
    // A cell in some other colour falls through to the last return and is repainted directly: with
    // 3 selected, a cell holding 2 goes to 3, then blank, then undecided, then 3 again.
    if (value == selectedColorIndex_) {
        return VTRgnModelBoard::kBlank;
    }
    return selectedColorIndex_;
}

// After this the next tap takes nothing back from the history, and a drag cannot become a line
// drag until another tap has painted.
void VTRgnGuiBoard::restartTapCycle() {
    tapCycleStep_ = 0;
    tapCycleActive_ = false;
}

// Decides whether a press at a board point may act on its cell, and prepares the cursor if so. It
// has side effects once the tests pass, so callers put it last in their conditions.
bool VTRgnGuiBoard::initPressGesture(const Point& point) {
    const int index = getCellIndexAt(point);
    if (index < 0 || !getGridVisibleBounds().containsPoint(point)) {
        return false;
    }
    // Without the precision cursor, ruler state 2 restricts presses to cells that share a line
    // with the cursor; canPaintAt applies the same rule to taps.
    if (!precisionCursor() && rulersState() == 2 &&
        !rulers_.sharesCursorLine(RefPtr<VTGenModelPosition>(getCursorPositionAt(point)).get())) {
        return false;
    }
    if (!isRowRulerLocked() && !isColRulerLocked()) {
        snapCursorToRulers();
        rulers_.resetCursorDragOffset();
    }
    // The cycle belongs to one cell. Carrying its step over to another cell would make the next
    // tap undo the paint on the previous one.
    if (index != rgnBoard()->getSelectedCellIndex()) {
        restartTapCycle();
    }
    return true;
}

// A repeated tap takes the previous tap of its cycle back first, so a whole cycle leaves at most
// one history entry.
bool VTRgnGuiBoard::updateTapGesture(const Point& point) {
    // A precision cursor that fails the position test is just snapped by this tap: no cell is
    // painted and the cycle keeps its step.
    if (cursor_ && cursor_->isVisible() && precisionCursor() && !cursor_->testCurrentPosition()) {
        snapCursor();
        return false;
    }
    VTRgnModelBoard* model = rgnBoard();
    const int index = getCellIndexAt(point);
    if (index >= 0) {
        // The next colour must be read before the undo below, which puts the cell's earlier value
        // back. From undecided with 3 selected, the first tap writes 3; the second works out blank
        // from that 3, undoes it and writes blank; the third works out undecided, undoes the blank
        // and writes undecided.
        const int color = getCellNextColor(index);
        model->setSelectedCell(getCellPositionAt(point));
        if (tapCycleStep_ > 0) {
            model->undo(true);
        }
        model->startHistoryGroup();
        model->setCellCurrent(index, color, true, nullptr);
        model->endHistoryGroup();
        // The step runs 1, 2, 0. At 0 the cycle is complete, so the following tap undoes nothing
        // and beginLineDrag refuses to start from this cell.
        tapCycleStep_ = (tapCycleStep_ + 1) % 3;
        tapCycleActive_ = tapCycleStep_ != 0;
    }
    updateRulersDisplay();
    return true;
}

// Groups can be nested, so one end call may not be enough; the loop relies on the model leaving
// its group state after enough of them.
void VTRgnGuiBoard::closeOpenHistoryGroups() {
    VTRgnModelBoard* model = rgnBoard();
    while (model->getIsInGroupUpdate()) {
        model->endHistoryGroup();
    }
}

void VTRgnGuiBoard::scheduleChangedCellsUpdate() {
    // Cancelling the pending timer first makes repeated calls postpone a single update instead of
    // queueing several.
    VTAppUtils::cancelPerformSelector(kChangedCellsTimer);
    VTAppUtils::performSelector(this, &VTRgnGuiBoard::updateChangedCells, kChangedCellsDelay,
                                engine::BoolObject::create(true), kChangedCellsTimer);
}

// The common end of taps, key moves, long presses and drags that did not turn into pans; the point
// is not used. The cursor is snapped before the rulers are updated, and both happen while the
// ruler drag flags are still set. The bounds narrowed for a drag go back to the default last.
void VTRgnGuiBoard::completeGesture(const Point&) {
    closeOpenHistoryGroups();
    if (!changedCells_->empty()) {
        scheduleChangedCellsUpdate();
    }
    snapCursor();
    updateRulers();
    isGestureInProgress_ = false;
    rulers_.setIsDraggingColRuler(false);
    rulers_.setIsDraggingRowRuler(false);
    cursorBounds_ = getDefaultCursorBounds();
}

// The first touch near the cursor shows the host's tip once, and does nothing else.
bool VTRgnGuiBoard::checkAlertCursorTip(const Point& point) {
    if (!cursorTipPending_ || isSolved() || !cursor_) {
        return false;
    }
    // The reach is two thirds of a cell plus ten points as seen on screen, so the second part
    // shrinks in board units as the board is zoomed in. With a cell size of 32 at scale 2 it is
    // about 21.3 + 5 = 26.3.
    const float radius = cellSize() / kTipRadiusCells + kTipRadiusPoints / getScale();
    const Point c = getCursorBoardPoint();
    // Each axis is tested by itself, so the area around the cursor is a square, not a circle.
    if (std::fabs(point.x - c.x) > radius || std::fabs(point.y - c.y) > radius) {
        return false;
    }
    alertCursorTipJNI();
    cursorTipPending_ = false;
    engine::UserDefaults::shared().setBoolForKey(kCursorTipShownKey, true);
    engine::UserDefaults::shared().flush();
    return true;
}

// Tap.

bool VTRgnGuiBoard::tapOnPane(const Point& point, const Point& cursor) {
    // A tap on a clue pane moves the cursor along one axis: the row clues set its y and keep its
    // x, the column clues set its x and keep its y. Nothing is painted. The caller must have
    // checked that cursor_ exists.
    Point target;
    if (isPointOnLeftPane(point)) {
        target = Point(cursor.x, point.y);
    } else if (isPointOnTopPane(point)) {
        target = Point(point.x, cursor.y);
    } else {
        return false;
    }
    // The target is a board point, but a node's position is in its parent's space, and the
    // cursor's parent need not be the board layer.
    cursor_->setPosition(fromBoard(cursor_->getParent(), target));
    rulers_.setCursorPosition(getCursorPositionAt(target));
    snapCursor();
    return true;
}

bool VTRgnGuiBoard::canPaintAt(const Point& point, const VTGenModelPosition* position) const {
    if (isPointOnMaskPane(point) || getCellIndexAt(point) < 0 || !position ||
        position->getRow() < 0 || position->getCol() < 0) {
        return false;
    }
    // With the precision cursor it is the cursor's own place that counts: a cell hidden under a
    // frozen pane cannot be painted.
    if (precisionCursor()) {
        const Point c = getCursorBoardPoint();
        return !(isFrozen() && (isPointOnLeftPane(c) || isPointOnTopPane(c)));
    }
    return rulersState() != 2 || rulers_.sharesCursorLine(position);
}

void VTRgnGuiBoard::onTapGesture(VTGenGuiGestureState, const Point& location) {
    if (isSolved() || !cursor_) {
        return;
    }
    const Point p = convertToNodeSpace(location);
    if (checkAlertCursorTip(p)) {
        return;
    }
    const Point c = getCursorBoardPoint();
    // Without the precision cursor the tap belongs to the point where the touch began, so a small
    // slip of the finger before lifting does not pick a neighbouring cell. The current location
    // serves when no start point is held.
    const Point t = precisionCursor() ? c : touchStartPoint_.value_or(p);
    RefPtr<VTGenModelPosition> position(precisionCursor() ? getCursorPosition()
                                                          : getCursorPositionAt(t));
    tapAt(t, position.get());
}

// Shared by finger and keyboard taps. The caller has checked that the board is unsolved and that
// cursor_ exists. The tests run from the visible area to the panes to the cell, and a pane tap
// ends here without painting.
void VTRgnGuiBoard::tapAt(const Point& t, VTGenModelPosition* position) {
    const Point c = getCursorBoardPoint();
    if (!getBoardVisibleBounds().containsPoint(t)) {
        return;
    }
    if (!precisionCursor() && tapOnPane(t, c)) {
        return;
    }
    if (!canPaintAt(t, position)) {
        return;
    }
    // Here the cursor jumps to the tapped cell's centre. With the precision cursor, or in ruler
    // state 2, it stays where it is and just the model's selected cell changes.
    if (!precisionCursor() && !isPointOnLeftPane(t) && !isPointOnTopPane(t) && rulersState() != 2) {
        refreshCursorLocation(getCursorCenterAt(t) - c);
    } else {
        rgnBoard()->setSelectedCell(position);
    }
    updateTapGesture(t);
    completeGesture(t);
    // Starts the short window in which beginLineDrag accepts a drag from this cell.
    lastTapTime_ = engine::Clock::current().now();
}

// Keyboard play: the precision cursor moved as a drag moves it, and its cell tapped as a finger's
// tap with the precision cursor does; keys ask for no cursor tip.

void VTRgnGuiBoard::moveCursorBy(int cols, int rows) {
    if (isSolved() || !cursor_ || !precisionCursor()) {
        return;
    }
    cursorBounds_ = dragCursorBounds();
    const float cs = cellSize();
    // Rows count downwards while board y points upwards, hence the minus: one column and two rows
    // at a cell size of 32 give (32, -64).
    refreshCursorLocation(Point(static_cast<float>(cols) * cs, -static_cast<float>(rows) * cs));
    completeGesture(getCursorBoardPoint());
}

void VTRgnGuiBoard::tapCursorCell() {
    if (isSolved() || !cursor_ || !precisionCursor()) {
        return;
    }
    RefPtr<VTGenModelPosition> position(getCursorPosition());
    tapAt(getCursorBoardPoint(), position.get());
}

// Long press: acts as a tap once it fires.

void VTRgnGuiBoard::onLongPressGesture(VTGenGuiGestureState state, const Point& location) {
    if (isSolved() || !cursor_) {
        return;
    }
    const Point p = convertToNodeSpace(location);
    if (checkAlertCursorTip(p)) {
        // A gesture that reports Cancelled is already ending, so it is not cancelled a second
        // time.
        if (state != VTGenGuiGestureStateCancelled) {
            gesturesManager_->cancelGesture(VTGenGuiGestureTypeLongPress);
        }
        return;
    }
    const Point t =
        touchStartPoint_ ? *touchStartPoint_ : (precisionCursor() ? getCursorBoardPoint() : p);
    // The press acts on Changed; Ended and Cancelled merely tidy up through completeGesture. The
    // cell is taken from the start point, as for a tap.
    if (state == VTGenGuiGestureStateChanged && initPressGesture(t)) {
        if (!precisionCursor()) {
            refreshCursorLocation(getCellCenterAt(t) - getCursorBoardPoint());
        }
        // The waiting update is stopped before the tap changes the cell; when the tap completes,
        // it is scheduled afresh if changed cells remain.
        VTAppUtils::cancelPerformSelector(kChangedCellsTimer);
        onTapGesture(state, location);
    } else if (state == VTGenGuiGestureStateEnded || state == VTGenGuiGestureStateCancelled) {
        completeGesture(t);
    }
}

// Drag.

// A drag from the cell just tapped, soon after the tap, moves the cursor along its row or column.
bool VTRgnGuiBoard::beginLineDrag(const Point& start) {
    const int index = getCellIndexAt(start);
    const double sinceTap = engine::Clock::current().now() - lastTapTime_;
    // initPressGesture comes last because it may snap the cursor, which must not happen when an
    // earlier test already rules the line drag out. A drag 0.2 seconds after the tap qualifies;
    // one after 0.4 seconds does not.
    if (index < 0 || index != rgnBoard()->getSelectedCellIndex() || !tapCycleActive_ ||
        sinceTap >= kLineDragWindow || !initPressGesture(start)) {
        return false;
    }
    // The line takes over the colour the tap left in the cell, which may be blank, rather than the
    // selected palette colour.
    dragColor_ = rgnBoard()->getCellCurrent(index);
    updateCellDrag(index);
    isGestureInProgress_ = true;
    return true;
}

// Which ruler, if any, the drag takes: the one it touches (its board part or its continuation in
// the pane), or the one whose clue line it starts on, by the direction of the first movement.
void VTRgnGuiBoard::grabRuler(const Point& point, const Point& location) {
    engine::Touch* first = gesturesManager_->getFirstTouch();
    // With no first touch the movement is zero, which counts as vertical, as does an exact
    // diagonal.
    const Point moved = location - (first ? first->getStartLocation() : location);
    const bool sideways = std::fabs(moved.x) > std::fabs(moved.y);
    const bool frozen = isFrozen();
    const bool onLeftEdge = frozen && isPointOnLeftPaneEdge(point);
    const bool onTopEdge = frozen && isPointOnTopPaneEdge(point);
    // The rulers are tested with the window location, the pane edges above with the board point;
    // the two must not be swapped.
    auto touches = [&](const VTRgnRulerNode* ruler) {
        return ruler->isVisible() && ruler->hitTestWithWorldPos(location);
    };
    const bool touchesCol = (touches(getColRuler()) || touches(getTopPaneRuler())) && !onLeftEdge;
    const bool touchesRow = (touches(getRowRuler()) || touches(getLeftPaneRuler())) && !onTopEdge;
    // A ruler whose parent is a clue pane stands over the clues. It can then be grabbed from
    // anywhere on that pane except its inner edge, provided the finger moves across the ruler.
    const bool colOverClues = getColRuler()->getParent() == leftPaneNode_.get();
    const bool rowOverClues = getRowRuler()->getParent() == topPaneNode_.get();
    // Where both rulers are touched, the direction decides: a first movement of (6, 2) takes the
    // column ruler, (2, 6) the row ruler. A ruler touched alone is taken whatever the direction.
    if ((touchesCol && (sideways || !touchesRow)) ||
        (colOverClues && isPointOnLeftPane(point) && !onLeftEdge && sideways)) {
        rulers_.setIsDraggingColRuler(true);
    } else if ((touchesRow && (!sideways || !touchesCol)) ||
               (rowOverClues && isPointOnTopPane(point) && !onTopEdge && !sideways)) {
        rulers_.setIsDraggingRowRuler(true);
    }
}

// The precision cursor leaves the grid cells under a frozen pane when a ruler is grabbed.
void VTRgnGuiBoard::beginRulerDrag(const Point& cursor) {
    if (!isFrozen() || !rulers_.isBoardCursorInUse()) {
        return;
    }
    const VTRgnGuiBoardGeometry g = geometry();
    const float column = g.firstVisibleColumnCentre();
    const float row = g.firstVisibleRowCentre();
    // The cursor is moved only if it lies left of the first visible column: with that centre at
    // 112 and the cursor at 80 it moves by 32. For rows the comparison is reversed, since a larger
    // y is nearer the top pane.
    if (rulers_.isDraggingColRuler() && isColRulerVisible() && cursor.x < column) {
        refreshCursorLocation(Point(column - cursor.x, 0));
    } else if (rulers_.isDraggingRowRuler() && isRowRulerVisible() && cursor.y > row) {
        refreshCursorLocation(Point(0, row - cursor.y));
    }
}

// The visible board, with frozen panes narrowed by half a cell on the left, right and top.
Rect VTRgnGuiBoard::dragCursorBounds() const {
    Rect bounds = getBoardVisibleBounds();
    if (isFrozen()) {
        const float half = cellSize() / 2;
        // The origin moves by half a cell in x but not in y, so the bottom edge stays. With cells
        // of 32, a 200 by 100 area becomes 168 by 84. The lower limit of zero keeps a tiny view
        // from giving a negative size.
        bounds = Rect(bounds.origin.x + half, bounds.origin.y,
                      std::max(0.0f, bounds.size.width - 2 * half),
                      std::max(0.0f, bounds.size.height - half));
    }
    return rectIntersection(bounds, getDefaultCursorBounds());
}

// A dragged ruler follows the finger's offset from the cursor, along its own axis only, and only
// in the direction the finger moves.
Point VTRgnGuiBoard::rulerDragDelta(const Point& point, const Point& start,
                                    const Point& delta) const {
    // The start passed in is the cursor's point, so the offset is how far the ruler lags behind
    // the finger, already in board units; delta contributes its sign alone. With the finger 10
    // ahead, a delta of 3 moves the ruler by 10 and a delta of -3 moves it by 0, until the finger
    // has passed the cursor.
    const Point offset = point - start;
    if (rulers_.isDraggingColRuler()) {
        return Point(sameDirection(offset.x, delta.x) ? offset.x : 0, 0);
    }
    return Point(0, sameDirection(offset.y, delta.y) ? offset.y : 0);
}

void VTRgnGuiBoard::onDragGesture(VTGenGuiGestureState state, const Point& location,
                                  const Point& delta) {
    if (isSolved() || !cursor_) {
        return;
    }
    // Once a drag has become a pan, its later states go there too, including the end that clears
    // isPanning_.
    if (isPanning_) {
        onPanGesture(state, location, delta);
        return;
    }
    const Point p = convertToNodeSpace(location);
    if (checkAlertCursorTip(p)) {
        if (state != VTGenGuiGestureStateCancelled) {
            gesturesManager_->cancelGesture(VTGenGuiGestureTypeDrag);
        }
        return;
    }
    const Point c = getCursorBoardPoint();
    if (state == VTGenGuiGestureStateBegan) {
        const Point s = touchStartPoint_ ? *touchStartPoint_ : (precisionCursor() ? c : p);
        // The line drag is tried before rulers and panning, since it would otherwise be taken for
        // one of them.
        if (!precisionCursor() && beginLineDrag(s)) {
            // The cursor first jumps to the cell now under the finger, which may already differ
            // from the start cell; the bounds are narrowed to the visible grid after that.
            refreshCursorLocation(getCursorCenterAt(p) - getCursorBoardPoint());
            cursorBounds_ = rectIntersection(getGridVisibleBounds(), getDefaultCursorBounds());
            return;
        }
        const bool rulersDraggable = precisionCursor() ? rulersState() == 2 : rulersState() != 0;
        if (rulersDraggable) {
            grabRuler(p, location);
        }
        if (!rulers_.isDraggingRuler()) {
            // Without the precision cursor a drag that holds no ruler pans the board; with it, the
            // drag moves the cursor.
            if (!precisionCursor()) {
                onPanGesture(VTGenGuiGestureStateBegan, location, delta);
            } else {
                cursorBounds_ = dragCursorBounds();
            }
            return;
        }
        snapCursorToRulers();
        if (precisionCursor()) {
            // The cursor's point is read again because the snap above may have moved it since c
            // was taken.
            beginRulerDrag(getCursorBoardPoint());
        }
        cursorBounds_ = dragCursorBounds();
        return;
    }
    if (state == VTGenGuiGestureStateChanged) {
        if (isGestureInProgress_) {
            // Finger movement is in window units, so a delta of 10 at scale 2 moves the cursor by
            // 5 board units.
            refreshCursorLocation(delta / getScale());
            updateRulersDisplay();
        } else if (precisionCursor()) {
            refreshCursorLocation(delta / getScale());
        } else if (rulers_.isDraggingRuler()) {
            refreshCursorLocation(rulerDragDelta(p, c, delta));
        }
        return;
    }
    if (state == VTGenGuiGestureStateEnded || state == VTGenGuiGestureStateCancelled) {
        completeGesture(c);
    }
}

// Two fingers.

void VTRgnGuiBoard::onPanGesture(VTGenGuiGestureState state, const Point& location,
                                 const Point& delta) {
    switch (state) {
        case VTGenGuiGestureStateBegan: {
            // Moving the board ends the tap cycle, so a later tap does not undo the paint made
            // before the pan.
            restartTapCycle();
            const Point p = convertToNodeSpace(location);
            // A pan that starts on a frozen pane does not move the board.
            isPanning_ = !getPanesFreeze() || (!isPointOnMaskPane(p) && isPointOnMainBoardOnly(p));
            break;
        }
        case VTGenGuiGestureStateChanged:
            if (rulers_.isDraggingRuler()) {
                return;
            }
            if (isPanning_) {
                // The delta is not divided by the scale here: the board's position lies outside
                // its own scaled space, unlike the cursor's.
                pan(getPosition() + delta, nullptr);
            }
            updateRulersDisplay();
            break;
        case VTGenGuiGestureStateEnded:
        case VTGenGuiGestureStateCancelled:
            isPanning_ = false;
            break;
        default:
            break;
    }
}

// A pinch never zooms below the zoom at which the whole board fits.
void VTRgnGuiBoard::onPinchGesture(VTGenGuiGestureState state, const Point& location, float scale) {
    // Cancelled is let through even on a solved board or during a ruler drag, so that isRescaling_
    // is cleared.
    const bool handled =
        (!isSolved() && !rulers_.isDraggingRuler()) || state == VTGenGuiGestureStateCancelled;
    if (!handled) {
        gesturesManager_->cancelGesture(VTGenGuiGestureTypePinch);
        return;
    }
    switch (state) {
        case VTGenGuiGestureStateBegan:
            isRescaling_ = true;
            restartTapCycle();
            break;
        case VTGenGuiGestureStateChanged:
            // The gesture's scale is a factor on the current zoom: 1.1 at zoom 2 asks for 2.2,
            // while 0.5 at zoom 1 with an initial zoom of 0.8 is held at 0.8. The pinch location
            // is passed on as a board point.
            zoom(std::max(scale * getScale(), getInitialZoom()), convertToNodeSpace(location));
            updateRulersDisplay();
            break;
        default:
            isRescaling_ = false;
            break;
    }
}
