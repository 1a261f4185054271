/*
 * Turns points into cells and cells into anchors and centres, for a board whose clue panes can be
 * placed and scaled apart from the grid, and derives visible bounds, line ends and pan limits from
 * the same numbers. The constructor inverts the layer transforms once, and the queries then only
 * read that state. Points travel between board and layer coordinates by way of the window. Cells
 * count from the origin, the grid's top-left corner; y grows upward, so rows increase as y falls,
 * and clue cells have negative indexes.
 */
#include "product/gui/VTRgnGuiBoardGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "generic/gui/PanLimits.h"

using engine::AffineTransform;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// A pane counts as squeezed only when its scale is at least this far below 1, so 0.998 is treated
// as full size and sets no pan limit.
constexpr float kSqueezeTolerance = 0.005f;

// The rectangle between two corners, with a positive size.
Rect spanning(const Point& a, const Point& b) {
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

int floorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

// Gives the grid's top-left corner, leaving room for the clues on the left and the rows below.
// With cellSize 20, paneSpacing 4, counterSpacing 6, 2 clues and 5 rows it is x = 4 + 40 + 10 + 1
// = 55 and y = 100 + 6 + 40 + 3 = 149.
Point VTRgnGuiBoardGeometry::cellsOriginFor(const Dimensions& d) {
    const float cs = d.cellSize;
    const float clues = static_cast<float>(d.clues) * cs;
    return Point(d.paneSpacing + clues + cs / 2 + 1,
                 static_cast<float>(d.rows) * cs + d.counterSpacing + clues + 3);
}

Rect VTRgnGuiBoardGeometry::unbounded() {
    // Half of FLT_MAX on either side of zero keeps the far edge, origin plus size, finite;
    // starting at -FLT_MAX would need a size that overflows.
    return Rect(-FLT_MAX / 2, -FLT_MAX / 2, FLT_MAX, FLT_MAX);
}

VTRgnGuiBoardGeometry::VTRgnGuiBoardGeometry(const Dimensions& dimensions,
                                             const Placement& placement)
    : dimensions_(dimensions), placement_(placement) {
    // The layer's enum value is the index into fromWindow_, so a new layer has to be added to this
    // list and to frameOf. The inverses are computed only here and would go stale if placement_
    // changed later.
    for (Layer layer :
         {Layer::Board, Layer::Grid, Layer::LeftPane, Layer::TopPane, Layer::Rulers}) {
        fromWindow_[static_cast<size_t>(layer)] = frameOf(layer).toWindow.inverted();
    }
}

float VTRgnGuiBoardGeometry::gridWidth() const {
    return static_cast<float>(dimensions_.cols) * dimensions_.cellSize;
}

float VTRgnGuiBoardGeometry::gridHeight() const {
    return static_cast<float>(dimensions_.rows) * dimensions_.cellSize;
}

float VTRgnGuiBoardGeometry::cluesExtent() const {
    return static_cast<float>(dimensions_.clues) * dimensions_.cellSize;
}

// Conversions.

const VTRgnGuiBoardGeometry::Frame& VTRgnGuiBoardGeometry::frameOf(Layer layer) const {
    switch (layer) {
        case Layer::Grid:
            return placement_.grid;
        case Layer::LeftPane:
            return placement_.leftPane;
        case Layer::TopPane:
            return placement_.topPane;
        case Layer::Rulers:
            return placement_.rulers;
        case Layer::Board:
            break;
    }
    return placement_.board;
}

// Through the window, as the scene converts between nodes.
Point VTRgnGuiBoardGeometry::toBoard(Layer layer, const Point& point) const {
    // Board points return untouched, which spares them the rounding error of a trip to the window
    // and back.
    return layer == Layer::Board ? point : windowToBoard(frameOf(layer).toWindow.apply(point));
}

Point VTRgnGuiBoardGeometry::fromBoard(Layer layer, const Point& point) const {
    return layer == Layer::Board ? point
                                 : fromWindow_[static_cast<size_t>(layer)].apply(
                                       placement_.board.toWindow.apply(point));
}

Point VTRgnGuiBoardGeometry::windowToBoard(const Point& window) const {
    return fromWindow_[static_cast<size_t>(Layer::Board)].apply(window);
}

// Size and bounds.

Size VTRgnGuiBoardGeometry::getBoardSize() const {
    const float w = gridWidth();
    const float h = gridHeight();
    // A solved board is measured as the bare grid, without clues, spacing or margins, and limitPan
    // inherits this smaller size through its call here.
    if (placement_.solved) {
        return Size(w, h);
    }
    const float cs = dimensions_.cellSize;
    const float extra = dimensions_.paneSpacing + dimensions_.counterSpacing + 1.5f * cs + 4 +
                        cs * static_cast<float>(dimensions_.clues - 1);
    return Size(w + cluesExtent() + extra, h + cluesExtent() + extra);
}

Rect VTRgnGuiBoardGeometry::getDefaultCursorBounds(bool precisionCursor) const {
    if (!precisionCursor) {
        return unbounded();
    }
    const float cs = dimensions_.cellSize;
    const float across = cluesExtent() + dimensions_.paneSpacing;
    const Point& o = placement_.origin;
    // The bounds join cell centres, not cell edges: from the centre of the outermost clue column
    // and row to the centre of the last grid cell. The pane spacing is part of the distance
    // because the clue cells lie beyond it.
    const Point start(o.x + cs / 2 - across, o.y - cs / 2 + across);
    const Point end = start + Point(static_cast<float>(dimensions_.cols - 1) * cs + across,
                                    -(static_cast<float>(dimensions_.rows - 1) * cs + across));
    return spanning(start, end);
}

// Hit tests.

VTRgnGuiBoardGeometry::Cell VTRgnGuiBoardGeometry::cellIn(Layer layer, const Point& point) const {
    const Point q = fromBoard(layer, point);
    const float cs = dimensions_.cellSize;
    const Point& o = placement_.origin;
    // Flooring keeps the clue side apart from the grid: one unit left of the origin with cellSize
    // 20 gives -0.05, which floors to column -1, while truncation would give 0. Nothing is
    // clamped, so callers check the range.
    return Cell{floorToInt((o.y - q.y) / cs), floorToInt((q.x - o.x) / cs)};
}

VTRgnGuiBoardGeometry::Cell VTRgnGuiBoardGeometry::gridCellAt(const Point& point) const {
    return cellIn(Layer::Grid, point);
}

bool VTRgnGuiBoardGeometry::isPointOnLeftPane(const Point& point) const {
    if (!placement_.hasPanes) {
        return false;
    }
    const Cell cell = cellIn(Layer::LeftPane, point);
    // Columns -clues to -1 beside existing rows belong to the pane. The corner above the first row
    // belongs to neither pane, as the top pane likewise needs a column of at least 0.
    return cell.col >= -dimensions_.clues && cell.col <= -1 && cell.row >= 0 &&
           cell.row < dimensions_.rows;
}

bool VTRgnGuiBoardGeometry::isPointOnTopPane(const Point& point) const {
    if (!placement_.hasPanes) {
        return false;
    }
    const Cell cell = cellIn(Layer::TopPane, point);
    return cell.row >= -dimensions_.clues && cell.row <= -1 && cell.col >= 0 &&
           cell.col < dimensions_.cols;
}

bool VTRgnGuiBoardGeometry::isPointOnMaskPane(const Point& point) const {
    // The backdrops are compared with the point as it is, with no layer conversion, so both must
    // be in the same coordinates. Without backdrops the answer is false.
    return std::any_of(placement_.backdrops.begin(), placement_.backdrops.end(),
                       [&point](const Rect& layer) { return layer.containsPoint(point); });
}

bool VTRgnGuiBoardGeometry::isPointOnLeftPaneEdge(const Point& point) const {
    if (!isPointOnLeftPane(point)) {
        return false;
    }
    const Point q = fromBoard(Layer::LeftPane, point);
    const int distance = static_cast<int>(std::trunc(placement_.origin.x - q.x));
    // The distance is in the pane's own units, so dividing by both scales keeps the band equally
    // thick on screen at any zoom. With counterSpacing 6, board scale 2 and pane scale 1 it
    // reaches 3 units, and a distance of 3.9 still passes because it was truncated to 3.
    return distance >= 0 &&
           static_cast<float>(distance) <=
               dimensions_.counterSpacing / (placement_.board.scaleX * placement_.leftPane.scaleX);
}

bool VTRgnGuiBoardGeometry::isPointOnTopPaneEdge(const Point& point) const {
    if (!isPointOnTopPane(point)) {
        return false;
    }
    const Point q = fromBoard(Layer::TopPane, point);
    const int distance = static_cast<int>(std::trunc(q.y - placement_.origin.y));
    return distance >= 0 &&
           static_cast<float>(distance) <=
               dimensions_.counterSpacing / (placement_.board.scaleX * placement_.topPane.scaleY);
}

VTRgnGuiBoardGeometry::Cell VTRgnGuiBoardGeometry::getCursorPositionAt(const Point& point,
                                                                       Layer layer) const {
    // On the clue side the spacing is added back before dividing, since clue cells start beyond
    // it. With cellSize 20 and spacing 4, a point 22 left of the origin gives -0.9 and column -1.
    // A point 2 left gives 0.1, which floors to 0, so the minimum with -1 keeps the spacing out of
    // the grid.
    const Point q = fromBoard(layer, point);
    const float cs = dimensions_.cellSize;
    const float ps = dimensions_.paneSpacing;
    const Point& o = placement_.origin;
    const int col =
        q.x >= o.x ? floorToInt((q.x - o.x) / cs) : std::min(floorToInt((q.x - o.x + ps) / cs), -1);
    const int row =
        o.y >= q.y ? floorToInt((o.y - q.y) / cs) : std::min(floorToInt((o.y - q.y + ps) / cs), -1);
    return Cell{row, col};
}

VTRgnGuiBoardGeometry::Cell VTRgnGuiBoardGeometry::getCursorPositionAt(const Point& point) const {
    // Frozen panes have their own transforms and can lie over grid cells, so they are tested
    // before the grid. Where both panes claim a point the top one wins, as in paneUnder.
    if (placement_.panesFreeze && isPointOnTopPane(point)) {
        return getCursorPositionAt(point, Layer::TopPane);
    }
    if (placement_.panesFreeze && isPointOnLeftPane(point)) {
        return getCursorPositionAt(point, Layer::LeftPane);
    }
    return getCursorPositionAt(point, Layer::Grid);
}

// Anchors and centres. Left of the grid and above it, the clue cells start from the board's
// margin and from the pane spacing; the spacing itself belongs to the first clue cell.

Point VTRgnGuiBoardGeometry::anchorIn(const Point& p, bool floorClues) const {
    const float cs = dimensions_.cellSize;
    const float ps = dimensions_.paneSpacing;
    const Point& o = placement_.origin;
    const Point& bo = placement_.offset;
    // The choice matters only for x left of the margin: with cellSize 20 and x = 5, truncation
    // snaps to 11 and flooring to -9. The y branch that uses it has a value of zero or more, where
    // both agree.
    auto outer = [floorClues](float value) {
        return floorClues ? std::floor(value) : std::trunc(value);
    };
    float x;
    if (p.x >= o.x) {
        x = bo.x + cs * std::trunc((p.x - bo.x) / cs);
    } else if (p.x >= o.x - ps) {
        x = o.x - ps - cs;
    } else {
        // Clue columns are laid out from half a cell plus 1, not from the origin. With cellSize 20
        // and x = 35, 24 / 20 truncates to 1 and the anchor is 10 + 20 + 1 = 31.
        x = cs / 2 + cs * outer((p.x - cs / 2 - 1) / cs) + 1;
    }
    float y;
    if (p.y < o.y) {
        y = bo.y + cs * std::trunc((p.y - bo.y) / cs);
    } else if (p.y < o.y + ps) {
        y = o.y + ps;
    } else {
        y = o.y + ps + cs * outer((p.y - o.y - ps) / cs);
    }
    return Point(std::trunc(x), std::trunc(y));
}

Point VTRgnGuiBoardGeometry::getCellAnchorAt(const Point& point) const {
    return anchorIn(point, false);
}

Point VTRgnGuiBoardGeometry::getCellCenterAt(const Point& point) const {
    const float half = dimensions_.cellSize / 2;
    return getCellAnchorAt(point) + Point(half, half);
}

Point VTRgnGuiBoardGeometry::getCellAnchorByPosition(const Cell& cell) const {
    const float cs = dimensions_.cellSize;
    const Point& o = placement_.origin;
    // The anchor is a cell's lower-left corner, hence row + 1: cell (0, 0) asks for the point one
    // cell below the origin. The result still passes through the snapping and whole-unit
    // truncation of anchorIn.
    return getCellAnchorAt(Point(o.x + static_cast<float>(cell.col) * cs,
                                 o.y - static_cast<float>(cell.row + 1) * cs));
}

Point VTRgnGuiBoardGeometry::getCellCenterByPosition(const Cell& cell) const {
    const float half = dimensions_.cellSize / 2;
    return getCellAnchorByPosition(cell) +
           Point(half * placement_.grid.scaleX, half * placement_.grid.scaleY);
}

VTRgnGuiBoardGeometry::Layer VTRgnGuiBoardGeometry::paneUnder(const Point& point) const {
    if (isPointOnTopPane(point)) {
        return Layer::TopPane;
    }
    if (isPointOnLeftPane(point)) {
        return Layer::LeftPane;
    }
    return Layer::Board;
}

Point VTRgnGuiBoardGeometry::getHintAnchorAt(const Point& point) const {
    const Layer pane = paneUnder(point);
    // Snapping happens in the pane's own coordinates, so a moved or scaled pane is divided along
    // its own cells. Off the panes the layer is Board and both conversions leave the point alone.
    return toBoard(pane, anchorIn(fromBoard(pane, point), true));
}

Point VTRgnGuiBoardGeometry::getHintCenterAt(const Point& point) const {
    const Frame& pane = frameOf(paneUnder(point));
    const float half = dimensions_.cellSize / 2;
    return getHintAnchorAt(point) + Point(half * pane.scaleX, half * pane.scaleY);
}

Point VTRgnGuiBoardGeometry::getHintAnchorByPosition(const Cell& cell) const {
    Point anchor = getCellAnchorByPosition(cell);
    if (!placement_.hasPanes) {
        return anchor;
    }
    const float cs = dimensions_.cellSize;
    const float ps = dimensions_.paneSpacing;
    const Point& o = placement_.origin;
    // Only the coordinate across a pane is replaced; the one along it stays with the grid cell.
    // The 0 passed for the other coordinate is harmless as long as the transforms do not rotate or
    // skew.
    if (cell.col < 0) {
        anchor.x =
            toBoard(Layer::LeftPane, Point(o.x - ps + static_cast<float>(cell.col) * cs, 0)).x;
    }
    if (cell.row < 0) {
        anchor.y =
            toBoard(Layer::TopPane, Point(0, o.y + ps - static_cast<float>(cell.row + 1) * cs)).y;
    }
    return anchor;
}

Point VTRgnGuiBoardGeometry::getHintCenterByPosition(const Cell& cell) const {
    const float half = dimensions_.cellSize / 2;
    const bool panes = placement_.hasPanes;
    // The half step shrinks only along the axis in which the clue cell belongs to a pane, so a
    // left clue is scaled in x and keeps its full half height.
    const float scaleX = cell.col < 0 && panes ? placement_.leftPane.scaleX : 1;
    const float scaleY = cell.row < 0 && panes ? placement_.topPane.scaleY : 1;
    return getHintAnchorByPosition(cell) + Point(half * scaleX, half * scaleY);
}

Point VTRgnGuiBoardGeometry::getCursorCenterByPosition(const Cell& cell) const {
    if (cell.row < 0 || cell.col < 0) {
        return getHintCenterByPosition(cell);
    }
    return getCellCenterByPosition(cell);
}

// Visible bounds.

Rect VTRgnGuiBoardGeometry::getGridVisibleBounds() const {
    return visibleBounds(true);
}

Rect VTRgnGuiBoardGeometry::getBoardVisibleBounds() const {
    return visibleBounds(false);
}

Rect VTRgnGuiBoardGeometry::visibleBounds(bool gridOnly) const {
    const Size& win = placement_.window;
    // The strip of coveredInset at the bottom of the window is left out, so cells hidden there do
    // not count as visible.
    const Rect window = spanning(windowToBoard(Point(0, placement_.coveredInset)),
                                 windowToBoard(Point(win.width, win.height)));
    const Point& o = placement_.origin;
    const float w = gridWidth();
    const float h = gridHeight();
    const float ps = dimensions_.paneSpacing;
    const float clues = cluesExtent();
    const Rect content = gridOnly ? spanning(o, o + Point(w, -h))
                                  : spanning(o + Point(-ps - clues, ps + clues), o + Point(w, -h));
    float minX = std::max(window.getMinX(), content.getMinX());
    float maxX = std::min(window.getMaxX(), content.getMaxX());
    float minY = std::max(window.getMinY(), content.getMinY());
    float maxY = std::min(window.getMaxY(), content.getMaxY());
    // Frozen panes cover part of the content, so the left and top limits move to their edges: the
    // side facing the grid for grid bounds, the outer side for board bounds. The optional strips
    // then trim the right and bottom, and are compared directly, so they must be in board
    // coordinates.
    if (isFrozen() && placement_.hasPanes) {
        const float paneEdge = gridOnly ? toBoard(Layer::LeftPane, o).x
                                        : toBoard(Layer::LeftPane, o - Point(ps + clues, 0)).x;
        const float topEdge = gridOnly ? toBoard(Layer::TopPane, o).y
                                       : toBoard(Layer::TopPane, o + Point(0, ps + clues)).y;
        minX = std::max(minX, paneEdge);
        maxY = std::min(maxY, topEdge);
        if (placement_.rightStripLeft) {
            maxX = std::min(maxX, *placement_.rightStripLeft);
        }
        if (placement_.bottomStripTop) {
            minY = std::max(minY, *placement_.bottomStripTop);
        }
    }
    // With no overlap the size becomes zero instead of negative, but the corner is still the
    // computed one and may lie outside the content.
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

float VTRgnGuiBoardGeometry::firstVisibleColumnCentre() const {
    const float cs = dimensions_.cellSize;
    const Point& o = placement_.origin;
    // Finds the first column whose centre is not left of the visible edge. With cellSize 20 and an
    // edge 35 into the grid, 1.75 - 0.5 rounds up to 2, whose centre is at 50; column 1, centred
    // at 30, is skipped. The clamp keeps the result on the grid when it is scrolled out of view.
    const float k = std::ceil((getGridVisibleBounds().getMinX() - o.x) / cs - 0.5f);
    const float column = std::min(std::max(k, 0.0f), static_cast<float>(dimensions_.cols - 1));
    return o.x + cs * (column + 0.5f);
}

float VTRgnGuiBoardGeometry::firstVisibleRowCentre() const {
    const float cs = dimensions_.cellSize;
    const Point& o = placement_.origin;
    // Rows are measured downward from the origin, so the visible top edge takes the part that the
    // left edge has for columns.
    const float k = std::ceil((o.y - getGridVisibleBounds().getMaxY()) / cs - 0.5f);
    const float row = std::min(std::max(k, 0.0f), static_cast<float>(dimensions_.rows - 1));
    return o.y - cs * (row + 0.5f);
}

// Lines.

float VTRgnGuiBoardGeometry::backdropStripWidth() const {
    return cluesExtent() + dimensions_.counterSpacing + dimensions_.paneSpacing - 2;
}

std::vector<Point> VTRgnGuiBoardGeometry::gridLinePoints() const {
    const float cs = dimensions_.cellSize;
    const Point& o = placement_.origin;
    const float left = std::trunc(o.x);
    const float top = std::trunc(o.y);
    std::vector<Point> points;
    // Each line adds two successive points. Starting at 1 and stopping before the last edge leaves
    // out the border, which framePoints supplies; a 5 by 5 grid gives 8 lines and 16 points, and a
    // single column gives no vertical line.
    for (int c = 1; c < dimensions_.cols; ++c) {
        const float x = std::trunc(o.x + cs * static_cast<float>(c));
        points.emplace_back(x, top);
        points.emplace_back(x, top - gridHeight());
    }
    for (int r = 1; r < dimensions_.rows; ++r) {
        const float y = std::trunc(o.y - cs * static_cast<float>(r));
        points.emplace_back(left, y);
        points.emplace_back(left + gridWidth(), y);
    }
    return points;
}

std::array<Point, 32> VTRgnGuiBoardGeometry::framePoints() const {
    std::array<Point, 32> points{};
    // Each outline fills 8 slots, two for each of its four sides, so the start indexes must stay 8
    // apart and four outlines fill the 32 exactly. The modulo joins the last corner to the first.
    auto outline = [&points](size_t first, const Point& a, const Point& b) {
        const Point corners[4] = {a, Point(b.x, a.y), b, Point(a.x, b.y)};
        for (size_t side = 0; side < 4; ++side) {
            points[first + 2 * side] = corners[side];
            points[first + 2 * side + 1] = corners[(side + 1) % 4];
        }
    };
    const Point& o = placement_.origin;
    const float w = gridWidth();
    const float h = gridHeight();
    const float ps = dimensions_.paneSpacing;
    outline(0, o, o + Point(w, -h));
    outline(8, o + Point(-cluesExtent() - ps, -h), o + Point(-ps, 0));
    outline(16, o + Point(0, ps), o + Point(w, ps + cluesExtent()));
    // This outline starts at zero instead of the origin and matches the size getBoardSize gives
    // for a solved board.
    outline(24, Point(0, h), Point(w, 0));
    return points;
}

// Pan limits.

Point VTRgnGuiBoardGeometry::limitPan(const Point& position, float scale, float margin) const {
    const Size& win = placement_.window;
    const float inset = placement_.coveredInset;
    // The usable area starts above the covered inset and loses the same height, so the board is
    // limited against the uncovered part of the window.
    return limitPanPosition(position, getBoardSize() * scale,
                            Rect(0, inset, win.width, win.height - inset), margin);
}

Point VTRgnGuiBoardGeometry::limitBySqueezedPanes(const Point& position, float scale,
                                                  float margin) const {
    if (!isFrozen() || !placement_.hasPanes) {
        return position;
    }
    Point limited = position;
    const Point& o = placement_.origin;
    const float paneScaleX = placement_.leftPane.scaleX;
    const float paneScaleY = placement_.topPane.scaleY;
    if (1 - paneScaleX >= kSqueezeTolerance) {
        // Keeps the grid's left edge from moving right of the squeezed pane's inner edge, which
        // would open a gap. With origin x 55, pane scale 0.8, board scale 2 and margin 10 the cap
        // is 10 + 2 * (44 - 55) = -12.
        limited.x = std::min(limited.x, margin + scale * (o.x * paneScaleX - o.x));
    }
    if (1 - paneScaleY >= kSqueezeTolerance) {
        const float boardHeight = getBoardSize().height;
        // The vertical limit is a minimum because the top pane hangs from the window's top: the
        // part of the board above the origin shrinks by paneScaleY, and the grid must stay high
        // enough to meet it.
        limited.y = std::max(limited.y, (placement_.window.height - margin) -
                                            scale * (o.y + paneScaleY * (boardHeight - o.y)));
    }
    return limited;
}
