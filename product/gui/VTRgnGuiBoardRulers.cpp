// The rulers and the states: construction and frames of the four ruler nodes, the host's states,
// the rulers following the cursor or staying locked, their display and counters, and the cursor
// snapped to the rulers' crossing. The cursor's own movement is in VTRgnGuiBoardRulersCursor.cpp.
#include "product/gui/VTRgnGuiBoardRulers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "generic/gui/VTGenGuiDrawing.h"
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
// Stands for "no crossing": far outside every ruler (as a float it reads 123456792).
constexpr float kNoCrossing = 123456790.0f;
// Inside the rulers' layer the row ruler lies above the column ruler, which is why it is the one
// that gets cut at the crossing.
constexpr int kRowRulerZ = 116;
constexpr int kColRulerZ = 2;
constexpr int kPaneRulerZ = 6;
constexpr int kRulerCropZ = -100;
constexpr int kLeftMaskZ = -4;
constexpr int kTopMaskZ = -3;
constexpr int kCursorZ = 400;
constexpr float kCounterMargin = 6;

// Turns a rectangle with negative sides into one with positive sides: x 10 with width -4 becomes x
// 6 with width 4.
Rect boundsOf(const Rect& a) {
    return Rect(std::min(a.getMinX(), a.getMaxX()), std::min(a.getMinY(), a.getMaxY()),
                std::fabs(a.size.width), std::fabs(a.size.height));
}

}  // namespace

VTRgnGuiBoardRulers::VTRgnGuiBoardRulers(VTRgnGuiBoard& board) : board_(board) {}

// Inside the range or less than kTolerance outside it, so that a ruler exactly on the edge of the
// view doesn't flicker through rounding.
bool VTRgnGuiBoardRulers::within(float value, float low, float high) {
    const float clamped = std::min(high, std::max(low, value));
    return std::fabs(clamped - value) < kTolerance;
}

// Stays false until configureRulers() has run: createRulers() makes the two board rulers, and the
// two pane rulers come later.
bool VTRgnGuiBoardRulers::hasRulers() const {
    return rowRuler_ && colRuler_ && leftPaneRuler_ && topPaneRuler_;
}

bool VTRgnGuiBoardRulers::isSolved() const {
    return board_.rgnBoard()->getIsSolved();
}

VTRgnGuiBoardGeometry VTRgnGuiBoardRulers::geometry() const {
    return board_.geometry();
}

// Construction and frames.

void VTRgnGuiBoardRulers::createMasks() {
    VTRgnMaskHintsNode* left = engine::createObject<VTRgnMaskHintsNode>();
    board_.getLeftPaneNode()->addChild(left, kLeftMaskZ, kMaskTag);
    leftPaneMask_.reset(left);
    VTRgnMaskHintsNode* top = engine::createObject<VTRgnMaskHintsNode>();
    board_.getTopPaneNode()->addChild(top, kTopMaskZ, kMaskTag);
    topPaneMask_.reset(top);
}

// One cursor for each layer that can hold it, with a frame centred on the node's position so that
// this position is a cell's centre. The board's current cursor says which of the three is in use,
// and it starts as the grid's.
void VTRgnGuiBoardRulers::createCursors() {
    const float cs = static_cast<float>(board_.getCellSize());
    const Rect frame(-cs / 2, -cs / 2, cs, cs);
    auto makeCursor = [&](SceneNode* parent, bool visible) {
        VTRgnSquareCursor* cursor = VTRgnSquareCursor::create(frame);
        cursor->setVisible(visible);
        parent->addChild(cursor, kCursorZ);
        return cursor;
    };
    boardCursor_.reset(makeCursor(board_.getBoardNode(), true));
    leftPaneCursor_.reset(makeCursor(board_.getLeftPaneNode(), false));
    topPaneCursor_.reset(makeCursor(board_.getTopPaneNode(), false));
    board_.setCursor(boardCursor_.get());
}

// The rulers have no frames yet; configureRulers() gives them their first ones.
void VTRgnGuiBoardRulers::createRulers() {
    SceneNode* rulers = board_.getRulersNode();
    rowRuler_.reset(VTRgnRulerNode::create());
    rulers->addChild(rowRuler_.get(), kRowRulerZ, kRowRulerTag);
    colRuler_.reset(VTRgnRulerNode::create());
    rulers->addChild(colRuler_.get(), kColRulerZ, kColRulerTag);
}

void VTRgnGuiBoardRulers::configureRulers() {
    const VTRgnGuiBoardGeometry g = geometry();
    const VTRgnGuiBoardGeometry::Dimensions& d = g.getDimensions();
    const float cs = d.cellSize;
    // Minus half a cell, so that a ruler's band is centred on the line through its position.
    const float half = static_cast<float>(-board_.getCellSize() / 2);
    const float w = g.gridWidth();
    const float h = g.gridHeight();
    const float clues = g.cluesExtent();
    const float ps = d.paneSpacing;
    const float counters = d.counterSpacing;
    // The outer end of the row clues, measured from the grid's edge: clues 60 deep with a spacing
    // of 4 give -64.
    const float x0 = -clues - ps;
    const Point& o = g.getPlacement().origin;
    const Point c = board_.getCursorBoardPoint();
    const Rect zero = Rect::zero();

    rowRuler_->init(Rect(0, half, w + counters - 1, cs), kRulerColor, zero, zero,
                    Rect(w, half, counters, cs), Rect(w + counters + 2, half, cs, cs), d.clues);
    // The column ruler starts at the grid's top edge and runs down, hence the negative heights.
    colRuler_->init(Rect(half, 0, cs, -(h + counters - 1)), kRulerColor, zero, zero,
                    Rect(half, -h, cs, -counters), Rect(half, -h - counters - cs - 2, cs, cs),
                    d.clues);
    const std::pair<VTRgnRulerNode*, int> cropped[] = {{rowRuler_.get(), kRowRulerCropTag},
                                                       {colRuler_.get(), kColRulerCropTag}};
    // The crops are siblings of the rulers, not their children, because they have to stay on the
    // visible grid while the rulers move; narrowCrops() places them.
    for (const auto& [ruler, tag] : cropped) {
        SceneNode* crop = SceneNode::create();
        board_.getRulersNode()->addChild(crop, kRulerCropZ, tag);
        ruler->setCropNode(crop);
        ruler->setCropEnabled(true);
    }
    // The board rulers stay where the view state (or its reset) put them: placing them at the
    // cursor here would throw the saved crossing away.

    SceneNode* leftPane = board_.getLeftPaneNode();
    SceneNode* topPane = board_.getTopPaneNode();
    // The pane rulers are made once; a later call just puts the existing ones in place.
    if (!leftPaneRuler_) {
        leftPaneRuler_.reset(VTRgnRulerNode::create(
            Rect(x0 - cs / 2, half, clues + ps + cs / 2, cs), kRulerColor,
            Rect(x0 - cs / 2, half, cs / 2, cs), zero, Rect(-ps, half, ps, cs), zero, 0));
        leftPane->addChild(leftPaneRuler_.get(), kPaneRulerZ, kRowRulerTag);
    }
    if (!topPaneRuler_) {
        const float depth = clues + ps + cs / 2;
        topPaneRuler_.reset(VTRgnRulerNode::create(Rect(half, depth, cs, -depth), kRulerColor,
                                                   Rect(half, depth, cs, -cs / 2), zero,
                                                   Rect(half, ps, cs, -ps), zero, 0));
        topPane->addChild(topPaneRuler_.get(), kPaneRulerZ, kColRulerTag);
    }
    // One coordinate is fixed at the grid's edge and the other follows the cursor. It goes through
    // the pane's own transform, since a frozen pane may be shifted or squeezed against the board.
    leftPaneRuler_->setPosition(Point(o.x, board_.fromBoard(leftPane, c).y));
    topPaneRuler_->setPosition(Point(board_.fromBoard(topPane, c).x, o.y));
    leftPaneRuler_->setDrawFrame(true);
    topPaneRuler_->setDrawFrame(true);
    // The extra reach for touches grows with the screen's density: at a density of 2 it is 60.
    const float expansion = kRulerHitExpansion * VTAppUtils::getDeviceDensity();
    for (VTRgnRulerNode* ruler :
         {rowRuler_.get(), colRuler_.get(), leftPaneRuler_.get(), topPaneRuler_.get()}) {
        ruler->setColor(kRulerColor);
        ruler->setHitAreaExpansion(expansion);
    }
}

void VTRgnGuiBoardRulers::layOutMasks() {
    const VTRgnGuiBoardGeometry g = geometry();
    const float w = g.gridWidth();
    const float h = g.gridHeight();
    const float ps = g.getDimensions().paneSpacing;
    const float half = g.getDimensions().cellSize / 2;
    // Measured from the grid's origin, with rows running down to -h. The centres set here are
    // starting values, which updateRulers() replaces with the rulers' positions in the same
    // measure. Half a cell on each side of a centre is the width of one line.
    leftPaneMask_->setFrame(Rect(-ps - g.cluesExtent(), -h, g.cluesExtent(), h));
    leftPaneMask_->setIsRows(true);
    leftPaneMask_->setMargin(half);
    leftPaneMask_->setCenter(-h / 2);
    topPaneMask_->setFrame(Rect(0, ps, w, g.cluesExtent()));
    topPaneMask_->setIsRows(false);
    topPaneMask_->setMargin(half);
    topPaneMask_->setCenter(w / 2);
}

// Recomputes the lengths of the two board rulers, cutting them when a frozen board reaches past
// the window, so that the counters at their ends stay in sight. repositionPanes() calls it last
// because it needs the bottom backdrop at its new height.
void VTRgnGuiBoardRulers::layOutRulerFrames() {
    if (!rowRuler_ || !colRuler_) {
        return;
    }
    const VTRgnGuiBoardGeometry g = geometry();
    const float cs = g.getDimensions().cellSize;
    const float half = static_cast<float>(-board_.getCellSize() / 2);
    const float clues = g.cluesExtent();
    const float counters = g.getDimensions().counterSpacing;
    const Rect zero = Rect::zero();

    // The clue extent and the 2 are added for the comparison with the window and taken off again
    // in rowEnd. With a grid 200 wide, counters 20 and clues 60, the length is 282 and rowEnd 219,
    // the length configureRulers() starts with. If the window ends at 250, rowEnd is 187.
    float rowLength = g.gridWidth() + counters + clues + 2;
    if (g.isFrozen()) {
        const float windowRight = board_.getWinSize().width;
        const Point end = rowRuler_->convertToWorldSpace(Point(rowLength, 0));
        if (end.x > windowRight) {
            rowLength = rowRuler_->convertToNodeSpace(Point(windowRight, end.y)).x;
        }
    }
    const float rowEnd = rowLength - clues - 3;
    rowRuler_->setFrame(Rect(0, half, rowEnd, cs), zero, Rect(0, half, 0, cs),
                        Rect(rowEnd, half, -counters, cs), Rect(rowEnd, half, cs, cs));

    float colLength = g.gridHeight() + counters + clues + 2;
    if (g.isFrozen()) {
        SceneNode* strip =
            board_.getPaneBackdropNode()->getChildByTag(VTRgnGuiBoard::kBottomBackdropTag);
        // The lowest window height the column ruler may reach, counted from the strip's top down.
        // A strip of 150 with clues 60 and counters 20 leaves 150 - 86 = 64 board points, or 128
        // in the window at scale 2.
        const float limit = (strip->getContentSize().height - (clues + counters + kCounterMargin)) *
                            board_.getScale();
        const Point end = colRuler_->convertToWorldSpace(Point(0, -colLength));
        if (end.y < limit) {
            // The ruler runs down from its position, so its end has a negative y and the length is
            // the negated value.
            colLength = -colRuler_->convertToNodeSpace(Point(end.x, limit)).y;
        }
    }
    const float colEnd = -(colLength - clues - 3);
    colRuler_->setFrame(Rect(half, 0, cs, colEnd), zero, Rect(half, 0, cs, 0),
                        Rect(half, colEnd, cs, counters), Rect(half, colEnd, cs, -cs));
    // The crossing is tested with the rulers' boxes, which have just changed.
    updateRulersIntersectionRect();
}

// States.

bool VTRgnGuiBoardRulers::setPanesFreeze(bool freeze) {
    // Records the state and tells the caller whether it changed; the panes are not moved here.
    if (freeze == panesFreeze_) {
        return false;
    }
    panesFreeze_ = freeze;
    return true;
}

void VTRgnGuiBoardRulers::restoreStates(int rulersState, bool panesFreeze) {
    // Takes the saved values without moving the cursor or the panes, unlike setRulersState().
    rulersState_ = rulersState;
    panesFreeze_ = panesFreeze;
}

// A state outside 0 to 2 is logged and the old one kept. Before there is a cursor the state is
// just recorded. Otherwise the cursor is brought to the rulers' crossing, or into view if the
// rulers are switched on while it is out of sight.
void VTRgnGuiBoardRulers::setRulersState(int state) {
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
    if (!board_.getCursor()) {
        return;
    }
    const float half = static_cast<float>(board_.getCellSize()) / 2;
    // Half a cell in from each side, so that the cell around a point in this rectangle is in view
    // as a whole.
    const Rect r = rectInset(board_.getGridVisibleBounds(), half, half);
    const Point c = board_.getCursorBoardPoint();
    // Both coordinates have to be out of view. With limits of 10 and 190, a cursor at (300, 50)
    // doesn't count as outside, since its row can still be shown.
    const bool outside =
        (c.x < r.getMinX() || c.x > r.getMaxX()) && (c.y < r.getMinY() || c.y > r.getMaxY());
    // Rulers switched on from state 0 would appear nowhere in this case, so the cursor moves to
    // the cell nearest the middle of the view and they follow it.
    if (old == 0 && !precisionCursor_ && outside) {
        board_.refreshCursorLocation(
            board_.getCursorDelta(board_.getCellCenterAt(Point(r.getMidX(), r.getMidY()))));
        board_.repositionPanes();
        return;
    }
    snapCursorToRulers();
    // A zero move leaves the cursor where snapCursorToRulers() put it and lets the rest catch up.
    board_.refreshCursorLocation(Point::zero());
    // The backdrop strips are shown or hidden by the rulers' state.
    board_.repositionPanes();
}

// Switching off with locked rulers puts the cursor back on their crossing, as it may have moved
// away while they stayed. The flag has to be set first, because the default cursor bounds and the
// rulers' display both read it.
void VTRgnGuiBoardRulers::setPrecisionCursorMode(bool on) {
    precisionCursor_ = on;
    VTGenGuiCursor* cursor = board_.getCursor();
    if (!on) {
        if (cursor) {
            cursor->setVisible(false);
        }
        if (rulersState_ == 2) {
            snapCursorToRulers();
        }
    } else if (cursor && !isSolved()) {
        cursor->setVisible(true);
    }
    board_.setCursorBounds(board_.getDefaultCursorBounds());
    updateRulers();
}

// Queries.

bool VTRgnGuiBoardRulers::isRowRulerLocked() const {
    // Dragging one ruler holds the other in place, whatever the state. In state 1 with the column
    // ruler dragged, the row ruler is locked and the column ruler is free; in state 2 the dragged
    // ruler alone is free.
    return (rulersState_ == 2 || isDraggingColRuler_) && !isDraggingRowRuler_;
}

bool VTRgnGuiBoardRulers::isColRulerLocked() const {
    return (rulersState_ == 2 || isDraggingRowRuler_) && !isDraggingColRuler_;
}

bool VTRgnGuiBoardRulers::isRowRulerVisible() const {
    // Tells whether the ruler's line lies in the visible grid; displayRuler() decides whether the
    // ruler is in fact shown.
    const Rect bounds = board_.getGridVisibleBounds();
    return within(getRulersCrossPoint().y, bounds.getMinY(), bounds.getMaxY());
}

bool VTRgnGuiBoardRulers::isColRulerVisible() const {
    const Rect bounds = board_.getGridVisibleBounds();
    return within(getRulersCrossPoint().x, bounds.getMinX(), bounds.getMaxX());
}

// The column ruler gives x and the row ruler y. They may hang in different layers, so each is
// converted from its own parent. Before the rulers exist the answer is zero.
Point VTRgnGuiBoardRulers::getRulersCrossPoint() const {
    if (!rowRuler_ || !colRuler_) {
        return Point::zero();
    }
    return Point(board_.toBoard(colRuler_->getParent(), colRuler_->getPosition()).x,
                 board_.toBoard(rowRuler_->getParent(), rowRuler_->getPosition()).y);
}

// False while the cursor has no cell.
bool VTRgnGuiBoardRulers::sharesCursorLine(const VTGenModelPosition* position) const {
    return cursorPosition_ && (position->getRow() == cursorPosition_->getRow() ||
                               position->getCol() == cursorPosition_->getCol());
}

bool VTRgnGuiBoardRulers::isBoardCursorInUse() const {
    return board_.getCursor() == boardCursor_.get();
}

// Following the cursor.

void VTRgnGuiBoardRulers::moveRuler(VTRgnRulerNode* ruler, SceneNode* parent) {
    SceneNode* old = ruler->getParent();
    // Nothing to do if the ruler already hangs there, and a ruler outside the scene is not brought
    // in.
    if (old == parent || !old) {
        return;
    }
    // Holds the ruler while it has no parent.
    RefPtr<VTRgnRulerNode> kept(ruler);
    // Taken before the ruler leaves its old parent, since the conversion needs it. Set again
    // through the new parent, the same board point keeps the ruler from jumping when the two
    // layers have different transforms.
    const Point board = board_.toBoard(old, ruler->getPosition());
    const int z = ruler->getZOrder();
    const int tag = ruler->getTag();
    ruler->removeFromParent(false);
    parent->addChild(ruler, z, tag);
    ruler->setPosition(board_.fromBoard(parent, board));
}

// Lets each unlocked ruler follow the cursor, then carries the result over to the pane rulers and
// masks. A locked ruler keeps its own coordinate. Does nothing until configureRulers() has run and
// there is a cursor.
void VTRgnGuiBoardRulers::updateRulers() {
    VTGenGuiCursor* cursor = board_.getCursor();
    if (!hasRulers() || !cursor) {
        return;
    }
    const Point c = board_.getCursorBoardPoint();
    const SceneNode* parent = cursor->getParent();
    const Point& o = board_.getCellsOrigin();
    SceneNode* leftPane = board_.getLeftPaneNode();
    SceneNode* topPane = board_.getTopPaneNode();
    SceneNode* rulers = board_.getRulersNode();

    // With the cursor among the column clues, the row ruler marks a row of clues and has to move
    // with the top pane. When locked in state 2 it stays in the layer it was locked in.
    if (!(rulersState_ == 2 && isRowRulerLocked())) {
        moveRuler(rowRuler_.get(), parent == topPane ? topPane : rulers);
    }
    Point row = board_.toBoard(rowRuler_->getParent(), rowRuler_->getPosition());
    if (!isRowRulerLocked()) {
        row.y = c.y;
    }
    // Converted through the parent the ruler has now, which moveRuler() may have changed.
    rowRuler_->setPosition(board_.fromBoard(rowRuler_->getParent(), row));
    const float paneY = board_.fromBoard(leftPane, row).y;
    leftPaneRuler_->setPosition(Point(o.x, paneY));
    // The mask counts from the grid's origin: a ruler at 250 with the origin at 300 gives -50.
    leftPaneMask_->setCenter(paneY - o.y);

    // The mirror case: the column ruler goes into the left pane when the cursor is among the row
    // clues.
    if (!(rulersState_ == 2 && isColRulerLocked())) {
        moveRuler(colRuler_.get(), parent == leftPane ? leftPane : rulers);
    }
    Point col = board_.toBoard(colRuler_->getParent(), colRuler_->getPosition());
    if (!isColRulerLocked()) {
        col.x = c.x;
    }
    colRuler_->setPosition(board_.fromBoard(colRuler_->getParent(), col));
    const float paneX = board_.fromBoard(topPane, col).x;
    topPaneRuler_->setPosition(Point(paneX, o.y));
    topPaneMask_->setCenter(paneX - o.x);

    // During a drag the rulers lead, and the cursor is put on their crossing.
    if (isDraggingRuler()) {
        snapCursorToRulers();
    }
    // Sets the rulers' visibility, which updateRulersIntersectionRect() reads next.
    updateRulersDisplay();
    updateRulersIntersectionRect();
}

// Display.

void VTRgnGuiBoardRulers::updateRulersDisplay() {
    if (!hasRulers()) {
        return;
    }
    const Rect bounds = board_.getGridVisibleBounds();
    const Point x = getRulersCrossPoint();
    // A row ruler in the top pane marks a row of clues, not of the grid, so it counts as out of
    // view here. The same goes for a column ruler in the left pane.
    displayRuler(rowRuler_.get(), leftPaneRuler_.get(), leftPaneMask_.get(),
                 rowRuler_->getParent() != board_.getTopPaneNode() &&
                     within(x.y, bounds.getMinY(), bounds.getMaxY()));
    displayRuler(colRuler_.get(), topPaneRuler_.get(), topPaneMask_.get(),
                 colRuler_->getParent() != board_.getLeftPaneNode() &&
                     within(x.x, bounds.getMinX(), bounds.getMaxX()));
    // Needs the visibility displayRuler() has just set, because the counters show only when both
    // rulers do.
    updateRulerCounters(x);
    updateCursorVisibility(bounds);
}

void VTRgnGuiBoardRulers::displayRuler(VTRgnRulerNode* ruler, VTRgnRulerNode* paneRuler,
                                       VTRgnMaskHintsNode* mask, bool inView) {
    const bool solved = isSolved();
    // In state 0 the precision cursor alone is enough to show the rulers, but then without a
    // filled band.
    const bool visible = inView && !solved && (rulersState_ != 0 || precisionCursor_);
    ruler->setVisible(visible);
    ruler->setCropEnabled(inView);
    ruler->setFillFrame(rulersState_ != 0);
    paneRuler->setVisible(visible);
    // A hidden ruler singles out no line, so the margin closes to 0.
    mask->setMargin(visible ? static_cast<float>(board_.getCellSize()) / 2 : 0);
    // The clue masks belong to the locked state, whether or not the ruler is in view.
    mask->setVisible(rulersState_ == 2 && !solved);
}

// Each counter shows how many cells of its line hold the colour under the crossing (or the
// precision cursor); with two clues the second number counts the painted runs.
void VTRgnGuiBoardRulers::updateRulerCounters(const Point& crossing) {
    VTRgnModelBoard* model = board_.rgnBoard();
    RefPtr<VTGenModelPosition> crossingCell(board_.getCellPositionAt(crossing));
    // The counted cell: with the precision cursor it can lie away from the crossing when the
    // rulers are locked.
    RefPtr<VTGenModelPosition> cell(precisionCursor_
                                        ? board_.getCellPositionAt(board_.getCursorBoardPoint())
                                        : crossingCell.get());
    const int value = board_.getCellCurrentColor(model->getCellIndex(cell.get()));
    // Values below 1 have no palette colour of their own here and are counted in grey.
    const engine::Color3B color = value >= 1 ? board_.colorForValue(value) : kEmptyCounterColor;
    const bool both = rowRuler_->isVisible() && colRuler_->isVisible();
    const int inColumn = board_.cellsWithColorForColumn(value, cell->getCol());
    // The count belongs to the counted cell's column. If the locked ruler stands on column 3 and
    // the precision cursor on column 7, the number would label the wrong line, so it is hidden. It
    // is also hidden at zero and while the cursor is among the column clues.
    const bool colShown = both && inColumn > 0 &&
                          (!isColRulerLocked() || crossingCell->getCol() == cell->getCol()) &&
                          cursorPosition_ && cursorPosition_->getRow() >= 0;
    colRuler_->setNumber(inColumn, 1, color, colShown);
    const int inRow = board_.cellsWithColorForRow(value, cell->getRow());
    const bool rowShown = both && inRow > 0 &&
                          (!isRowRulerLocked() || crossingCell->getRow() == cell->getRow()) &&
                          cursorPosition_ && cursorPosition_->getCol() >= 0;
    rowRuler_->setNumber(inRow, 1, color, rowShown);

    int colRuns = 0, colCells = 0, rowRuns = 0, rowCells = 0;
    // If either count fails, both second numbers are cleared below.
    const bool counted =
        model->getNumberOfPaintedRegionsCol(&colRuns, &colCells, cell->getCol(), true) &&
        model->getNumberOfPaintedRegionsRow(&rowRuns, &rowCells, cell->getRow(), true);
    if (counted && model->getCluesCount() > 1) {
        const engine::Color3B painted = board_.colorForValue(1);
        colRuler_->setNumber2(colRuns, 1, colCells == 0 ? kEmptyCounterColor : painted, rowShown);
        rowRuler_->setNumber2(rowRuns, 1, rowCells == 0 ? kEmptyCounterColor : painted, rowShown);
    } else {
        colRuler_->setNumber2(0, 1, kEmptyCounterColor, false);
        rowRuler_->setNumber2(0, 1, kEmptyCounterColor, false);
    }
}

// Hides the three cursors, then shows at most the grid's: it has to be the one in use, in
// precision mode, on an unsolved board and inside the visible grid.
void VTRgnGuiBoardRulers::updateCursorVisibility(const Rect& bounds) {
    for (VTRgnSquareCursor* cursor :
         {boardCursor_.get(), leftPaneCursor_.get(), topPaneCursor_.get()}) {
        cursor->setVisible(false);
    }
    if (!isBoardCursorInUse()) {
        return;
    }
    const Point c = board_.getCursorBoardPoint();
    const bool inside = within(c.x, bounds.getMinX(), bounds.getMaxX()) &&
                        within(c.y, bounds.getMinY(), bounds.getMaxY());
    boardCursor_->setVisible(precisionCursor_ && !isSolved() && inside);
    if (precisionCursor_ && rulersState_ == 0) {
        boardCursor_->setShowAim(true);
    }
}

// The band of the row ruler is cut where the column ruler crosses it.
void VTRgnGuiBoardRulers::updateRulersIntersectionRect() {
    if (!rowRuler_ || !colRuler_) {
        return;
    }
    // Converting two opposite corners takes in the scale of the layer the ruler hangs in. The
    // corners may come out in reverse order, which boundsOf() puts right.
    auto boardBox = [this](const VTRgnRulerNode* ruler) {
        const engine::Size size = ruler->getContentSize();
        const Point a = board_.toBoard(ruler, Point::zero());
        const Point b = board_.toBoard(ruler, Point(size.width, size.height));
        return boundsOf(Rect(a.x, a.y, b.x - a.x, b.y - a.y));
    };
    VTGenGuiCursor* cursor = board_.getCursor();
    // With a ruler hidden, no cursor, or bands that don't meet, the row ruler is drawn uncut.
    if (!rowRuler_->isVisible() || !colRuler_->isVisible() || !cursor ||
        !boardBox(rowRuler_.get()).intersectsRect(boardBox(colRuler_.get()))) {
        rowRuler_->setRulersIntersection(kNoCrossing);
        return;
    }
    rowRuler_->setRulersIntersection(cursor->getPositionX() - rowRuler_->getPositionX());
}

// Makes the crossing the cursor's place: picks the cursor of the layer the rulers are in, moves it
// there and selects its cell in the model. A row ruler in the top pane means a column clue, a
// column ruler in the left pane a row clue, and otherwise a cell of the grid is meant.
void VTRgnGuiBoardRulers::snapCursorToRulers() {
    if (!rowRuler_ || !colRuler_ || !leftPaneRuler_) {
        return;
    }
    const Point x = getRulersCrossPoint();
    SceneNode* node = board_.getBoardNode();
    VTRgnSquareCursor* cursor = boardCursor_.get();
    if (rowRuler_->getParent() == board_.getTopPaneNode()) {
        node = board_.getTopPaneNode();
        cursor = topPaneCursor_.get();
    } else if (colRuler_->getParent() == board_.getLeftPaneNode()) {
        node = board_.getLeftPaneNode();
        cursor = leftPaneCursor_.get();
    }
    // The cell and the current cursor are set before the display is updated, because the counters
    // read the first and the cursors' visibility depends on the second.
    cursorPosition_.reset(board_.getCursorPositionAt(x, node));
    board_.setCursor(cursor);
    cursor->setPosition(board_.fromBoard(node, x));
    updateRulersDisplay();
    board_.rgnBoard()->setSelectedCell(cursorPosition_.get());
}

// The view state.

VTGenModelPosition* VTRgnGuiBoardRulers::getRulersCell() const {
    // Chooses the layer by the rulers' parents, as snapCursorToRulers() does, but changes nothing.
    // The rulers must exist.
    const SceneNode* node = board_.getBoardNode();
    if (rowRuler_->getParent() == board_.getTopPaneNode()) {
        node = board_.getTopPaneNode();
    } else if (colRuler_->getParent() == board_.getLeftPaneNode()) {
        node = board_.getLeftPaneNode();
    }
    return board_.getCursorPositionAt(getRulersCrossPoint(), node);
}

// Restores the cell, the drag offset and the choice of cursor; the cursor node itself is not moved
// here.
void VTRgnGuiBoardRulers::restoreCursor(VTGenModelPosition* position, const Point& dragOffset) {
    cursorPosition_.reset(position);
    cursorDragOffset_ = dragOffset;
    board_.setCursor(cursorForPosition(position));
}

// The counterpart of getRulersCell(). For the cell (-1, 5), a clue of column 5, the row ruler goes
// into the top pane and the column ruler stays where it is. The parents are settled first, since
// the positions below are converted through them.
void VTRgnGuiBoardRulers::placeRulersAtCell(const VTGenModelPosition* cell) {
    if (cell->getRow() < 0) {
        moveRuler(rowRuler_.get(), board_.getTopPaneNode());
    } else if (cell->getCol() < 0) {
        moveRuler(colRuler_.get(), board_.getLeftPaneNode());
    }
    const Point crossing = board_.getCursorCenterByPosition(cell);
    const Point& o = board_.getCellsOrigin();
    rowRuler_->setPosition(board_.fromBoard(rowRuler_->getParent(), Point(o.x, crossing.y)));
    colRuler_->setPosition(board_.fromBoard(colRuler_->getParent(), Point(crossing.x, o.y)));
    updateRulersIntersectionRect();
}

// Starts over on a cell of the grid: the grid's cursor is in use without its aim, there is no drag
// offset, and both rulers are back in their common layer. The positions are set without
// conversion, so the grid and the rulers' layer are taken to share the board's coordinates.
void VTRgnGuiBoardRulers::resetToCell(VTGenModelPosition* cell) {
    const Point centre = board_.getCellCenterByPosition(cell);
    board_.setCursor(boardCursor_.get());
    boardCursor_->setPosition(centre);
    cursorDragOffset_ = Point::zero();
    cursorPosition_.reset(cell);
    boardCursor_->setShowAim(false);
    moveRuler(rowRuler_.get(), board_.getRulersNode());
    moveRuler(colRuler_.get(), board_.getRulersNode());
    const Point& o = board_.getCellsOrigin();
    rowRuler_->setPosition(Point(o.x, centre.y));
    colRuler_->setPosition(Point(centre.x, o.y));
    updateRulersIntersectionRect();
}
