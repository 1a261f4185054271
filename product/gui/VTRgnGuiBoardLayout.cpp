// The region board's layout: the scene's geometry and its transforms, the grid's lines, borders
// and crops, the board's size and zoom limits, pan with frozen panes, the placement of the panes,
// backdrops and crops on every layout, the hit tests and anchors the geometry answers, the grid's
// drawing and the layer display.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/puzzle/VTAppUtils.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "product/gui/VTRgnRegionBorders.h"

using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::SceneNode;
using engine::Size;
using Geometry = VTRgnGuiBoardGeometry;

namespace {

// Panes that are not raised share z 110. When both are raised, 333 puts the top pane over the left
// pane's 222.
constexpr int kPaneBelowGridZ = 110;
constexpr int kTopPaneZ = 333;
constexpr int kLeftPaneZ = 222;
constexpr float kLineGrey = 0.5f;
// From this many palette colours on, the bottom inset counts as covered window in geometry() and
// in the initial zoom.
constexpr size_t kManyColours = 3;
constexpr float kPhoneColourReserve = 144;
constexpr float kSolvedMaxZoomFactor = 1.5f;
// At the highest zoom of an unsolved board, the space left of the grid takes at most this share of
// the window's width.
constexpr float kOriginMaxShare = 0.75f;
// A squeezed pane is not made narrower or lower than this share, even if it then covers part of
// the grid.
constexpr float kMinPaneScale = 0.3f;
constexpr float kRaisePaneDistance = 2;
constexpr float kClueStretchLimit = 1.25f;
// Room around the visible grid, so that lines lying on its edge are not cut in half.
constexpr float kCropBorder = 3;

}  // namespace

// The geometry and the scene's transforms.

Geometry::Dimensions VTRgnGuiBoard::dimensions() const {
    Geometry::Dimensions d;
    d.rows = rowsCount();
    d.cols = colsCount();
    d.clues = cluesCount();
    d.cellSize = cellSize();
    d.paneSpacing = paneSpacing();
    d.counterSpacing = counterSpacing();
    return d;
}

// Through the window, as the scene converts; a null node stands for the board itself.
Point VTRgnGuiBoard::toBoard(const SceneNode* node, const Point& point) const {
    return !node || node == this ? point : convertToNodeSpace(node->convertToWorldSpace(point));
}

// The inverse of toBoard(): from the board through the window into the node. The present position
// and scale of both nodes go into the result, so it no longer holds once either has moved.
Point VTRgnGuiBoard::fromBoard(const SceneNode* node, const Point& point) const {
    return !node || node == this ? point : node->convertToNodeSpace(convertToWorldSpace(point));
}

// Each test checks the node for null first: a layer not built yet is null too, and without the
// check a null node would match it and be taken for the grid. A node that is none of the four
// layers, such as a cursor, counts as the board.
Geometry::Layer VTRgnGuiBoard::layerOf(const SceneNode* node) const {
    if (node && node == boardNode_.get()) {
        return Geometry::Layer::Grid;
    }
    if (node && node == leftPaneNode_.get()) {
        return Geometry::Layer::LeftPane;
    }
    if (node && node == topPaneNode_.get()) {
        return Geometry::Layer::TopPane;
    }
    if (node && node == rulersNode_.get()) {
        return Geometry::Layer::Rulers;
    }
    return Geometry::Layer::Board;
}

Geometry VTRgnGuiBoard::geometry() const {
    return geometry(getWinSize());
}

// A layer not built yet stands where the board does.
Geometry::Frame VTRgnGuiBoard::frameOf(const SceneNode* node) const {
    const SceneNode* layer = node ? node : this;
    return Geometry::Frame{layer->nodeToWorldTransform(), layer->getScaleX(), layer->getScaleY()};
}

// Gathers the scene's positions, scales and states at the moment of the call. After a step that
// moves or scales a layer, ask for a new geometry instead of reusing one taken before it.
Geometry VTRgnGuiBoard::geometry(const Size& win) const {
    Geometry::Placement placement;
    placement.origin = cellsOrigin_;
    placement.offset = boardOffset_;
    placement.board = Geometry::Frame{nodeToWorldTransform(), getScale(), getScale()};
    placement.grid = frameOf(boardNode_.get());
    placement.leftPane = frameOf(leftPaneNode_.get());
    placement.topPane = frameOf(topPaneNode_.get());
    placement.rulers = frameOf(rulersNode_.get());
    // frameOf() answers with the board's frame for a pane that isn't built, so this flag is what
    // tells real pane frames from substitutes.
    placement.hasPanes = leftPaneNode_ && topPaneNode_;
    placement.window = win;
    // With two colours an inset of 120 is passed on as 0, with three colours as 120.
    placement.coveredInset =
        paletteColorCount() >= kManyColours ? static_cast<float>(bottomInset_) : 0;
    placement.solved = isSolved();
    placement.panesFreeze = getPanesFreeze();
    // Hidden backdrops cover nothing and are left out; the two strip edges then keep the defaults
    // of Placement.
    if (paneBackdropNode_ && paneBackdropNode_->isVisible()) {
        for (SceneNode* layer : paneBackdropNode_->getChildren()) {
            if (!layer->isVisible()) {
                continue;
            }
            // The layers lie unscaled, from their anchor at the bottom-left corner.
            const Rect area(toBoard(paneBackdropNode_.get(), layer->getPosition()),
                            layer->getContentSize());
            placement.backdrops.push_back(area);
            // The strips also report the edge that faces the grid: the left edge of the right
            // strip, the top edge of the bottom one. A bottom strip at y -40 with height 70 has
            // its top at 30.
            if (layer->getTag() == kRightBackdropTag) {
                placement.rightStripLeft = layer->getPositionX();
            } else if (layer->getTag() == kBottomBackdropTag) {
                placement.bottomStripTop = layer->getPositionY() + layer->getContentSize().height;
            }
        }
    }
    return Geometry(dimensions(), placement);
}

VTGenModelPosition* VTRgnGuiBoard::modelPosition(const Geometry::Cell& cell) const {
    return VTGenModelPosition::create(cell.row, cell.col);
}

Geometry::Cell VTRgnGuiBoard::cellOf(const VTGenModelPosition* position) {
    return Geometry::Cell{position->getRow(), position->getCol()};
}

// The grid's lines, borders and crops, built once the scene exists.

void VTRgnGuiBoard::initializeLayersGui() {
    cursorBounds_ = getDefaultCursorBounds();
    if (getChildrenCount() == 0) {
        return;
    }
    // From here on the nodes of the scene are used, many of them without a null check, so an empty
    // scene has to return above.
    const Geometry g = geometry();
    buildRegionBorders();
    // drawNode() draws from these stored points, so a change of the origin or the cell size shows
    // only after they are built again.
    gridLinePoints_ = g.gridLinePoints();
    gridLinePointCount_ = static_cast<unsigned>(gridLinePoints_.size());
    framePoints_ = g.framePoints();
    layOutPaneBackgrounds();
    rulers_.layOutMasks();
    layOutCrops();
    buildClueSprites();
    // Has to come before updateLayersDisplay(): it creates the two pane rulers, and without them
    // hasRulers() is false and updateRulers() returns at once.
    rulers_.configureRulers();
    updateRulersIntersectionRect();
    createCompletedLineMarkers();
    updateLayersDisplay();
}

void VTRgnGuiBoard::buildRegionBorders() {
    const VTRgnRegionBorders borders(*rgnBoard(), cellsOrigin_, cellSize());
    regionBorderPoints_ = borders.getSegments();
    regionBorderPointCount_ = static_cast<unsigned>(regionBorderPoints_.size());
    // The strokes are what drawNode() draws, at the region line's width.
    regionBorderStrokes_ = borders.getStrokes();
}

// Stretches the pane nodes by scale, with lengths in points as the factors. A negative factor
// makes a node grow left or down from its anchor: with clues 60 deep and a spacing of 4, the left
// background gets -64 and so reaches leftwards from the grid's edge.
void VTRgnGuiBoard::layOutPaneBackgrounds() {
    const float w = gridWidth();
    const float h = gridHeight();
    const float across = cluesExtent() + paneSpacing();
    // The fills go past the clues by the margin and one more cell, which is the same depth
    // layOutCrops() gives the pane crops.
    const float fillExtra = boardMargin_ + cellSize();
    auto setUp = [](SceneNode* node, float scaleX, float scaleY, bool fade) {
        if (!node) {
            return;
        }
        node->setAnchorPoint(Point::zero());
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
        if (fade) {
            // The backgrounds start fully transparent; the fills keep their opacity.
            node->setColor(engine::Color3B::white());
            node->setOpacity(0);
        }
    };
    setUp(leftPaneNode_->getChildByTag(kPaneBackgroundTag), -across, -h, true);
    setUp(topPaneNode_->getChildByTag(kPaneBackgroundTag), w, across, true);
    setUp(leftPaneNode_->getChildByTag(kPaneFillTag), -(across + fillExtra), -h, false);
    setUp(topPaneNode_->getChildByTag(kPaneFillTag), w, across + fillExtra, false);
}

// Sets the crops for the whole grid. Rows run downwards from the origin, so the grid lies between
// o.y - h and o.y. With the origin at (64, 300), a grid of 200 by 200 and a line width of 2, b is
// 3 and the grid's crop starts at (61, 97) and measures 206 by 206. narrowCrops() later replaces
// the extents along the grid but keeps the depth of the pane crops from here.
void VTRgnGuiBoard::layOutCrops() {
    const Point& o = cellsOrigin_;
    const float w = gridWidth();
    const float h = gridHeight();
    // Wider than the region line, so that the outer frame is not cut at the crop's edge.
    const float b = regionLineWidth_ + 1;
    const float depth = cluesExtent() + paneSpacing() + boardMargin_ + cellSize();
    auto place = [](SceneNode* crop, const Point& position, const Size& size) {
        crop->setPosition(position);
        crop->setContentSize(size);
    };
    place(leftPaneNode_->getCropNode(), Point(o.x - depth, o.y - h - b), Size(depth, h + 2 * b));
    place(topPaneNode_->getCropNode(), Point(o.x - b, o.y), Size(w + 2 * b, depth));
    place(boardNode_->getCropNode(), Point(o.x - b, o.y - h - b), Size(w + 2 * b, h + 2 * b));
}

// Empties the batches before the clue cells are updated, so that marks from an earlier run don't
// stay behind.
void VTRgnGuiBoard::buildClueSprites() {
    for (VTRgnGuiBoardDrawNode* pane : {leftPaneNode_.get(), topPaneNode_.get()}) {
        if (SceneNode* batch = pane->getChildByTag(kEmptyHintBatchTag)) {
            batch->removeAllChildren();
        }
    }
    for (int h = 0; h < rgnBoard()->getHintsCount(); ++h) {
        updateHintCell(h);
    }
    // Rounded up to a whole scale: an initial zoom of 1.3 gives 3, one of 0.4 gives 1.
    buildHintsWithScale(std::ceil(2 * getInitialZoom()));
}

// Size and zoom.

Size VTRgnGuiBoard::getBoardSize() const {
    return geometry().getBoardSize();
}

// The board has to fit both ways, so the smaller ratio wins. With a window of 400 by 800, a margin
// of 10, a board of 380 by 500 and no inset, the ratios are 1 and 1.56, and the zoom is 1.
float VTRgnGuiBoard::getInitialZoomForWinSize(const Size& win) const {
    float inset = 0;
    if (paletteColorCount() >= kManyColours && !VTAppUtils::isDeviceTablet()) {
        // An inset below 1 means none has been reported yet, so a phone sets aside 144 points
        // until then. Tablets and small palettes reserve nothing.
        inset = bottomInset_ >= 1 ? static_cast<float>(bottomInset_) : kPhoneColourReserve;
    }
    const Size board = getBoardSize();
    return std::min((win.width - 2 * boardMargin_) / board.width,
                    (win.height - inset - 2 * boardMargin_) / board.height);
}

// A solved board shows no clues, so it may grow to 1.5 times the generic limit. Otherwise the
// space left of the grid sets a limit too: in a window 400 wide with the origin at 100, zoom stops
// at 0.75 * 400 / 100 = 3, where that space takes 300 points and leaves 100 for the grid.
float VTRgnGuiBoard::getMaxZoomForWinSize(const Size& win) const {
    const float generic = VTGenGuiBoard::getMaxZoomForWinSize(win);
    if (isSolved()) {
        return kSolvedMaxZoomFactor * generic;
    }
    // Without room left of the grid there is nothing to limit, and the division below would have
    // no valid divisor.
    if (cellsOrigin_.x <= 0) {
        return generic;
    }
    return std::min(generic, kOriginMaxShare * win.width / cellsOrigin_.x);
}

void VTRgnGuiBoard::setBottomInset(int inset) {
    if (inset < 0) {
        engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: bottom inset %d is negative; 0 taken", inset);
        inset = 0;
    }
    VTGenGuiBoard::setBottomInset(inset);
    // The bottom backdrop's height contains the inset, and through it the crops and the column
    // ruler's length may change.
    repositionPanes();
}

void VTRgnGuiBoard::rotateBoardToOrientation() {
    // While the flag is set, frozen panes may take a new scale and pan() leaves out the limit by
    // squeezed panes. It has to be cleared again, or plain pans would rescale the panes too.
    isRescaling_ = true;
    VTGenGuiBoard::rotateBoardToOrientation();
    isRescaling_ = false;
    // Whether a ruler shows depends on the visible part of the grid, which the new window changes.
    updateRulersDisplay();
}

// Pan and panes.

void VTRgnGuiBoard::pan(const Point& position, engine::ObjectArray* actions, float scale,
                        const Size& win) {
    if (isSolved()) {
        VTGenGuiBoard::pan(position, actions, scale, win);
    } else {
        // The limits are worked out for the window size passed in, which need not be the present
        // one.
        const Geometry g = geometry(win);
        Point target = g.limitPan(position, scale, boardMargin_);
        // The second limit holds for direct pans. It is skipped for moves handed over as actions,
        // and while rescaling, when the panes' scales are themselves being worked out anew.
        if (!actions && !isRescaling_) {
            target = g.limitBySqueezedPanes(target, scale, boardMargin_);
        }
        moveBoard(target, actions);
    }
    // The frozen panes are placed from the board's position, so they have to follow each pan.
    repositionPanes();
}

// Leaves the board alone if the cell's centre is already in view, and otherwise brings it towards
// the middle of the visible grid, as far as pan() allows.
void VTRgnGuiBoard::panCellIntoView(int row, int column) {
    const Geometry g = geometry();
    const Point centre = g.getCellCenterByPosition(Geometry::Cell{row, column});
    const Rect view = g.getGridVisibleBounds();
    if (view.containsPoint(centre)) {
        return;
    }
    // The distance is in board points and the position in the window's, hence the scale. With the
    // view's middle at x 100, the cell at 160 and a scale of 2, the board moves by -120.
    pan(getPosition() + (Point(view.getMidX(), view.getMidY()) - centre) * getScale(), nullptr);
    updateRulersDisplay();
}

// Brings everything that hangs on the board's position into line, and the order matters. The
// number sprites need the panes' scales, the backdrops need the panes' positions, the crops need
// visible bounds that geometry() works out with the backdrops, and the column ruler's length is
// read from the bottom backdrop.
void VTRgnGuiBoard::repositionPanes() {
    if (!leftPaneNode_ || !topPaneNode_) {
        return;
    }
    const Size board = getBoardSize();
    // Back to the plain layout: full scale and home positions, so that no squeeze from an earlier
    // freeze remains.
    if (!isFrozen()) {
        leftPaneNode_->setPosition(Point::zero());
        leftPaneNode_->setScaleX(1);
        topPaneNode_->setPosition(Point(0, board.height));
        topPaneNode_->setContentSize(board);
        topPaneNode_->setScaleY(1);
        reorderChild(leftPaneNode_.get(), kPaneBelowGridZ);
        reorderChild(topPaneNode_.get(), kPaneBelowGridZ);
    } else {
        placeFrozenLeftPane();
        placeFrozenTopPane();
        orderPanes();
    }
    scaleClueSprites();
    placeBackdrops();
    narrowCrops();
    rulers_.layOutRulerFrames();
}

// The row clues stay at least boardMargin from the window's left edge.
void VTRgnGuiBoard::placeFrozenLeftPane() {
    const float scale = getScale();
    // Divided by the scale because the pane's position is in board points. With a margin of 10,
    // the board at x -50 and a scale of 2, the pane moves 30 to the right; with the board at x 20
    // the maximum keeps it at 0.
    const float paneX = std::max(0.0f, (boardMargin_ - getPositionX()) / scale);
    leftPaneNode_->setPosition(Point(paneX, 0));
    if (isRescaling_) {
        const float o = cellsOrigin_.x;
        // Squeezes the pane into what is left between its new position and the grid. With the
        // origin at 100 and the pane at 30 the factor is 0.7, so the pane's 100 points take 70 and
        // end at the grid's edge again. At 90 the factor would be 0.1 and is raised to 0.3. The
        // user's own scale wins if it is larger, up to 1.
        const float squeeze = std::max(kMinPaneScale, (o - paneX) / o);
        leftPaneNode_->setScaleX(std::min(1.0f, std::max(squeeze, leftPaneUserScale_)));
    }
}

// The column clues stay at least boardMargin below the window's top edge.
void VTRgnGuiBoard::placeFrozenTopPane() {
    const float scale = getScale();
    const Size board = getBoardSize();
    const float depth = board.height - cellsOrigin_.y;
    float paneY = std::max(board.height, board.height - depth * (1 - topPaneNode_->getScaleY()));
    const float windowTop = getWinSize().height - boardMargin_;
    // Compared in window points and turned back into board points. With the limit at 790, the
    // board at y 100 and a scale of 2, a pane at 400 would reach 900, so it goes down to (790 -
    // 100) / 2 = 345.
    if (getPositionY() + paneY * scale > windowTop) {
        paneY = (windowTop - getPositionY()) / scale;
    }
    topPaneNode_->setPosition(Point(0, paneY));
    // The same squeeze as for the left pane, by height; a depth of 0 would divide by zero. With a
    // board height of 400, a depth of 100 and the pane at 345, 45 points are left above the grid,
    // which gives a factor of 0.45.
    if (isRescaling_ && depth > 0) {
        const float squeeze = std::max(kMinPaneScale, (depth - (board.height - paneY)) / depth);
        topPaneNode_->setScaleY(std::min(1.0f, std::max(squeeze, topPaneUserScale_)));
    }
    topPaneNode_->setContentSize(board);
}

// A pane that covers the grid by 2 points or more is drawn above it.
void VTRgnGuiBoard::orderPanes() {
    // The same point seen through three layers: the differences show how far each pane has slid
    // over the grid, in window points. The left pane covers the grid by moving right and the top
    // pane by moving down, so the two subtractions run in opposite directions.
    const Point grid = boardNode_->convertToWorldSpace(cellsOrigin_);
    const Point left = leftPaneNode_->convertToWorldSpace(cellsOrigin_);
    const Point top = topPaneNode_->convertToWorldSpace(cellsOrigin_);
    reorderChild(leftPaneNode_.get(),
                 left.x - grid.x >= kRaisePaneDistance ? kLeftPaneZ : kPaneBelowGridZ);
    reorderChild(topPaneNode_.get(),
                 grid.y - top.y >= kRaisePaneDistance ? kTopPaneZ : kPaneBelowGridZ);
}

// A squeezed pane's numbers keep their width, up to 1.25 times.
void VTRgnGuiBoard::scaleClueSprites() {
    // No numbers have been built yet, and the scale is a divisor below.
    if (hintsScale_ <= 0) {
        return;
    }
    // Undoes the scale the numbers were built at: numbers built at 3 are shown at a third.
    const float plain = 1 / hintsScale_;
    const bool frozen = isFrozen();
    // Dividing by the pane's scale cancels its squeeze. Built at 3 in a pane at 0.9, a number gets
    // 0.37, which the pane brings back to 0.333. Below a pane scale of 0.8 the limit of 1.25 takes
    // over and the numbers do get narrower.
    const float leftScale =
        std::min(kClueStretchLimit / hintsScale_, 1 / (hintsScale_ * leftPaneNode_->getScaleX()));
    const float topScale =
        std::min(kClueStretchLimit / hintsScale_, 1 / (hintsScale_ * topPaneNode_->getScaleY()));
    for (int h = 0; h < static_cast<int>(hintSprites_.size()); ++h) {
        ImageNode* sprite = hintSprites_[static_cast<size_t>(h)].get();
        if (!sprite) {
            continue;
        }
        // Both axes are reset, which also removes the stretch left by an earlier freeze.
        if (!frozen) {
            sprite->setScaleX(plain);
            // A negative row belongs to a column's clue, which lies in the top pane and is
            // squeezed by height; the others are squeezed by width.
            sprite->setScaleY(plain);
        } else if (rgnBoard()->hintPosition(h)->getRow() < 0) {
            sprite->setScaleY(topScale);
        } else {
            sprite->setScaleX(leftScale);
        }
    }
}

// Covers the window's top-left corner between the two panes, and the strips along its right and
// bottom edges. The three backdrops lie in board coordinates, so the window's corners are
// converted first and the work is repeated whenever the board moves.
void VTRgnGuiBoard::placeBackdrops() {
    SceneNode* corner = paneBackdropNode_->getChildByTag(kCornerBackdropTag);
    SceneNode* right = paneBackdropNode_->getChildByTag(kRightBackdropTag);
    SceneNode* bottom = paneBackdropNode_->getChildByTag(kBottomBackdropTag);
    if (!isFrozen()) {
        for (SceneNode* layer : {corner, right, bottom}) {
            layer->setVisible(false);
        }
        return;
    }
    const Size win = getWinSize();
    const float scale = getScale();
    const Point topLeft = convertToNodeSpace(Point(0, win.height));
    const Point bottomRight = convertToNodeSpace(Point(win.width, 0));
    const float lx = toBoard(leftPaneNode_.get(), cellsOrigin_).x;
    const float ty = toBoard(topPaneNode_.get(), cellsOrigin_).y;
    // Stops half a point short of both panes' inner edges. With the window's corner at (0, 400),
    // lx 64 and ty 300, the backdrop starts at (0, 300.5) and measures 63.5 by 99.5.
    corner->setPosition(Point(topLeft.x, ty + 0.5f));
    corner->setContentSize(Size(lx - topLeft.x - 0.5f, topLeft.y - ty - 0.5f));
    corner->setVisible(true);
    const float w = geometry().backdropStripWidth();
    // The strips are needed just when rulers or the precision cursor are on.
    const bool strips = rulersState() != 0 || precisionCursor();
    right->setContentSize(Size(w, right->getContentSize().height));
    right->setPosition(Point(bottomRight.x - w, 0));
    right->setVisible(strips);
    // The inset is in window points and the strip in board points: a strip width of 40 and an
    // inset of 60 at scale 2 give a height of 70.
    bottom->setContentSize(
        Size(bottom->getContentSize().width, w + static_cast<float>(bottomInset_) / scale));
    bottom->setPosition(Point(bottom->getPositionX(), bottomRight.y));
    bottom->setVisible(strips);
}

// The panes, the grid and the rulers draw only inside the visible part of the grid.
void VTRgnGuiBoard::narrowCrops() {
    // A negative inset widens the rectangle: 100 by 80 becomes 106 by 86.
    const Rect r = rectInset(getGridVisibleBounds(), -kCropBorder, -kCropBorder);
    SceneNode* leftCrop = leftPaneNode_->getCropNode();
    SceneNode* topCrop = topPaneNode_->getCropNode();
    SceneNode* gridCrop = boardNode_->getCropNode();
    SceneNode* rowCrop = getRowRuler() ? getRowRuler()->getCropNode() : nullptr;
    SceneNode* colCrop = getColRuler() ? getColRuler()->getCropNode() : nullptr;
    // With nothing of the grid in view the crops are closed, as a negative size could not be used
    // for one.
    if (r.size.width <= 0 || r.size.height <= 0) {
        for (SceneNode* crop : {leftCrop, topCrop, gridCrop, rowCrop, colCrop}) {
            if (crop) {
                crop->setContentSize(Size::zero());
            }
        }
        return;
    }
    // The left pane is narrowed by height alone and the top pane by width alone, so their clues
    // stay visible to their full depth.
    leftCrop->setPosition(Point(leftCrop->getPositionX(), r.origin.y));
    leftCrop->setContentSize(Size(leftCrop->getContentSize().width, r.size.height));
    topCrop->setPosition(Point(r.origin.x, topCrop->getPositionY()));
    topCrop->setContentSize(Size(r.size.width, topCrop->getContentSize().height));
    gridCrop->setPosition(r.origin);
    gridCrop->setContentSize(r.size);
    // The ruler crops go one strip further, to the right for the row ruler and downwards for the
    // column ruler, so that the ends over the backdrops are not cut.
    const float w = geometry().backdropStripWidth();
    if (rowCrop) {
        rowCrop->setPosition(r.origin);
        rowCrop->setContentSize(Size(r.size.width + w, r.size.height));
    }
    if (colCrop) {
        colCrop->setPosition(Point(r.origin.x, r.origin.y - w));
        colCrop->setContentSize(Size(r.size.width, r.size.height + w));
    }
}

// What the geometry answers.

Rect VTRgnGuiBoard::getGridVisibleBounds() const {
    return geometry().getGridVisibleBounds();
}

Rect VTRgnGuiBoard::getBoardVisibleBounds() const {
    return geometry().getBoardVisibleBounds();
}

// The cursor may hang in the grid or in a pane, so its position is converted from whatever parent
// it has. Without a cursor in the scene the answer is zero, which can't be told apart from a
// cursor at the board's corner.
Point VTRgnGuiBoard::getCursorBoardPoint() const {
    if (!cursor_ || !cursor_->getParent()) {
        return Point::zero();
    }
    return toBoard(cursor_->getParent(), cursor_->getPosition());
}

Rect VTRgnGuiBoard::getDefaultCursorBounds() const {
    return geometry().getDefaultCursorBounds(precisionCursor());
}

// The cell is passed on without a range check; isPointOnMainBoard() relies on the model answering
// nullIndex() for a point off the grid.
int VTRgnGuiBoard::getCellIndexAt(const Point& point) const {
    const Geometry::Cell cell = geometry().gridCellAt(point);
    return rgnBoard()->getCellIndex(cell.row, cell.col);
}

VTGenModelPosition* VTRgnGuiBoard::getCellPositionAt(const Point& point) const {
    return rgnBoard()->getCellPosition(getCellIndexAt(point));
}

bool VTRgnGuiBoard::isPointOnMainBoard(const Point& point) const {
    return getCellIndexAt(point) != rgnBoard()->nullIndex();
}

bool VTRgnGuiBoard::isPointOnLeftPane(const Point& point) const {
    return geometry().isPointOnLeftPane(point);
}

bool VTRgnGuiBoard::isPointOnTopPane(const Point& point) const {
    return geometry().isPointOnTopPane(point);
}

// Frozen panes and backdrops can lie over cells, so a hit on a cell counts here only if none of
// them covers the point.
bool VTRgnGuiBoard::isPointOnMainBoardOnly(const Point& point) const {
    if (!isPointOnMainBoard(point)) {
        return false;
    }
    const Geometry g = geometry();
    return !g.isPointOnMaskPane(point) && !g.isPointOnTopPane(point) && !g.isPointOnLeftPane(point);
}

bool VTRgnGuiBoard::isPointOnMaskPane(const Point& point) const {
    return geometry().isPointOnMaskPane(point);
}

bool VTRgnGuiBoard::isPointOnLeftPaneEdge(const Point& point) const {
    return geometry().isPointOnLeftPaneEdge(point);
}

bool VTRgnGuiBoard::isPointOnTopPaneEdge(const Point& point) const {
    return geometry().isPointOnTopPaneEdge(point);
}

VTGenModelPosition* VTRgnGuiBoard::getCursorPositionAt(const Point& point,
                                                       const SceneNode* node) const {
    return modelPosition(geometry().getCursorPositionAt(point, layerOf(node)));
}

VTGenModelPosition* VTRgnGuiBoard::getCursorPositionAt(const Point& point) const {
    return modelPosition(geometry().getCursorPositionAt(point));
}

Point VTRgnGuiBoard::getCellAnchorAt(const Point& point) const {
    return geometry().getCellAnchorAt(point);
}

Point VTRgnGuiBoard::getCellCenterAt(const Point& point) const {
    return geometry().getCellCenterAt(point);
}

Point VTRgnGuiBoard::getCellAnchorByPosition(const VTGenModelPosition* position) const {
    return geometry().getCellAnchorByPosition(cellOf(position));
}

Point VTRgnGuiBoard::getCellCenterByPosition(const VTGenModelPosition* position) const {
    return geometry().getCellCenterByPosition(cellOf(position));
}

Point VTRgnGuiBoard::getCellCenterByIndex(int index) const {
    return getCellCenterByPosition(rgnBoard()->getCellPosition(index));
}

Point VTRgnGuiBoard::getHintAnchorAt(const Point& point) const {
    return geometry().getHintAnchorAt(point);
}

Point VTRgnGuiBoard::getHintCenterAt(const Point& point) const {
    return geometry().getHintCenterAt(point);
}

Point VTRgnGuiBoard::getHintAnchorByPosition(const VTGenModelPosition* position) const {
    return geometry().getHintAnchorByPosition(cellOf(position));
}

Point VTRgnGuiBoard::getHintCenterByPosition(const VTGenModelPosition* position) const {
    return geometry().getHintCenterByPosition(cellOf(position));
}

// A clue index without a position gives zero, which is a valid point too, so callers should pass
// indices the model knows.
Point VTRgnGuiBoard::getHintAnchorByIndex(int hintIndex) const {
    VTGenModelPosition* position = rgnBoard()->hintPosition(hintIndex);
    return position ? getHintAnchorByPosition(position) : Point::zero();
}

Point VTRgnGuiBoard::getHintCenterByIndex(int hintIndex) const {
    VTGenModelPosition* position = rgnBoard()->hintPosition(hintIndex);
    return position ? getHintCenterByPosition(position) : Point::zero();
}

// While the board cursor is in use the answer stays a cell's centre, even where a pane covers the
// point, so a cursor on the grid doesn't jump to a clue.
Point VTRgnGuiBoard::getCursorCenterAt(const Point& point) const {
    if (rulers_.isBoardCursorInUse() || isPointOnMainBoardOnly(point)) {
        return getCellCenterAt(point);
    }
    return getHintCenterAt(point);
}

Point VTRgnGuiBoard::getCursorCenterByPosition(const VTGenModelPosition* position) const {
    return geometry().getCursorCenterByPosition(cellOf(position));
}

// The move that would bring the cursor to the point, in the form refreshCursorLocation() is given
// by the rulers.
Point VTRgnGuiBoard::getCursorDelta(const Point& point) const {
    return point - getCursorBoardPoint();
}

// Drawing.

void VTRgnGuiBoard::drawNode(VTRgnGuiBoardDrawNode* node) {
    if (node != boardNode_.get()) {
        return;
    }
    // The finished picture is shown without grid lines and region borders; the frame below is
    // drawn in both states.
    if (!isSolved()) {
        drawSegments(gridLinePoints_, gridLineWidth_);
        drawSegments(regionBorderStrokes_, regionLineWidth_);
    }
    SceneNode* clues = leftPaneNode_->getChildByTag(kHintBatchTag);
    // Eight points are drawn: 0 to 7 as a rule, 24 to 31 for a solved board whose clue numbers are
    // hidden or absent. framePoints_ must therefore hold at least 32.
    const size_t first = isSolved() && (!clues || !clues->isVisible()) ? 24 : 0;
    engine::GlState::shared().lineWidth(regionLineWidth_);
    drawLines(framePoints_.data() + first, 8, engine::Color4F(kLineGrey, kLineGrey, kLineGrey, 1));
}

void VTRgnGuiBoard::drawSegments(const std::vector<Point>& points, float lineWidth) const {
    if (points.empty()) {
        return;
    }
    engine::GlState::shared().lineWidth(lineWidth);
    drawLines(points.data(), static_cast<unsigned>(points.size()),
              engine::Color4F(kLineGrey, kLineGrey, kLineGrey, 1));
}

// Layer display: the play layout from cellsOrigin, or the finished picture from the origin.

void VTRgnGuiBoard::placeLayer(SceneNode* node, const Point& origin, bool visible) {
    node->setPosition(origin);
    node->setVisible(visible);
}

void VTRgnGuiBoard::updateLayersDisplay() {
    if (!boardNode_) {
        return;
    }
    const bool solved = isSolved();
    // The borders and the frame drawn by drawNode follow the solved state.
    boardNode_->setNeedsRedraw();
    // The finished picture gives up the room of the row clues and the board's offset: an origin of
    // (64, 300) with an offset of 10 in y becomes (0, 290).
    const Point p = solved ? Point(0, cellsOrigin_.y - boardOffset_.y) : cellsOrigin_;
    // Moves a layer's contents to p and hides them when solved. The crop node is left out because
    // its place comes from the crop layout, and the kept nodes because the cursors and rulers are
    // placed on their own.
    auto placeContents = [&](VTRgnGuiBoardDrawNode* pane, std::initializer_list<SceneNode*> kept) {
        for (SceneNode* child : pane->getChildren()) {
            if (child != pane->getCropNode() &&
                std::find(kept.begin(), kept.end(), child) == kept.end()) {
                placeLayer(child, p, !solved);
            }
        }
        pane->setCropEnabled(!solved);
    };
    placeContents(boardNode_.get(), {getBoardCursor()});
    // updateRulers() may hang the column ruler in the left pane and the row ruler in the top pane,
    // which is why they are kept here.
    placeContents(leftPaneNode_.get(), {getLeftPaneCursor(), getColRuler()});
    placeContents(topPaneNode_.get(), {getTopPaneCursor(), getRowRuler()});
    for (SceneNode* layer : paneBackdropNode_->getChildren()) {
        // A first place; when the panes are frozen, the next repositionPanes() sets them against
        // the window.
        placeLayer(layer, p, !solved && getPanesFreeze());
    }
    cursorMarkerNode_->setVisible(false);
    cursorMarkerNode_->setPosition(getCursorBoardPoint());
    // placeContents() has just hidden the cells of a solved board, but they are the finished
    // picture and have to show.
    if (SceneNode* cells = boardNode_->getChildByTag(kCellBatchTag)) {
        cells->setVisible(true);
    }
    boardNode_->getChildByTag(kErrorsTag)->setVisible(false);
    // Comes last, because the rulers read the solved state and the cursor's position.
    updateRulers();
}
