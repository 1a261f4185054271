// The cursor's movement: which of the three cursors is in use, the drag axis (a line drag and a
// locked ruler move the cursor along one line), the limits of frozen panes and locked rulers, and
// the snap to a cell or clue centre at the end of a gesture.
#include <algorithm>
#include <cmath>

#include "generic/gui/VTGenGuiUtils.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "product/gui/VTRgnGuiBoardRulers.h"

using engine::Point;
using engine::Rect;
using engine::RefPtr;

namespace {

// The dominant axis of a movement; magnitudes closer than the tolerance keep horizontal.
bool isHorizontal(const Point& movement, float tolerance) {
    const float dx = std::fabs(movement.x);
    const float dy = std::fabs(movement.y);
    // Two equal magnitudes, including a zero movement, therefore count as horizontal: (3, -3) is
    // horizontal, (2, 5) is vertical.
    return dx > dy || std::fabs(dx - dy) < tolerance;
}

}  // namespace

VTRgnSquareCursor* VTRgnGuiBoardRulers::squareCursor() const {
    return engine::as<VTRgnSquareCursor>(board_.getCursor());
}

// The row is tested first, so a position with both indices negative would get the top pane's
// cursor. The position must not be null.
VTRgnSquareCursor* VTRgnGuiBoardRulers::cursorForPosition(
    const VTGenModelPosition* position) const {
    if (position->getRow() < 0) {
        return topPaneCursor_.get();
    }
    if (position->getCol() < 0) {
        return leftPaneCursor_.get();
    }
    return boardCursor_.get();
}

// Keeps the cursor in use matched to the position: the position picks the cursor, and only then is
// the point, given in board coordinates, converted into that cursor's own parent.
void VTRgnGuiBoardRulers::placeCursorAt(VTGenModelPosition* position, const Point& point) {
    cursorPosition_.reset(position);
    VTRgnSquareCursor* cursor = cursorForPosition(position);
    board_.setCursor(cursor);
    cursor->setPosition(board_.fromBoard(cursor->getParent(), point));
}

// Runs for each step of a movement. A zero delta moves nothing but still settles the axis, looks
// the position up again and updates the rulers.
void VTRgnGuiBoardRulers::refreshCursorLocation(const Point& delta) {
    VTGenGuiCursor* cursor = board_.getCursor();
    if (!rowRuler_ || !colRuler_ || !leftPaneRuler_ || !cursor) {
        return;
    }
    const Point c = board_.getCursorBoardPoint();
    const Point x = getRulersCrossPoint();
    RefPtr<VTGenModelPosition> crossingCell(board_.getCursorPositionAt(x, cursor->getParent()));
    const bool moving = delta != Point::zero();
    const bool rowLocked = isRowRulerLocked();
    const bool colLocked = isColRulerLocked();
    Point centre = board_.getCursorCenterAt(c);
    bool refused = false;
    bool flipped = false;
    if (!precisionCursor_) {
        const std::optional<Point>& start = board_.getTouchStartPoint();
        // The line to stay on comes from where the touch began, not from the cell under the
        // cursor, so small sideways drift cannot carry the drag into a neighbouring row or column.
        if (!isDraggingRuler() && rulersState_ != 2 && start) {
            centre = board_.getCursorCenterAt(*start);
        }
        flipped = axisBookkeeping(delta, c, x, crossingCell.get());
    } else if (rowLocked && colLocked && !isRowRulerVisible() && !isColRulerVisible()) {
        // Locked on both axes with neither ruler in view, the precision cursor stays where it is;
        // the code below still refreshes its position.
        refused = true;
    } else if (rowLocked && !colLocked) {
        // With only the row ruler locked, the cursor moves only while it is in that ruler's row,
        // and then only horizontally. The column case below mirrors this.
        refused = !cursorPosition_ || cursorPosition_->getRow() != crossingCell->getRow();
        if (!refused) {
            dragHorz_ = true;
            // The offset is measured from the cell centre: a cursor at x 103 in a cell centred on
            // 100 gives 3.
            cursorDragOffset_ = c - centre;
        }
    } else if (colLocked && !rowLocked) {
        refused = !cursorPosition_ || cursorPosition_->getCol() != crossingCell->getCol();
        if (!refused) {
            dragHorz_ = false;
            cursorDragOffset_ = c - centre;
        }
    } else {
        flipped = axisBookkeeping(delta, c, x, crossingCell.get());
    }
    if (VTRgnSquareCursor* square = squareCursor()) {
        square->setShowAim(moving);
    }
    RefPtr<VTGenModelPosition> position;
    Point p = c;
    if (moving && !refused) {
        p = movedCursorPoint(delta, c, centre, flipped);
        position.reset(positionAfterMove(p, c));
    } else {
        // Without a move the lookup stays in the current cursor's layer, so refreshing in place
        // does not by itself choose another layer.
        position.reset(board_.getCursorPositionAt(p, cursor->getParent()));
    }
    placeCursorAt(position.get(), p);
    // Reads the position placeCursorAt has just stored, so it must come after that call.
    board_.rgnBoard()->setSelectedCell(cursorPosition_.get());
    updateRulers();
}

// Decides the drag axis; true when it flipped.
bool VTRgnGuiBoardRulers::axisBookkeeping(const Point& delta, const Point& cursor,
                                          const Point& crossing,
                                          const VTGenModelPosition* crossingCell) {
    const bool rowLocked = isRowRulerLocked();
    const bool colLocked = isColRulerLocked();
    const bool rowVisible = isRowRulerVisible();
    const bool colVisible = isColRulerVisible();
    const bool lineDrag = board_.getIsGestureInProgress();
    // With both rulers locked and in view the cursor has two lines to run on, and may change from
    // one to the other only in the cases allowed below.
    if (rowLocked && colLocked && rowVisible && colVisible) {
        // Replaced, not accumulated: after a flip movedCursorPoint applies just this step along
        // the new axis.
        cursorDragOffset_ = delta;
        bool allowed = false;
        if (lineDrag) {
            const std::optional<Point>& start = board_.getTouchStartPoint();
            // During a line drag the axis may change only while the cursor is still in the cell
            // where the touch began; otherwise the selected cell must be the one at the crossing.
            allowed = start && cursorPosition_ &&
                      cursorPosition_->isEqualToPosition(
                          RefPtr<VTGenModelPosition>(board_.getCursorPositionAt(*start)).get());
        } else {
            allowed = board_.rgnBoard()->getSelectedCell()->isEqualToPosition(crossingCell);
        }
        // The direction includes the way back to the crossing. With the cursor exactly on it and a
        // delta of (2, 5), the result is vertical, so a horizontal drag flips and true is
        // returned.
        if (allowed && isHorizontal(crossing - cursor + delta, kTolerance) != dragHorz_) {
            dragHorz_ = !dragHorz_;
            return true;
        }
        return false;
    }
    // When both are locked but only one ruler is in view, the visible one sets the axis; with
    // neither in view the column branch below applies.
    if (rowLocked && (rowVisible || !colLocked)) {
        dragHorz_ = true;
        cursorDragOffset_ = Point::zero();
    } else if (colLocked) {
        dragHorz_ = false;
        cursorDragOffset_ = Point::zero();
    } else if (lineDrag) {
        // The axis follows the net movement, not the last step: (4, 1) is horizontal, and a
        // further (1, 5) makes (5, 6), which is vertical. This change is not reported as a flip.
        cursorDragOffset_ += delta;
        dragHorz_ = isHorizontal(cursorDragOffset_, kTolerance);
    } else {
        // A free move leaves the drag axis as it was and starts the next line drag from a zero
        // offset.
        cursorDragOffset_ = Point::zero();
    }
    return false;
}

Point VTRgnGuiBoardRulers::movedCursorPoint(const Point& delta, const Point& cursor,
                                            const Point& centre, bool flipped) const {
    Point p;
    // After a flip the cursor restarts from a cell centre, which drops whatever it had gathered
    // along the old axis.
    if (flipped) {
        const std::optional<Point>& start = board_.getTouchStartPoint();
        const Point from = start ? board_.getCursorCenterAt(*start) : centre;
        p = from + (dragHorz_ ? Point(cursorDragOffset_.x, 0) : Point(0, cursorDragOffset_.y));
    } else {
        p = cursor + delta;
        // A line drag or a lock pins the other coordinate to the centre; without either, the
        // cursor moves freely in both directions.
        if (board_.getIsGestureInProgress() || isRowRulerLocked() || isColRulerLocked()) {
            (dragHorz_ ? p.y : p.x) = dragHorz_ ? centre.y : centre.x;
        }
    }
    // The limits run in this order, the locked rulers last, so their coordinates are judged on the
    // point the bounds and panes have already limited.
    p = VTGenGuiUtils::boundPoint(p, board_.getCursorBounds());
    p = limitUnderFrozenPanes(p, cursor);
    if (rulersState_ == 2) {
        p = keepLockedRulerCoordinates(p, cursor, getRulersCrossPoint());
    }
    return p;
}

// A cursor on the grid stops at the first cell beside a frozen pane; it enters the pane's clues
// only from that edge, or while the ruler that crosses into the pane is dragged.
Point VTRgnGuiBoardRulers::limitUnderFrozenPanes(const Point& point, const Point& cursor) const {
    const VTRgnGuiBoardGeometry g = geometry();
    if (!g.isFrozen()) {
        return point;
    }
    Point p = point;
    const VTGenGuiCursor* inUse = board_.getCursor();
    const bool onlyColDragged = isDraggingColRuler_ && !isDraggingRowRuler_;
    const bool onlyRowDragged = isDraggingRowRuler_ && !isDraggingColRuler_;
    // With the limit at 50, a grid cursor at 80 asked to go to 30 stops at 50. The next step to 30
    // starts from the edge and passes if the point is on the left pane.
    if (!onlyRowDragged && inUse != leftPaneCursor_.get()) {
        const float limit = g.firstVisibleColumnCentre();
        const bool enters = inUse == boardCursor_.get() &&
                            (std::fabs(cursor.x - limit) < kTolerance || isDraggingColRuler_);
        if (p.x < limit && !(enters && g.isPointOnLeftPane(p))) {
            p.x = limit;
        }
    }
    // Board y grows upward and the top clues lie above the grid, so here the limit is an upper
    // one.
    if (!onlyColDragged && inUse != topPaneCursor_.get()) {
        const float limit = g.firstVisibleRowCentre();
        const bool enters = inUse == boardCursor_.get() &&
                            (std::fabs(cursor.y - limit) < kTolerance || isDraggingRowRuler_);
        if (p.y > limit && !(enters && g.isPointOnTopPane(p))) {
            p.y = limit;
        }
    }
    return p;
}

Point VTRgnGuiBoardRulers::keepLockedRulerCoordinates(const Point& point, const Point& cursor,
                                                      const Point& crossing) const {
    Point p = point;
    // Only a diagonal step is corrected. With the crossing at (100, 60), the row ruler locked and
    // the cursor at (80, 60), a step to (85, 63) becomes (85, 60); a step along one axis passes
    // unchanged.
    if (std::fabs(p.x - cursor.x) >= kTolerance && std::fabs(p.y - cursor.y) >= kTolerance) {
        if (isRowRulerLocked()) {
            p.y = crossing.y;
        }
        if (isColRulerLocked()) {
            p.x = crossing.x;
        }
    }
    return p;
}

// Looks up the cell or clue at the moved point, choosing the layer where a pane covers the grid,
// since one point can then mean either a cell or a clue.
VTGenModelPosition* VTRgnGuiBoardRulers::positionAfterMove(const Point& point,
                                                           const Point& cursor) const {
    const VTRgnGuiBoardGeometry g = geometry();
    const bool onLeft = g.isPointOnLeftPane(point);
    const bool onTop = g.isPointOnTopPane(point);
    const VTGenGuiCursor* inUse = board_.getCursor();
    if (inUse == boardCursor_.get() && board_.isPointOnMainBoard(point) && (onLeft || onTop)) {
        const bool atLeftEdge = std::fabs(cursor.x - g.firstVisibleColumnCentre()) < kTolerance;
        const bool atTopEdge = std::fabs(cursor.y - g.firstVisibleRowCentre()) < kTolerance;
        const bool entering = g.isFrozen() && ((onLeft && (atLeftEdge || isDraggingColRuler_)) ||
                                               (onTop && (atTopEdge || isDraggingRowRuler_)));
        // A grid cursor that is not entering a pane keeps to the grid's layer, so it gets the cell
        // beneath the pane and not the clue drawn over it.
        if (!entering) {
            return board_.getCursorPositionAt(point, board_.getBoardNode());
        }
    }
    // A cursor that starts and ends on the left pane stays among that pane's clues.
    if (inUse == leftPaneCursor_.get() && g.isPointOnLeftPane(cursor) && onLeft) {
        return board_.getCursorPositionAt(point, board_.getLeftPaneNode());
    }
    return board_.getCursorPositionAt(point);
}

// Snap at gesture end.

void VTRgnGuiBoardRulers::snapCursor() {
    VTGenGuiCursor* cursor = board_.getCursor();
    if (!rowRuler_ || !colRuler_ || !cursor || !cursorPosition_) {
        return;
    }
    const VTRgnGuiBoardGeometry g = geometry();
    // The target is the centre of the stored position, not of whatever lies under the cursor now.
    Point p = board_.getCursorCenterByPosition(cursorPosition_.get());
    const Point x = getRulersCrossPoint();
    const Point c = board_.getCursorBoardPoint();
    RefPtr<VTGenModelPosition> crossingCell(board_.getCursorPositionAt(x, cursor->getParent()));
    if (g.getBoardVisibleBounds().containsPoint(c)) {
        p = clampToVisibleCentres(p, crossingCell.get());
    }
    // Keeps the grid's cursor out from under the frozen panes: x no further left than the first
    // visible column, y no higher than the first visible row.
    if (g.isFrozen() && cursor == boardCursor_.get() &&
        (isRowRulerVisible() || isColRulerVisible())) {
        p.x = std::max(p.x, g.firstVisibleColumnCentre());
        p.y = std::min(p.y, g.firstVisibleRowCentre());
    }
    if (rulersState_ == 2) {
        p = keepLockedRulerCoordinates(p, c, x);
    }
    // A pane's cursor that snaps onto the grid hands over to the board's cursor. This must precede
    // the placement below, which converts the point into the parent of the cursor in use.
    if (!panesFreeze_ && cursor != boardCursor_.get() && board_.isPointOnMainBoardOnly(p)) {
        board_.setCursor(boardCursor_.get());
        cursor = boardCursor_.get();
    }
    cursor->setPosition(board_.fromBoard(cursor->getParent(), p));
    // The limits above may have moved the point to another cell, so the position is looked up
    // again from the final point.
    cursorPosition_.reset(board_.getCursorPositionAt(p, cursor->getParent()));
    updateRulers();
}

// Along the ruler's own line, the snapped point stays between the first and last centres in view.
Point VTRgnGuiBoardRulers::clampToVisibleCentres(const Point& point,
                                                 const VTGenModelPosition* crossingCell) const {
    const VTRgnGuiBoardGeometry g = geometry();
    const Rect bounds = g.getBoardVisibleBounds();
    const float cs = g.getDimensions().cellSize;
    const Point& o = g.getPlacement().origin;
    auto clampAlong = [&](float value, int clues, int count, bool rows) {
        float low = 0, high = 0;
        bool any = false;
        // Negative lines are the clue lines, whose centres come from the geometry. Grid centres
        // are computed: with an origin x of 100 and cells of 20, column 2 is centred on 150.
        for (int line = -clues; line < count; ++line) {
            float centre;
            if (line >= 0) {
                centre = rows ? o.y - cs * (static_cast<float>(line) + 0.5f)
                              : o.x + cs * (static_cast<float>(line) + 0.5f);
            } else {
                const Point hint =
                    g.getHintCenterByPosition(rows ? VTRgnGuiBoardGeometry::Cell{line, 0}
                                                   : VTRgnGuiBoardGeometry::Cell{0, line});
                centre = rows ? hint.y : hint.x;
            }
            const bool inView = rows ? within(centre, bounds.getMinY(), bounds.getMaxY())
                                     : within(centre, bounds.getMinX(), bounds.getMaxX());
            if (inView) {
                // The first centre in view sets both ends. Row centres descend as the line number
                // grows, so minimum and maximum are taken rather than first and last.
                low = any ? std::min(low, centre) : centre;
                high = any ? std::max(high, centre) : centre;
                any = true;
            }
        }
        // With centres in view from 110 to 190, a value of 210 becomes 190; with none in view the
        // value stays as it is.
        return any ? std::min(high, std::max(low, value)) : value;
    };
    const VTRgnGuiBoardGeometry::Dimensions& d = g.getDimensions();
    Point p = point;
    // In the column ruler's column the cursor runs vertically, so y is limited; in the row ruler's
    // row, x is. At the crossing cell both apply.
    if (cursorPosition_->getCol() == crossingCell->getCol()) {
        p.y = clampAlong(p.y, d.clues, d.rows, true);
    }
    if (cursorPosition_->getRow() == crossingCell->getRow()) {
        p.x = clampAlong(p.x, d.clues, d.cols, false);
    }
    return p;
}
