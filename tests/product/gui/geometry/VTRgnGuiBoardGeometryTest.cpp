// The region board's geometry as a value, without a scene or a GL context: the cells and clue
// cells around the grid, the frozen panes' cells where the panes have moved, what the window
// shows, and the pan limits.
#include <gtest/gtest.h>

#include "product/gui/VTRgnGuiBoardGeometry.h"

using engine::AffineTransform;
using engine::Point;
using engine::Rect;
using engine::Size;
using Geometry = VTRgnGuiBoardGeometry;
using Cell = Geometry::Cell;

namespace {

constexpr float kMargin = 5;

// Three rows of four cells with one clue per line: the grid's top-left corner O lies at
// (8 + 32 + 16 + 1, 96 + 8 + 32 + 3) = (57, 139), its bottom-left corner at (57, 43).
Geometry::Dimensions threeByFour(int clues = 1) {
    Geometry::Dimensions d;
    d.rows = 3;
    d.cols = 4;
    d.clues = clues;
    return d;
}

// The board at the window's origin, unscaled, its panes where the layout first puts them.
Geometry::Placement plainPlacement(const Geometry::Dimensions& d) {
    Geometry::Placement p;
    p.origin = Geometry::cellsOriginFor(d);
    p.offset = p.origin - Point(0, static_cast<float>(d.rows) * d.cellSize);
    p.hasPanes = true;
    p.window = Size(320, 480);
    return p;
}

AffineTransform placed(float x, float y, float scaleX, float scaleY) {
    AffineTransform t = AffineTransform::scaling(scaleX, scaleY);
    t.tx = x;
    t.ty = y;
    return t;
}

// A layer moved and scaled inside the board, wherever the board stands in the window.
Geometry::Frame inBoard(const Geometry::Frame& board, float x, float y, float scaleX,
                        float scaleY) {
    return Geometry::Frame{placed(x, y, scaleX, scaleY).then(board.toWindow), scaleX, scaleY};
}

}  // namespace

// Found by the assertions' printer next to the cell's class.
static std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << "(" << cell.row << ", " << cell.col << ")";
}

TEST(BoardGeometry, SizeAndOriginFollowTheCluesAndTheSolvedState) {
    struct Case {
        int clues;
        bool solved;
        Point origin;
        Size size;
    };
    // W = 128, H = 96; around the grid: cs/2 + 1, the clues, two spacings, the counters, 3.
    for (const Case& c : {Case{1, false, Point(57, 139), Size(128 + 100, 96 + 100)},
                          Case{2, false, Point(89, 171), Size(128 + 164, 96 + 164)},
                          Case{1, true, Point(57, 139), Size(128, 96)}}) {
        SCOPED_TRACE(c.clues);
        Geometry::Placement placement = plainPlacement(threeByFour(c.clues));
        placement.solved = c.solved;
        const Geometry g(threeByFour(c.clues), placement);
        EXPECT_EQ(placement.origin, c.origin);
        EXPECT_EQ(g.getBoardSize(), c.size);
    }
}

// Grid cells count from O; left of it and above it the clue cells count outwards from -1, and
// the spacing between grid and pane belongs to the first clue cell.
TEST(BoardGeometry, CellsAndClueCellsAroundTheGrid) {
    const Geometry g(threeByFour(), plainPlacement(threeByFour()));
    struct Case {
        const char* where;
        Point point;
        Cell cell;
        Point centre;
    };
    for (const Case& c : {
             Case{"first cell", Point(73, 123), Cell{0, 0}, Point(73, 123)},
             Case{"last cell, near its corner", Point(184, 44), Cell{2, 3}, Point(169, 59)},
             Case{"3 points left of the grid", Point(54, 91), Cell{1, -1}, Point(33, 91)},
             Case{"row clue", Point(30, 60), Cell{2, -1}, Point(33, 59)},
             Case{"column clue", Point(110, 160), Cell{-1, 1}, Point(105, 163)},
         }) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(g.getCursorPositionAt(c.point, Geometry::Layer::Grid), c.cell);
        EXPECT_EQ(g.getCursorCenterByPosition(c.cell), c.centre);
        EXPECT_EQ(g.getHintCenterAt(c.point), c.centre);
    }
    EXPECT_TRUE(g.isPointOnLeftPane(Point(30, 60)));
    EXPECT_TRUE(g.isPointOnLeftPane(Point(54, 91))) << "the spacing belongs to the pane";
    EXPECT_FALSE(g.isPointOnLeftPane(Point(24, 91))) << "one clue per line";
    EXPECT_FALSE(g.isPointOnLeftPane(Point(58, 91)));
    EXPECT_TRUE(g.isPointOnTopPane(Point(110, 160)));
    EXPECT_FALSE(g.isPointOnTopPane(Point(73, 123)));
}

// A frozen row-clue pane pushed right and squeezed to half its width, the column clues pushed
// down, on a board moved and zoomed twice: the pane's cells are found where the pane now lies,
// and the view of the grid ends at the panes and the strips.
TEST(BoardGeometry, FrozenPanesAndStripsCutTheView) {
    Geometry::Placement p = plainPlacement(threeByFour());
    p.panesFreeze = true;
    p.board = Geometry::Frame{placed(-100, -50, 2, 2), 2, 2};
    p.grid = inBoard(p.board, 0, 0, 1, 1);
    p.leftPane = inBoard(p.board, 60, 0, 0.5f, 1);
    p.topPane = inBoard(p.board, 0, -30, 1, 1);
    p.rightStripLeft = 150;
    p.bottomStripTop = 60;
    p.backdrops = {Rect(150, 0, 40, 200)};
    const Geometry g(threeByFour(), p);

    // The row clue of row 1 lies at x 33 in the pane: 60 + 33 / 2 on the board, over column 0.
    const Point clue(76.5f, 91);
    EXPECT_TRUE(g.isPointOnLeftPane(clue));
    EXPECT_FALSE(g.isPointOnTopPane(clue));
    EXPECT_EQ(g.getCursorPositionAt(clue), (Cell{1, -1}));
    EXPECT_EQ(g.getCursorPositionAt(clue, Geometry::Layer::Grid), (Cell{1, 0}));
    EXPECT_EQ(g.getHintCenterAt(clue), clue) << "half a squeezed cell right of its anchor";
    // Row 0's clue lies under the column clues pushed down by 30.
    EXPECT_TRUE(g.isPointOnTopPane(Point(76.5f, 123)));
    EXPECT_EQ(g.getHintCenterByPosition(Cell{-1, 2}).y, 163 - 30);

    // The window shows board x 50..210, y 25..265; the grid lies at x 57..185, y 43..139. The
    // row clues end at 60 + 57 / 2, the column clues at 139 - 30.
    EXPECT_EQ(g.getGridVisibleBounds(), Rect(88.5f, 60, 150 - 88.5f, 109 - 60));
    EXPECT_FLOAT_EQ(g.firstVisibleColumnCentre(), 57 + 32 * 1.5f);
    EXPECT_FLOAT_EQ(g.firstVisibleRowCentre(), 139 - 32 * 1.5f);
    EXPECT_TRUE(g.isPointOnMaskPane(Point(160, 100)));
    EXPECT_FALSE(g.isPointOnMaskPane(Point(140, 100)));

    p.panesFreeze = false;
    const Geometry unfrozen(threeByFour(), p);
    EXPECT_EQ(unfrozen.getGridVisibleBounds(), Rect(57, 43, 128, 96)) << "panes lie beside it";
}

TEST(BoardGeometry, PanKeepsTheBoardWithinTheMargin) {
    // The board measures 228 x 196 in a 320 x 480 window.
    const Geometry g(threeByFour(), plainPlacement(threeByFour()));
    struct Case {
        const char* what;
        float scale;
        Point asked;
        Point limited;
    };
    for (const Case& c : {
             // Room to spare on both axes: the axis with less (46 across) is centred, the
             // board's top kept as far from the window's top.
             Case{"fitting, pushed away", 1, Point(1000, -1000), Point(46, 238)},
             Case{"fitting, at the origin", 1, Point(0, 0), Point(46, 238)},
             // 684 x 588: each edge may come the margin inside the window, no further.
             Case{"larger, pushed up right", 3, Point(100, 100), Point(kMargin, kMargin)},
             Case{"larger, pushed down left", 3, Point(-1000, -1000), Point(-369, -113)},
             Case{"larger, within the limits", 3, Point(-200, -50), Point(-200, -50)},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(g.limitPan(c.asked, c.scale, kMargin), c.limited);
    }
    // With the bottom 100 points covered by the host, the board's bottom edge may come the margin
    // above the covered part.
    Geometry::Placement covered = plainPlacement(threeByFour());
    covered.coveredInset = 100;
    EXPECT_EQ(Geometry(threeByFour(), covered).limitPan(Point(100, 1000), 3, kMargin),
              Point(kMargin, 100 + kMargin));
}

// A frozen pane squeezed while zooming holds the board where the pane still reaches the margin.
TEST(BoardGeometry, SqueezedPanesHoldTheBoard) {
    Geometry::Placement p = plainPlacement(threeByFour());
    p.panesFreeze = true;
    p.leftPane = inBoard(p.board, 0, 0, 0.5f, 1);
    const Geometry g(threeByFour(), p);
    // O.x = 57: at scale 3 the board may go right only to 5 + 3 (57 / 2 - 57).
    EXPECT_EQ(g.limitBySqueezedPanes(Point(0, -50), 3, kMargin), Point(5 - 85.5f, -50));
    EXPECT_EQ(g.limitBySqueezedPanes(Point(-100, -50), 3, kMargin), Point(-100, -50));
    p.panesFreeze = false;
    EXPECT_EQ(Geometry(threeByFour(), p).limitBySqueezedPanes(Point(0, -50), 3, kMargin),
              Point(0, -50));
}
