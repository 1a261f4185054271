// The region board's rulers, frozen panes and cursor: the four ruler nodes and their frames,
// following the cursor or staying locked, their display and counters, the precision cursor, its
// movement along one axis at a time, its snapping to a cell or clue centre, and the cursor tip.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/UserDefaults.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/puzzle/HostCallbacks.h"
#include "generic/puzzle/VTAppUtils.h"
#include "product/gui/VTRgnGuiBoard.h"

using engine::Point;
using engine::Rect;
using engine::RefPtr;
using engine::SceneNode;

namespace {

constexpr engine::Color3B kRulerColor = engine::Color3B::fromRgb(0xaf5689);
constexpr engine::Color3B kEmptyCounterColor(166, 166, 166);
constexpr float kRulerHitExpansion = 30;
constexpr float kTolerance = 0.005f;
// Stands for "no crossing": far outside every ruler (as a float it reads 123456792).
constexpr float kNoCrossing = 123456790.0f;
constexpr int kPaneRulerZ = 6;
constexpr int kRulerCropZ = -100;
constexpr float kCounterMargin = 6;
constexpr const char* kCursorTipShownKey = "CursorTipWasShown";
constexpr float kTipRadiusCells = 1.5f;
constexpr float kTipRadiusPoints = 10;

bool within(float value, float low, float high) {
    const float clamped = std::min(high, std::max(low, value));
    return std::fabs(clamped - value) < kTolerance;
}

// The dominant axis of a movement; magnitudes closer than the tolerance keep horizontal.
bool isHorizontal(const Point& movement) {
    const float dx = std::fabs(movement.x);
    const float dy = std::fabs(movement.y);
    return dx > dy || std::fabs(dx - dy) < kTolerance;
}

Rect boundsOf(const Rect& a) {
    return Rect(std::min(a.getMinX(), a.getMaxX()), std::min(a.getMinY(), a.getMaxY()),
                std::fabs(a.size.width), std::fabs(a.size.height));
}

}  // namespace

// Construction and frames.

void VTRgnGuiBoard::configureRulers() {
    const float cs = cellSize();
    const float half = static_cast<float>(-kCellSize / 2);
    const float w = gridWidth();
    const float h = gridHeight();
    const float clues = cluesExtent();
    const float ps = paneSpacing();
    const float counters = counterSpacing();
    const float x0 = -clues - ps;
    const int numbers = cluesCount();
    const Point& o = cellsOrigin_;
    const Point c = getCursorBoardPoint();
    const Rect zero = Rect::zero();

    rowRuler_->init(Rect(0, half, w + counters - 1, cs), kRulerColor, zero, zero,
                    Rect(w, half, counters, cs), Rect(w + counters + 2, half, cs, cs), numbers);
    colRuler_->init(Rect(half, 0, cs, -(h + counters - 1)), kRulerColor, zero, zero,
                    Rect(half, -h, cs, -counters), Rect(half, -h - counters - cs - 2, cs, cs),
                    numbers);
    const std::pair<VTRgnRulerNode*, int> cropped[] = {{rowRuler_.get(), kRowRulerCropTag},
                                                       {colRuler_.get(), kColRulerCropTag}};
    for (const auto& [ruler, tag] : cropped) {
        SceneNode* crop = SceneNode::create();
        rulersNode_->addChild(crop, kRulerCropZ, tag);
        ruler->setCropNode(crop);
        ruler->setCropEnabled(true);
    }
    // The board rulers stay where the view state (or its reset) put them: placing them at the
    // cursor here would throw the saved crossing away.

    if (!leftPaneRuler_) {
        leftPaneRuler_.reset(VTRgnRulerNode::create(
            Rect(x0 - cs / 2, half, clues + ps + cs / 2, cs), kRulerColor,
            Rect(x0 - cs / 2, half, cs / 2, cs), zero, Rect(-ps, half, ps, cs), zero, 0));
        leftPaneNode_->addChild(leftPaneRuler_.get(), kPaneRulerZ, kRowRulerTag);
    }
    if (!topPaneRuler_) {
        const float depth = clues + ps + cs / 2;
        topPaneRuler_.reset(VTRgnRulerNode::create(Rect(half, depth, cs, -depth), kRulerColor,
                                                   Rect(half, depth, cs, -cs / 2), zero,
                                                   Rect(half, ps, cs, -ps), zero, 0));
        topPaneNode_->addChild(topPaneRuler_.get(), kPaneRulerZ, kColRulerTag);
    }
    leftPaneRuler_->setPosition(Point(o.x, fromBoard(leftPaneNode_.get(), c).y));
    topPaneRuler_->setPosition(Point(fromBoard(topPaneNode_.get(), c).x, o.y));
    leftPaneRuler_->setDrawFrame(true);
    topPaneRuler_->setDrawFrame(true);
    const float expansion = kRulerHitExpansion * VTAppUtils::getDeviceDensity();
    for (VTRgnRulerNode* ruler :
         {rowRuler_.get(), colRuler_.get(), leftPaneRuler_.get(), topPaneRuler_.get()}) {
        ruler->setColor(kRulerColor);
        ruler->setHitAreaExpansion(expansion);
    }
}

float VTRgnGuiBoard::backdropStripWidth() const {
    return geometry().backdropStripWidth();
}

// With frozen panes the rulers end at the window's right edge and above the bottom strip, so
// their counters stay in view.
void VTRgnGuiBoard::layOutRulerFrames() {
    if (!rowRuler_ || !colRuler_) {
        return;
    }
    const float cs = cellSize();
    const float half = static_cast<float>(-kCellSize / 2);
    const float clues = cluesExtent();
    const float counters = counterSpacing();
    const Rect zero = Rect::zero();

    float rowLength = gridWidth() + counters + clues + 2;
    if (isFrozen()) {
        const float windowRight = getWinSize().width;
        const Point end = rowRuler_->convertToWorldSpace(Point(rowLength, 0));
        if (end.x > windowRight) {
            rowLength = rowRuler_->convertToNodeSpace(Point(windowRight, end.y)).x;
        }
    }
    const float rowEnd = rowLength - clues - 3;
    rowRuler_->setFrame(Rect(0, half, rowEnd, cs), zero, Rect(0, half, 0, cs),
                        Rect(rowEnd, half, -counters, cs), Rect(rowEnd, half, cs, cs));

    float colLength = gridHeight() + counters + clues + 2;
    if (isFrozen()) {
        SceneNode* strip = paneBackdropNode_->getChildByTag(kBottomBackdropTag);
        const float limit =
            (strip->getContentSize().height - (clues + counters + kCounterMargin)) * getScale();
        const Point end = colRuler_->convertToWorldSpace(Point(0, -colLength));
        if (end.y < limit) {
            colLength = -colRuler_->convertToNodeSpace(Point(end.x, limit)).y;
        }
    }
    const float colEnd = -(colLength - clues - 3);
    colRuler_->setFrame(Rect(half, 0, cs, colEnd), zero, Rect(half, 0, cs, 0),
                        Rect(half, colEnd, cs, counters), Rect(half, colEnd, cs, -cs));
    updateRulersIntersectionRect();
}

// States set by the host.

void VTRgnGuiBoard::setPanesFreeze(bool freeze) {
    if (freeze == panesFreeze_) {
        return;
    }
    panesFreeze_ = freeze;
    pan(getPosition(), nullptr);
    updateRulersDisplay();
}

void VTRgnGuiBoard::setRulersState(int state) {
    if (state < 0 || state > 2) {
        engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: rulers state %d is not 0, 1 or 2; %d kept", state,
                    rulersState_);
        return;
    }
    if (state == rulersState_) {
        return;
    }
    const int old = rulersState_;
    rulersState_ = state;
    if (!cursor_) {
        return;
    }
    const float half = cellSize() / 2;
    const Rect r = rectInset(getGridVisibleBounds(), half, half);
    const Point c = getCursorBoardPoint();
    const bool outside =
        (c.x < r.getMinX() || c.x > r.getMaxX()) && (c.y < r.getMinY() || c.y > r.getMaxY());
    if (old == 0 && !precisionCursor_ && outside) {
        refreshCursorLocation(getCursorDelta(getCellCenterAt(Point(r.getMidX(), r.getMidY()))));
        repositionPanes();
        return;
    }
    snapCursorToRulers();
    refreshCursorLocation(Point::zero());
    repositionPanes();
}

void VTRgnGuiBoard::setPrecisionCursorMode(bool on) {
    precisionCursor_ = on;
    if (!on) {
        cursorTipPending_ = false;
        if (cursor_) {
            cursor_->setVisible(false);
        }
        if (rulersState_ == 2) {
            snapCursorToRulers();
        }
    } else {
        cursorTipPending_ =
            !engine::UserDefaults::shared().getBoolForKey(kCursorTipShownKey, false);
        if (cursor_ && !isSolved()) {
            cursor_->setVisible(true);
        }
    }
    cursorBounds_ = getDefaultCursorBounds();
    updateRulers();
}

// Queries.

bool VTRgnGuiBoard::isRowRulerLocked() const {
    return (rulersState_ == 2 || isDraggingColRuler_) && !isDraggingRowRuler_;
}

bool VTRgnGuiBoard::isColRulerLocked() const {
    return (rulersState_ == 2 || isDraggingRowRuler_) && !isDraggingColRuler_;
}

bool VTRgnGuiBoard::isRowRulerVisible() const {
    const Rect bounds = getGridVisibleBounds();
    return within(getRulersCrossPoint().y, bounds.getMinY(), bounds.getMaxY());
}

bool VTRgnGuiBoard::isColRulerVisible() const {
    const Rect bounds = getGridVisibleBounds();
    return within(getRulersCrossPoint().x, bounds.getMinX(), bounds.getMaxX());
}

Point VTRgnGuiBoard::getRulersCrossPoint() const {
    if (!rowRuler_ || !colRuler_) {
        return Point::zero();
    }
    return Point(toBoard(colRuler_->getParent(), colRuler_->getPosition()).x,
                 toBoard(rowRuler_->getParent(), rowRuler_->getPosition()).y);
}

Point VTRgnGuiBoard::getCursorDelta(const Point& point) const {
    return point - getCursorBoardPoint();
}

// The first touch near the cursor shows the host's tip once, and does nothing else.
bool VTRgnGuiBoard::checkAlertCursorTip(const Point& point) {
    if (!cursorTipPending_ || isSolved() || !cursor_) {
        return false;
    }
    const float radius = cellSize() / kTipRadiusCells + kTipRadiusPoints / getScale();
    const Point c = getCursorBoardPoint();
    if (std::fabs(point.x - c.x) > radius || std::fabs(point.y - c.y) > radius) {
        return false;
    }
    alertCursorTipJNI();
    cursorTipPending_ = false;
    engine::UserDefaults::shared().setBoolForKey(kCursorTipShownKey, true);
    engine::UserDefaults::shared().flush();
    return true;
}

// Following the cursor.

void VTRgnGuiBoard::moveRuler(VTRgnRulerNode* ruler, SceneNode* parent) {
    SceneNode* old = ruler->getParent();
    if (old == parent || !old) {
        return;
    }
    RefPtr<VTRgnRulerNode> kept(ruler);
    const Point board = toBoard(old, ruler->getPosition());
    const int z = ruler->getZOrder();
    const int tag = ruler->getTag();
    ruler->removeFromParent(false);
    parent->addChild(ruler, z, tag);
    ruler->setPosition(fromBoard(parent, board));
}

void VTRgnGuiBoard::updateRulers() {
    if (!rowRuler_ || !colRuler_ || !leftPaneRuler_ || !topPaneRuler_ || !cursor_) {
        return;
    }
    const Point c = getCursorBoardPoint();
    const SceneNode* parent = cursor_->getParent();
    const Point& o = cellsOrigin_;

    if (!(rulersState_ == 2 && isRowRulerLocked())) {
        moveRuler(rowRuler_.get(),
                  parent == topPaneNode_.get() ? topPaneNode_.get() : rulersNode_.get());
    }
    Point row = toBoard(rowRuler_->getParent(), rowRuler_->getPosition());
    if (!isRowRulerLocked()) {
        row.y = c.y;
    }
    rowRuler_->setPosition(fromBoard(rowRuler_->getParent(), row));
    const float paneY = fromBoard(leftPaneNode_.get(), row).y;
    leftPaneRuler_->setPosition(Point(o.x, paneY));
    leftPaneMask_->setCenter(paneY - o.y);

    if (!(rulersState_ == 2 && isColRulerLocked())) {
        moveRuler(colRuler_.get(),
                  parent == leftPaneNode_.get() ? leftPaneNode_.get() : rulersNode_.get());
    }
    Point col = toBoard(colRuler_->getParent(), colRuler_->getPosition());
    if (!isColRulerLocked()) {
        col.x = c.x;
    }
    colRuler_->setPosition(fromBoard(colRuler_->getParent(), col));
    const float paneX = fromBoard(topPaneNode_.get(), col).x;
    topPaneRuler_->setPosition(Point(paneX, o.y));
    topPaneMask_->setCenter(paneX - o.x);

    if (isDraggingRowRuler_ || isDraggingColRuler_) {
        snapCursorToRulers();
    }
    updateRulersDisplay();
    updateRulersIntersectionRect();
}

// Display.

void VTRgnGuiBoard::updateRulersDisplay() {
    if (!rowRuler_ || !colRuler_ || !leftPaneRuler_ || !topPaneRuler_) {
        return;
    }
    const Rect bounds = getGridVisibleBounds();
    const Point x = getRulersCrossPoint();
    displayRuler(rowRuler_.get(), leftPaneRuler_.get(), leftPaneMask_.get(),
                 rowRuler_->getParent() != topPaneNode_.get() &&
                     within(x.y, bounds.getMinY(), bounds.getMaxY()));
    displayRuler(colRuler_.get(), topPaneRuler_.get(), topPaneMask_.get(),
                 colRuler_->getParent() != leftPaneNode_.get() &&
                     within(x.x, bounds.getMinX(), bounds.getMaxX()));
    updateRulerCounters(x);
    updateCursorVisibility(bounds);
}

void VTRgnGuiBoard::displayRuler(VTRgnRulerNode* ruler, VTRgnRulerNode* paneRuler,
                                 VTRgnMaskHintsNode* mask, bool inView) {
    const bool solved = isSolved();
    const bool visible = inView && !solved && (rulersState_ != 0 || precisionCursor_);
    ruler->setVisible(visible);
    ruler->setCropEnabled(inView);
    ruler->setFillFrame(rulersState_ != 0);
    paneRuler->setVisible(visible);
    mask->setMargin(visible ? cellSize() / 2 : 0);
    mask->setVisible(rulersState_ == 2 && !solved);
}

// Each counter shows how many cells of its line hold the colour under the crossing (or the
// precision cursor); with two clues the second number counts the painted runs.
void VTRgnGuiBoard::updateRulerCounters(const Point& crossing) {
    VTRgnModelBoard* model = rgnBoard();
    RefPtr<VTGenModelPosition> crossingCell(getCellPositionAt(crossing));
    RefPtr<VTGenModelPosition> cell(precisionCursor_ ? getCellPositionAt(getCursorBoardPoint())
                                                     : crossingCell.get());
    const int value = getCellCurrentColor(model->getCellIndex(cell.get()));
    const engine::Color3B color = value >= 1 ? colorForValue(value) : kEmptyCounterColor;
    const bool both = rowRuler_->isVisible() && colRuler_->isVisible();
    const int inColumn = cellsWithColorForColumn(value, cell->getCol());
    const bool colShown = both && inColumn > 0 &&
                          (!isColRulerLocked() || crossingCell->getCol() == cell->getCol()) &&
                          cursorPosition_ && cursorPosition_->getRow() >= 0;
    colRuler_->setNumber(inColumn, 1, color, colShown);
    const int inRow = cellsWithColorForRow(value, cell->getRow());
    const bool rowShown = both && inRow > 0 &&
                          (!isRowRulerLocked() || crossingCell->getRow() == cell->getRow()) &&
                          cursorPosition_ && cursorPosition_->getCol() >= 0;
    rowRuler_->setNumber(inRow, 1, color, rowShown);

    int colRuns = 0, colCells = 0, rowRuns = 0, rowCells = 0;
    const bool counted =
        model->getNumberOfPaintedRegionsCol(&colRuns, &colCells, cell->getCol(), true) &&
        model->getNumberOfPaintedRegionsRow(&rowRuns, &rowCells, cell->getRow(), true);
    if (counted && cluesCount() > 1) {
        colRuler_->setNumber2(colRuns, 1, colCells == 0 ? kEmptyCounterColor : colorForValue(1),
                              rowShown);
        rowRuler_->setNumber2(rowRuns, 1, rowCells == 0 ? kEmptyCounterColor : colorForValue(1),
                              rowShown);
    } else {
        colRuler_->setNumber2(0, 1, kEmptyCounterColor, false);
        rowRuler_->setNumber2(0, 1, kEmptyCounterColor, false);
    }
}

void VTRgnGuiBoard::updateCursorVisibility(const Rect& bounds) {
    for (VTRgnSquareCursor* cursor :
         {boardCursor_.get(), leftPaneCursor_.get(), topPaneCursor_.get()}) {
        cursor->setVisible(false);
    }
    if (cursor_ != boardCursor_.get()) {
        return;
    }
    const Point c = getCursorBoardPoint();
    const bool inside = within(c.x, bounds.getMinX(), bounds.getMaxX()) &&
                        within(c.y, bounds.getMinY(), bounds.getMaxY());
    boardCursor_->setVisible(precisionCursor_ && !isSolved() && inside);
    if (precisionCursor_ && rulersState_ == 0) {
        boardCursor_->setShowAim(true);
    }
}

// The band of the row ruler is cut where the column ruler crosses it.
void VTRgnGuiBoard::updateRulersIntersectionRect() {
    if (!rowRuler_ || !colRuler_) {
        return;
    }
    auto boardBox = [this](const VTRgnRulerNode* ruler) {
        const engine::Size size = ruler->getContentSize();
        const Point a = toBoard(ruler, Point::zero());
        const Point b = toBoard(ruler, Point(size.width, size.height));
        return boundsOf(Rect(a.x, a.y, b.x - a.x, b.y - a.y));
    };
    if (!rowRuler_->isVisible() || !colRuler_->isVisible() || !cursor_ ||
        !boardBox(rowRuler_.get()).intersectsRect(boardBox(colRuler_.get()))) {
        rowRuler_->setRulersIntersection(kNoCrossing);
        return;
    }
    rowRuler_->setRulersIntersection(cursor_->getPositionX() - rowRuler_->getPositionX());
}

void VTRgnGuiBoard::snapCursorToRulers() {
    if (!rowRuler_ || !colRuler_ || !leftPaneRuler_) {
        return;
    }
    const Point x = getRulersCrossPoint();
    VTRgnGuiBoardDrawNode* node = boardNode_.get();
    VTRgnSquareCursor* cursor = boardCursor_.get();
    if (rowRuler_->getParent() == topPaneNode_.get()) {
        node = topPaneNode_.get();
        cursor = topPaneCursor_.get();
    } else if (colRuler_->getParent() == leftPaneNode_.get()) {
        node = leftPaneNode_.get();
        cursor = leftPaneCursor_.get();
    }
    cursorPosition_.reset(getCursorPositionAt(x, node));
    cursor_.reset(cursor);
    cursor->setPosition(fromBoard(node, x));
    updateRulersDisplay();
    rgnBoard()->setSelectedCell(cursorPosition_.get());
}

// Cursor movement.

VTRgnSquareCursor* VTRgnGuiBoard::squareCursor() const {
    return engine::as<VTRgnSquareCursor>(cursor_.get());
}

VTRgnSquareCursor* VTRgnGuiBoard::cursorForPosition(const VTGenModelPosition* position) const {
    if (position->getRow() < 0) {
        return topPaneCursor_.get();
    }
    if (position->getCol() < 0) {
        return leftPaneCursor_.get();
    }
    return boardCursor_.get();
}

void VTRgnGuiBoard::placeCursorAt(VTGenModelPosition* position, const Point& point) {
    cursorPosition_.reset(position);
    VTRgnSquareCursor* cursor = cursorForPosition(position);
    cursor_.reset(cursor);
    cursor->setPosition(fromBoard(cursor->getParent(), point));
}

void VTRgnGuiBoard::refreshCursorLocation(const Point& delta) {
    if (!rowRuler_ || !colRuler_ || !leftPaneRuler_ || !cursor_) {
        return;
    }
    const Point c = getCursorBoardPoint();
    const Point x = getRulersCrossPoint();
    RefPtr<VTGenModelPosition> crossingCell(getCursorPositionAt(x, cursor_->getParent()));
    const bool moving = delta != Point::zero();
    const bool rowLocked = isRowRulerLocked();
    const bool colLocked = isColRulerLocked();
    Point centre = getCursorCenterAt(c);
    bool refused = false;
    bool flipped = false;
    if (!precisionCursor_) {
        if (!isDraggingColRuler_ && !isDraggingRowRuler_ && rulersState_ != 2 && touchStartPoint_) {
            centre = getCursorCenterAt(*touchStartPoint_);
        }
        flipped = axisBookkeeping(delta, c, x, crossingCell.get());
    } else if (rowLocked && colLocked && !isRowRulerVisible() && !isColRulerVisible()) {
        refused = true;
    } else if (rowLocked && !colLocked) {
        refused = !cursorPosition_ || cursorPosition_->getRow() != crossingCell->getRow();
        if (!refused) {
            dragHorz_ = true;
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
    if (VTRgnSquareCursor* cursor = squareCursor()) {
        cursor->setShowAim(moving);
    }
    RefPtr<VTGenModelPosition> position;
    Point p = c;
    if (moving && !refused) {
        p = movedCursorPoint(delta, c, centre, flipped);
        position.reset(positionAfterMove(p, c));
    } else {
        position.reset(getCursorPositionAt(p, cursor_->getParent()));
    }
    placeCursorAt(position.get(), p);
    rgnBoard()->setSelectedCell(cursorPosition_.get());
    updateRulers();
}

// Decides the drag axis; true when it flipped.
bool VTRgnGuiBoard::axisBookkeeping(const Point& delta, const Point& cursor, const Point& crossing,
                                    const VTGenModelPosition* crossingCell) {
    const bool rowLocked = isRowRulerLocked();
    const bool colLocked = isColRulerLocked();
    const bool rowVisible = isRowRulerVisible();
    const bool colVisible = isColRulerVisible();
    if (rowLocked && colLocked && rowVisible && colVisible) {
        cursorDragOffset_ = delta;
        bool allowed = false;
        if (isGestureInProgress_) {
            allowed = touchStartPoint_ && cursorPosition_ &&
                      cursorPosition_->isEqualToPosition(
                          RefPtr<VTGenModelPosition>(getCursorPositionAt(*touchStartPoint_)).get());
        } else {
            allowed = rgnBoard()->getSelectedCell()->isEqualToPosition(crossingCell);
        }
        if (allowed && isHorizontal(crossing - cursor + delta) != dragHorz_) {
            dragHorz_ = !dragHorz_;
            return true;
        }
        return false;
    }
    if (rowLocked && (rowVisible || !colLocked)) {
        dragHorz_ = true;
        cursorDragOffset_ = Point::zero();
    } else if (colLocked) {
        dragHorz_ = false;
        cursorDragOffset_ = Point::zero();
    } else if (isGestureInProgress_) {
        cursorDragOffset_ += delta;
        dragHorz_ = isHorizontal(cursorDragOffset_);
    } else {
        cursorDragOffset_ = Point::zero();
    }
    return false;
}

Point VTRgnGuiBoard::movedCursorPoint(const Point& delta, const Point& cursor, const Point& centre,
                                      bool flipped) const {
    Point p;
    if (flipped) {
        const Point start = touchStartPoint_ ? getCursorCenterAt(*touchStartPoint_) : centre;
        p = start + (dragHorz_ ? Point(cursorDragOffset_.x, 0) : Point(0, cursorDragOffset_.y));
    } else {
        p = cursor + delta;
        if (isGestureInProgress_ || isRowRulerLocked() || isColRulerLocked()) {
            (dragHorz_ ? p.y : p.x) = dragHorz_ ? centre.y : centre.x;
        }
    }
    p = VTGenGuiUtils::boundPoint(p, cursorBounds_);
    p = limitUnderFrozenPanes(p, cursor);
    if (rulersState_ == 2) {
        p = keepLockedRulerCoordinates(p, cursor, getRulersCrossPoint());
    }
    return p;
}

// A cursor on the grid stops at the first cell beside a frozen pane; it enters the pane's clues
// only from that edge, or while the ruler that crosses into the pane is dragged.
Point VTRgnGuiBoard::limitUnderFrozenPanes(const Point& point, const Point& cursor) const {
    if (!isFrozen()) {
        return point;
    }
    Point p = point;
    const bool onlyColDragged = isDraggingColRuler_ && !isDraggingRowRuler_;
    const bool onlyRowDragged = isDraggingRowRuler_ && !isDraggingColRuler_;
    if (!onlyRowDragged && cursor_ != leftPaneCursor_.get()) {
        const float limit = firstVisibleColumnCentre();
        const bool enters = cursor_ == boardCursor_.get() &&
                            (std::fabs(cursor.x - limit) < kTolerance || isDraggingColRuler_);
        if (p.x < limit && !(enters && isPointOnLeftPane(p))) {
            p.x = limit;
        }
    }
    if (!onlyColDragged && cursor_ != topPaneCursor_.get()) {
        const float limit = firstVisibleRowCentre();
        const bool enters = cursor_ == boardCursor_.get() &&
                            (std::fabs(cursor.y - limit) < kTolerance || isDraggingRowRuler_);
        if (p.y > limit && !(enters && isPointOnTopPane(p))) {
            p.y = limit;
        }
    }
    return p;
}

Point VTRgnGuiBoard::keepLockedRulerCoordinates(const Point& point, const Point& cursor,
                                                const Point& crossing) const {
    Point p = point;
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

VTGenModelPosition* VTRgnGuiBoard::positionAfterMove(const Point& point,
                                                     const Point& cursor) const {
    const bool onPane = isPointOnLeftPane(point) || isPointOnTopPane(point);
    if (cursor_ == boardCursor_.get() && isPointOnMainBoard(point) && onPane) {
        const bool atLeftEdge = std::fabs(cursor.x - firstVisibleColumnCentre()) < kTolerance;
        const bool atTopEdge = std::fabs(cursor.y - firstVisibleRowCentre()) < kTolerance;
        const bool entering =
            isFrozen() && ((isPointOnLeftPane(point) && (atLeftEdge || isDraggingColRuler_)) ||
                           (isPointOnTopPane(point) && (atTopEdge || isDraggingRowRuler_)));
        if (!entering) {
            return getCursorPositionAt(point, boardNode_.get());
        }
    }
    if (cursor_ == leftPaneCursor_.get() && isPointOnLeftPane(cursor) && isPointOnLeftPane(point)) {
        return getCursorPositionAt(point, leftPaneNode_.get());
    }
    return getCursorPositionAt(point);
}

// The centre of the first cell right of the row-clue pane (below the column-clue pane) that lies
// in the visible grid.
float VTRgnGuiBoard::firstVisibleColumnCentre() const {
    return geometry().firstVisibleColumnCentre();
}

float VTRgnGuiBoard::firstVisibleRowCentre() const {
    return geometry().firstVisibleRowCentre();
}

// Snap at gesture end.

void VTRgnGuiBoard::snapCursor() {
    if (!rowRuler_ || !colRuler_ || !cursor_ || !cursorPosition_) {
        return;
    }
    Point p = getCursorCenterByPosition(cursorPosition_.get());
    const Point x = getRulersCrossPoint();
    const Point c = getCursorBoardPoint();
    RefPtr<VTGenModelPosition> crossingCell(getCursorPositionAt(x, cursor_->getParent()));
    if (getBoardVisibleBounds().containsPoint(c)) {
        p = clampToVisibleCentres(p, crossingCell.get());
    }
    if (isFrozen() && cursor_ == boardCursor_.get() &&
        (isRowRulerVisible() || isColRulerVisible())) {
        p.x = std::max(p.x, firstVisibleColumnCentre());
        p.y = std::min(p.y, firstVisibleRowCentre());
    }
    if (rulersState_ == 2) {
        p = keepLockedRulerCoordinates(p, c, x);
    }
    if (!panesFreeze_ && cursor_ != boardCursor_.get() && isPointOnMainBoardOnly(p)) {
        cursor_.reset(boardCursor_.get());
    }
    cursor_->setPosition(fromBoard(cursor_->getParent(), p));
    cursorPosition_.reset(getCursorPositionAt(p, cursor_->getParent()));
    updateRulers();
}

// Along the ruler's own line, the snapped point stays between the first and last centres in view.
Point VTRgnGuiBoard::clampToVisibleCentres(const Point& point,
                                           const VTGenModelPosition* crossingCell) const {
    const Rect bounds = getBoardVisibleBounds();
    const float cs = cellSize();
    const Point& o = cellsOrigin_;
    auto clampAlong = [&](float value, int clues, int count, bool rows) {
        float low = 0, high = 0;
        bool any = false;
        for (int line = -clues; line < count; ++line) {
            float centre;
            if (line >= 0) {
                centre = rows ? o.y - cs * (static_cast<float>(line) + 0.5f)
                              : o.x + cs * (static_cast<float>(line) + 0.5f);
            } else {
                RefPtr<VTGenModelPosition> clue(rows ? VTGenModelPosition::create(line, 0)
                                                     : VTGenModelPosition::create(0, line));
                const Point hint = getHintCenterByPosition(clue.get());
                centre = rows ? hint.y : hint.x;
            }
            const bool inView = rows ? within(centre, bounds.getMinY(), bounds.getMaxY())
                                     : within(centre, bounds.getMinX(), bounds.getMaxX());
            if (inView) {
                low = any ? std::min(low, centre) : centre;
                high = any ? std::max(high, centre) : centre;
                any = true;
            }
        }
        return any ? std::min(high, std::max(low, value)) : value;
    };
    Point p = point;
    if (cursorPosition_->getCol() == crossingCell->getCol()) {
        p.y = clampAlong(p.y, cluesCount(), rowsCount(), true);
    }
    if (cursorPosition_->getRow() == crossingCell->getRow()) {
        p.x = clampAlong(p.x, cluesCount(), colsCount(), false);
    }
    return p;
}
