// The region board's geometry without a scene or GL: where the grid and the two clue panes lie in
// the board layer, the cell or clue cell under a point, the anchors and centres of cells and
// clues, the part of the board the window shows, the grid's lines and outlines, and how far the
// board may be panned. A value of the board as it stands: zooming, panning and the frozen panes
// move the layers, so the board takes a new one whenever it asks.
//
// Board-layer coordinates have y upwards; the grid's top-left corner is the origin O (the generic
// board's cellsOrigin), its bottom-left corner the offset (boardOffset). Left of the grid lie the
// row clues, above it the column clues, each pane a cell's worth per clue and a spacing away.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

class VTRgnGuiBoardGeometry {
public:
    // A cell of the grid, or a clue cell: a negative row lies in the column clues above the grid
    // (-1 nearest to it), a negative column in the row clues left of it.
    struct Cell {
        int row = 0;
        int col = 0;
        bool operator==(const Cell& other) const { return row == other.row && col == other.col; }
        bool operator!=(const Cell& other) const { return !(*this == other); }
    };

    // What stays while a puzzle is shown.
    struct Dimensions {
        int rows = 1;
        int cols = 1;
        // Numbers per line: 1, or 2 for the variant that also counts runs.
        int clues = 1;
        float cellSize = 32;
        float paneSpacing = 8;
        float counterSpacing = 8;
    };

    // The layers of the board whose spaces points come in.
    enum class Layer { Board, Grid, LeftPane, TopPane, Rulers };

    // Where a layer stands now: its points in the window's (origin bottom-left), and its own
    // scale (a frozen pane squeezed while zooming is narrower than its cells).
    struct Frame {
        engine::AffineTransform toWindow;
        float scaleX = 1;
        float scaleY = 1;
    };

    // Where the layers stand now.
    struct Placement {
        engine::Point origin;
        engine::Point offset;
        Frame board;
        Frame grid;
        Frame leftPane;
        Frame topPane;
        Frame rulers;
        // False until the board has built its panes: nothing lies on them then.
        bool hasPanes = false;
        engine::Size window;
        // The window's bottom the host covers and the board keeps clear of (0: none kept).
        float coveredInset = 0;
        bool solved = false;
        bool panesFreeze = false;
        // The backdrop layers on show (corner, right strip, bottom strip), board coordinates.
        std::vector<engine::Rect> backdrops;
        // The strips' inner edges while they are on show.
        std::optional<float> rightStripLeft;
        std::optional<float> bottomStripTop;
    };

    // Where the board lays out its grid: right of the row clues, below the column clues, with
    // room for the counters below and beside it.
    static engine::Point cellsOriginFor(const Dimensions& dimensions);
    // The rectangle that bounds nothing.
    static engine::Rect unbounded();

    VTRgnGuiBoardGeometry(const Dimensions& dimensions, const Placement& placement);

    const Dimensions& getDimensions() const { return dimensions_; }
    const Placement& getPlacement() const { return placement_; }
    float gridWidth() const;
    float gridHeight() const;
    // The depth of a clue pane: a cell per clue.
    float cluesExtent() const;
    // The frozen panes are in effect (never on a solved board).
    bool isFrozen() const { return placement_.panesFreeze && !placement_.solved; }

    // A point of a layer in the board layer, and back; window points (origin bottom-left) in the
    // board layer.
    engine::Point toBoard(Layer layer, const engine::Point& point) const;
    engine::Point fromBoard(Layer layer, const engine::Point& point) const;
    engine::Point windowToBoard(const engine::Point& window) const;

    // The grid and everything around it; a solved board is its grid alone.
    engine::Size getBoardSize() const;
    // The cell or clue centres the cursor may reach: with the precision cursor every cell and
    // clue cell, otherwise anywhere.
    engine::Rect getDefaultCursorBounds(bool precisionCursor) const;

    // Hit tests, board points. The grid cell under the point, whether or not one is there.
    Cell gridCellAt(const engine::Point& point) const;
    bool isPointOnLeftPane(const engine::Point& point) const;
    bool isPointOnTopPane(const engine::Point& point) const;
    // On one of the backdrop layers on show.
    bool isPointOnMaskPane(const engine::Point& point) const;
    // On the pane's inner edge, the spacing next to the grid, as wide as the counters' spacing
    // on screen.
    bool isPointOnLeftPaneEdge(const engine::Point& point) const;
    bool isPointOnTopPaneEdge(const engine::Point& point) const;
    // The cell or clue cell of a point of the layer given; the spacing between grid and pane
    // counts as part of the first clue cell.
    Cell getCursorPositionAt(const engine::Point& point, Layer layer) const;
    // The same in the frozen pane under the point, else in the grid.
    Cell getCursorPositionAt(const engine::Point& point) const;

    // Anchors (a cell's bottom-left corner) and centres, board points.
    engine::Point getCellAnchorAt(const engine::Point& point) const;
    engine::Point getCellCenterAt(const engine::Point& point) const;
    engine::Point getCellAnchorByPosition(const Cell& cell) const;
    engine::Point getCellCenterByPosition(const Cell& cell) const;
    engine::Point getHintAnchorAt(const engine::Point& point) const;
    engine::Point getHintCenterAt(const engine::Point& point) const;
    engine::Point getHintAnchorByPosition(const Cell& cell) const;
    engine::Point getHintCenterByPosition(const Cell& cell) const;
    // A clue cell's centre for a clue position, a cell's otherwise.
    engine::Point getCursorCenterByPosition(const Cell& cell) const;

    // What the window shows of the grid (or of the grid and its panes), without the host's
    // covered bottom, the frozen panes and the strips on show; board points.
    engine::Rect getGridVisibleBounds() const;
    engine::Rect getBoardVisibleBounds() const;
    // The centre of the first column (row) right of (below) the frozen pane that lies in view.
    float firstVisibleColumnCentre() const;
    float firstVisibleRowCentre() const;

    // The width of the backdrop strips along the window's right and bottom edges.
    float backdropStripWidth() const;
    // The inner grid lines, as segment ends: the columns' then the rows'.
    std::vector<engine::Point> gridLinePoints() const;
    // Four closed rectangles as 16 segments: the grid, the row-clue pane, the column-clue pane
    // and the grid at its solved place.
    std::array<engine::Point, 32> framePoints() const;

    // The position (window points) nearest the one asked for at which a playing board at the
    // scale stays within margin of the window above the covered bottom, so that what the
    // visible bounds leave out can be panned into view.
    engine::Point limitPan(const engine::Point& position, float scale, float margin) const;
    // A frozen pane squeezed narrower than its cells holds the board where the pane still reaches
    // margin from the window's edge.
    engine::Point limitBySqueezedPanes(const engine::Point& position, float scale,
                                       float margin) const;

private:
    // The cell a point lies on, counted in the layer from the origin: floor division, no limits.
    Cell cellIn(Layer layer, const engine::Point& point) const;
    // A cell's or clue cell's anchor, the clue lines rounded down (floorClues) or toward zero.
    engine::Point anchorIn(const engine::Point& point, bool floorClues) const;
    engine::Rect visibleBounds(bool gridOnly) const;
    const Frame& frameOf(Layer layer) const;
    // The clue pane under a board point: LeftPane, TopPane or Board for none.
    Layer paneUnder(const engine::Point& point) const;

    Dimensions dimensions_;
    Placement placement_;
    // The inverse of each layer's transform into the window.
    std::array<engine::AffineTransform, 5> fromWindow_;
};
