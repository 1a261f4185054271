// The region board's construction: the board's parts, its observers, and the scene of draw
// nodes, panes, backdrops, sprites, cursors and rulers that initializeGui builds one frame after
// init; the accessors; the rulers, panes and cursor operations the board hands to its part.
#include "product/gui/VTRgnGuiBoard.h"
#include "product/format/VTRgnFormatData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefaults.h"
#include "engine/render/TextureCache.h"
#include "engine/stage/Stage.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/format/VTGenFormatPalette.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/FamilyColors.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/gui/VTRgnCompletedLinesNode.h"
#include "product/gui/VTRgnWhiteTexel.h"

using engine::ImageBatch;
using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::SceneNode;
using engine::Size;

namespace {

// z-orders of the board's children and of the draw nodes' children.
constexpr int kBoardNodeZ = 111;
// As created, the top pane lies over the left one, and both lie over the grid, the backdrops and
// the rulers.
constexpr int kTopPaneZ = 333;
constexpr int kLeftPaneZ = 222;
// Over the grid and under the rulers, whose counters the strips keep readable.
constexpr int kBackdropZ = 115;
constexpr int kRulersZ = 116;
constexpr int kCursorMarkerZ = 555;
// Higher than the strips, so that the corner covers them where they meet.
constexpr int kCornerBackdropZ = 10;
constexpr int kStripBackdropZ = 5;
constexpr int kCropZ = 100;
// Inside a draw node the order runs from the fill at the back, through background, cells and dots,
// to the clue batches, with the error crosses over those.
constexpr int kPaneFillZ = -11;
constexpr int kPaneBackgroundZ = -10;
constexpr int kCellBatchZ = -8;
constexpr int kDotBatchZ = -7;
constexpr int kEmptyHintBatchZ = -6;
constexpr int kHintBatchZ = -5;
constexpr int kLeftMarkersZ = 7;
constexpr int kTopMarkersZ = 8;
constexpr int kErrorsZ = -1;

constexpr float kDotGrey = 132.0f / 255;
constexpr float kDotStrokeWidth = 2;
constexpr float kRegionLineFactor = 2.5f;
constexpr float kBoardMarginTablet = 3;
constexpr float kBoardMarginPhone = 2;
constexpr float kMaxZoomPhoneShare = 3;
constexpr float kMaxZoomPhoneLimit = 1.25f;
constexpr float kMaxZoomTabletShare = 2;
constexpr float kMaxZoomTabletLimit = 1.1f;
constexpr const char* kCursorTipShownKey = "CursorTipWasShown";
// Without an application (a board shown on its own) the panes are white.
constexpr uint32_t kFallbackFamilyColorMid = 0xFFFFFFFF;

uint32_t familyColorMid() {
    const auto& colors = FamilyColors::shared();
    return colors ? colors->colorMid : kFallbackFamilyColorMid;
}

// The main puzzle's palette; null when it has none.
VTGenFormatPalette* mainPalette() {
    // A missing puzzle or data of another type gives null too. init turns that into a failure,
    // since paletteColors_ then stays empty.
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    auto* data = puzzle ? engine::as<VTRgnFormatData>(puzzle->getData()) : nullptr;
    return data ? data->getPalette() : nullptr;
}

}  // namespace

VTRgnGuiBoard* VTRgnGuiBoard::create() {
    return engine::createObject<VTRgnGuiBoard>();
}

// The line width is rounded to a whole number: at a zoom factor of 1, 2.5 becomes 3. The two parts
// receive the board while it is still being built, with the members declared after them not yet
// initialised, so their constructors may keep the reference but must not use the board through it.
VTRgnGuiBoard::VTRgnGuiBoard()
    : regionLineWidth_(std::round(kRegionLineFactor * VTGenGuiUtils::getZoomFactor())),
      rulers_(*this),
      shownHint_(*this) {}

VTRgnGuiBoard::~VTRgnGuiBoard() {
    // The manager was created with this board as its delegate, so it is let go before the rest is
    // taken down.
    gesturesManager_.reset();
    for (VTRgnGuiBoardDrawNode* node :
         {boardNode_.get(), topPaneNode_.get(), leftPaneNode_.get()}) {
        if (node) {
            // A draw node can outlive the board if something else retains it. Clearing the weak
            // pointer keeps it from calling a destroyed delegate.
            node->setWeakDelegate(nullptr);
        }
    }
    // Delayed calls hold the board: none is pending for this one, and those pending belong to
    // another board.
    removeRegionObservers();
}

// Null when the model is of another type. The row, column and clue counts below use the result
// unchecked, so they need a region model in place.
VTRgnModelBoard* VTRgnGuiBoard::rgnBoard() const {
    return engine::as<VTRgnModelBoard>(getModelBoard());
}

int VTRgnGuiBoard::rowsCount() const {
    return rgnBoard()->getRowsCount();
}
int VTRgnGuiBoard::colsCount() const {
    return rgnBoard()->getColsCount();
}
int VTRgnGuiBoard::cluesCount() const {
    return rgnBoard()->getCluesCount();
}
bool VTRgnGuiBoard::isSolved() const {
    return isPuzzleSolved();
}

// Counts the palette's own entries, not paletteColors_, which leaves out objects that are not
// colours.
size_t VTRgnGuiBoard::paletteColorCount() const {
    VTGenFormatPalette* palette = mainPalette();
    return palette ? palette->getColors()->count() : 0;
}

// Construction.

bool VTRgnGuiBoard::init() {
    // The model is checked before the generic init, so a puzzle without cells fails before
    // anything is set up.
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    auto* model = puzzle ? engine::as<VTRgnModelBoard>(puzzle->getBoard()) : nullptr;
    if (!model || model->getCellsCount() <= 0) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: the main puzzle has no region board with cells; no view");
        return false;
    }
    if (!VTGenGuiBoard::init()) {
        return false;
    }
    // Recognised gestures come back to the board through onTouchGesture. The five types the board
    // handles are switched on one by one.
    gesturesManager_.reset(VTGenGuiGesturesManager::create(this));
    for (VTGenGuiGestureType type :
         {VTGenGuiGestureTypeTap, VTGenGuiGestureTypeLongPress, VTGenGuiGestureTypeDrag,
          VTGenGuiGestureTypePan, VTGenGuiGestureTypePinch}) {
        gesturesManager_->enableGesture(type, true);
    }
    const float zoomFactor = VTGenGuiUtils::getZoomFactor();
    boardMargin_ = std::round(
        zoomFactor * (VTAppUtils::isDeviceTablet() ? kBoardMarginTablet : kBoardMarginPhone));
    // The limit is a multiple of the initial zoom with a fixed ceiling. On a phone, an initial
    // zoom of 0.3 allows 0.9, while 0.5 would give 1.5 and is held at 1.25.
    maxZoomFactorPhone_ = std::min(kMaxZoomPhoneShare * getInitialZoom(), kMaxZoomPhoneLimit);
    maxZoomFactorTablet_ = std::min(kMaxZoomTabletShare * getInitialZoom(), kMaxZoomTabletLimit);
    hintTextures_.reset(engine::ObjectDictionary::create());
    changedCells_.reset(engine::ObjectArray::create());
    buildPaletteColors();
    // Painting starts with palette entry 1, the lowest index that setSelectedColorIndex accepts.
    selectedColorIndex_ = 1;
    // The palette is the part that depends on the puzzle. Failing here leaves the region observers
    // unregistered.
    if (!hintTextures_ || paletteColors_.empty() || !changedCells_) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: the puzzle has no palette; no view");
        return false;
    }
    updatePreferences();
    rulers_.restoreStates(0, false);
    topPaneUserScale_ = 1;
    leftPaneUserScale_ = 1;
    // Comes last, when no step can fail any more. A notification may still arrive before
    // initializeGui has built the nodes, so handlers must allow for null nodes.
    registerRegionObservers();
    return true;
}

// The position in the vector is the cell value that colorForValue looks up, so the palette's order
// must be kept. Clearing first makes a repeated call start afresh.
void VTRgnGuiBoard::buildPaletteColors() {
    paletteColors_.clear();
    VTGenFormatPalette* palette = mainPalette();
    if (!palette) {
        return;
    }
    for (engine::RefObject* object : *palette->getColors()) {
        if (auto* color = engine::as<VTGenFormatColor>(object)) {
            paletteColors_.push_back(engine::Color3B::fromRgb(color->getRgb()));
        }
    }
}

// The generic board observes three of these names under the board's own address, and a target
// registers each name once: the region board's observers go under a key of their own.
const void* VTRgnGuiBoard::regionObserverKey() const {
    // This base is a subobject at an address of its own within the board. The pointer therefore
    // differs from the board's, yet is unique to it and needs no storage.
    return static_cast<const VTGenGuiGesturesDelegate*>(this);
}

// Adds one observer per table row, all under the region key, so that removeRegionObservers can
// drop them with one call. A new notification needs only a row here and a handler of the same
// signature.
void VTRgnGuiBoard::registerRegionObservers() {
    using Handler = void (VTRgnGuiBoard::*)(engine::RefObject*);
    const std::pair<const char*, Handler> observers[] = {
        {NOTIFY_SOLVED, &VTRgnGuiBoard::onDataUpdated},
        {NOTIFY_CLEARED, &VTRgnGuiBoard::onDataUpdated},
        {NOTIFY_CELL_CHANGED, &VTRgnGuiBoard::onCellChanged},
        {NOTIFY_HINT_CHANGED, &VTRgnGuiBoard::onHintChanged},
        {NOTIFY_SELECTED_CHANGED, &VTRgnGuiBoard::onSelectedCellChanged},
        {NOTIFY_ACTION_UNDO, &VTRgnGuiBoard::onActionUndo},
        {NOTIFY_ACTION_REDO, &VTRgnGuiBoard::onActionRedo},
        {NOTIFY_ACTION_RESTART, &VTRgnGuiBoard::onActionRestart},
        {NOTIFY_ACTION_SHOW_SOLUTION, &VTRgnGuiBoard::onActionShowSolution},
        {NOTIFY_ACTION_CHECK_PUZZLE, &VTRgnGuiBoard::onActionCheckPuzzle},
        {NOTIFY_ACTION_PANES_STATE_CHANGE, &VTRgnGuiBoard::onPanesStateChange},
        {NOTIFY_ACTION_RULERS_STATE_CHANGE, &VTRgnGuiBoard::onRulersStateChange},
    };
    auto& center = engine::NotificationCenter::shared();
    for (const auto& [name, handler] : observers) {
        // The lambda copies the handler by an explicit capture, since C++17 does not let a lambda
        // capture a structured binding by name. It also holds a bare pointer to the board, which
        // is why the observers must be removed before the board goes.
        center.addObserver(
            regionObserverKey(), name,
            [this, handler = handler](engine::RefObject* object) { (this->*handler)(object); });
    }
}

// The application detaches a board this way before it loads another puzzle; the board's delayed
// calls go too, or its blank marks would land in the old puzzle's model after that was saved, and
// their notifications would reach the new puzzle's observers.
void VTRgnGuiBoard::removeAllObservers() {
    removeRegionObservers();
    // Calls are cancelled by tag alone, whichever board scheduled them. That is why the destructor
    // takes the narrower path and leaves the timers be.
    for (int tag : {kRulersDisplayTimer, kChangedCellsTimer, kDataRefreshTimer}) {
        VTAppUtils::cancelPerformSelector(tag);
    }
}

// Clears both keys: the generic observers through the base class, then the region's own. The base
// call must stay qualified, because the board's override calls this method and an unqualified call
// would recurse without end.
void VTRgnGuiBoard::removeRegionObservers() {
    VTGenGuiBoard::removeAllObservers();
    engine::NotificationCenter::shared().removeAllObservers(regionObserverKey());
}

// Builds in order of dependence: the origin first, then the draw nodes, then the crops and
// contents that are added to them, and the initial fill and layout last. Moving a step up can make
// it meet null nodes or vectors not yet sized.
void VTRgnGuiBoard::initializeGui() {
    cellsOrigin_ = VTRgnGuiBoardGeometry::cellsOriginFor(dimensions());
    // The rows hang down from the cells' origin, so taking off the grid's height gives its
    // bottom-left corner: an origin of (300, 500) with ten rows of 32 gives (300, 180).
    boardOffset_ = Point(cellsOrigin_.x, cellsOrigin_.y - gridHeight());
    createDrawNodes();
    createBackdrops();
    createCropChildren();
    createPaneContents();
    rulers_.createMasks();
    shownHint_.createHighlights();
    // The sprite and marker slots start as null, one per clue, row and column. The accessors
    // return null for a slot until it is filled.
    hintSprites_.assign(static_cast<size_t>(rgnBoard()->getHintsCount()), nullptr);
    completedRowMarkers_.assign(static_cast<size_t>(rowsCount()), nullptr);
    completedColMarkers_.assign(static_cast<size_t>(colsCount()), nullptr);
    rulers_.createCursors();
    rulers_.createRulers();
    if (!precisionCursor()) {
        cursorBounds_ = VTRgnGuiBoardGeometry::unbounded();
    }
    VTGenGuiBoard::initializeGui();
    // Needs the cell layers and the sized vectors from the steps above.
    updateAllCells();
    initializeLayersGui();
    // The flag covers this one call and must be lowered right after it, or later calls would still
    // count as part of a rescale.
    isRescaling_ = true;
    repositionPanes();
    isRescaling_ = false;
    if (!precisionCursor() && rulersState() == 2) {
        snapCursorToRulers();
    }
    // A zero delta refreshes the cursor where it stands instead of moving it.
    refreshCursorLocation(Point::zero());
}

// The helper sets the weak delegate, through which the board draws for its nodes, and adds the
// node to the board. The members keep a reference of their own, so the nodes stay valid for the
// board's methods.
void VTRgnGuiBoard::createDrawNodes() {
    auto makeDrawNode = [this](const Point& anchor, const Point& position, int z, int tag) {
        VTRgnGuiBoardDrawNode* node = VTRgnGuiBoardDrawNode::create();
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        node->setWeakDelegate(this);
        addChild(node, z, tag);
        return node;
    };
    const Size board = getBoardSize();
    boardNode_.reset(makeDrawNode(Point(0, 0), Point(0, 0), kBoardNodeZ, kBoardNodeTag));
    // The grid holds still between moves: its cells and borders are kept in a picture, and a
    // move draws again only the cells it changed.
    boardNode_->setCachesDrawing(true);
    topPaneNode_.reset(makeDrawNode(Point(0, 1), Point(0, board.height), kTopPaneZ, kTopPaneTag));
    // The anchor (0, 1) is a fraction of the content size, so the top pane needs a size to hang
    // from its top-left corner. The other two are anchored at (0, 0), which comes out the same for
    // any size.
    topPaneNode_->setContentSize(board);
    leftPaneNode_.reset(makeDrawNode(Point(0, 0), Point(0, 0), kLeftPaneZ, kLeftPaneTag));

    // Each backdrop layer shows itself while it is placed: what is hidden neither draws nor takes
    // touches nor narrows the view.
    paneBackdropNode_.reset(SceneNode::create());
    addChild(paneBackdropNode_.get(), kBackdropZ, kBackdropTag);
    rulersNode_.reset(SceneNode::create());
    addChild(rulersNode_.get(), kRulersZ, kRulersTag);
    cursorMarkerNode_.reset(SceneNode::create());
    cursorMarkerNode_->setVisible(false);
    addChild(cursorMarkerNode_.get(), kCursorMarkerZ, kCursorMarkerTag);
}

// Adds three hidden layers in the family colour: the corner, the strip of the row counters' width
// and the strip along the bottom.
void VTRgnGuiBoard::createBackdrops() {
    const engine::Color3B color = FamilyColors::rgbOf(familyColorMid());
    const auto opacity = FamilyColors::alphaOf(familyColorMid());
    const Size board = getBoardSize();
    // Five clues of 32 and a spacing of 8 make 168.
    const float counters = cluesExtent() + counterSpacing();
    auto addLayer = [&](const Size& size, int z, int tag) {
        engine::SolidColorLayer* layer = engine::SolidColorLayer::create(color, opacity, size);
        layer->setAnchorPoint(Point::zero());
        layer->setVisible(false);
        paneBackdropNode_->addChild(layer, z, tag);
    };
    addLayer(Size(1, 1), kCornerBackdropZ, kCornerBackdropTag);
    addLayer(Size(counters, board.height), kStripBackdropZ, kRightBackdropTag);
    // The layer is scaled with the board, so the inset is divided by the scale to keep its size in
    // the window: 60 at a scale of 0.5 becomes 120 board units.
    addLayer(Size(board.width, counters + static_cast<float>(bottomInset_) / getScale()),
             kStripBackdropZ, kBottomBackdropTag);
}

void VTRgnGuiBoard::createCropChildren() {
    for (VTRgnGuiBoardDrawNode* node :
         {boardNode_.get(), topPaneNode_.get(), leftPaneNode_.get()}) {
        // An empty node that draws nothing and only supplies a rectangle. As a child of the draw
        // node it keeps that rectangle in the draw node's own coordinates.
        SceneNode* crop = SceneNode::create();
        node->addChild(crop, kCropZ, kCropTag);
        node->setCropNode(crop);
        node->setCropEnabled(true);
    }
}

void VTRgnGuiBoard::createPaneContents() {
    createPaneContentsOf(leftPaneNode_.get(), true);
    createPaneContentsOf(topPaneNode_.get(), false);
    createCellLayers();
    // A plain holder for the crosses, so that they can be found by tag and handled apart from the
    // cells.
    boardNode_->addChild(SceneNode::create(), kErrorsZ, kErrorsTag);
}

// The grid's cells are drawn from what these two layers keep per cell, not from a node each.
void VTRgnGuiBoard::createCellLayers() {
    // Either layer may end up null, and the board goes on without it, so code that uses cellFills_
    // or blankMarks_ has to check first.
    cellFills_.reset(VTRgnCellFillsNode::create(rowsCount(), colsCount(), cellSize()));
    if (cellFills_) {
        boardNode_->addChild(cellFills_.get(), kCellBatchZ, kCellBatchTag);
    } else {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: no picture of %d x %d cells; the cells are not shown",
                    colsCount(), rowsCount());
    }
    engine::Texture* dot = createDotTexture();
    blankMarks_.reset(dot ? VTRgnBlankMarksNode::create(dot, rowsCount(), colsCount(), cellSize())
                          : nullptr);
    if (blankMarks_) {
        boardNode_->addChild(blankMarks_.get(), kDotBatchZ, kDotBatchTag);
    }
}

// The blank mark is a grey disc the host draws; a host that draws nothing leaves the dots
// transparent rather than the board without its dot layer.
engine::Texture* VTRgnGuiBoard::createDotTexture() const {
    const float cs = cellSize();
    const engine::Color4F grey(kDotGrey, kDotGrey, kDotGrey, 1);
    if (engine::Texture* texture =
            VTGenGuiUtils::textureCircleInRect(cs / 8, cs, cs, grey, grey, kDotStrokeWidth)) {
        return texture;
    }
    engine::log(engine::LogPriority::Warn, VTAppUtils::getLogTag(),
                "VTRgnGuiBoard: the host drew no dot; blank marks stay invisible");
    // Textures are sized in pixels, cells in points: a cell of 32 at a content scale of 2 needs
    // 64. The cast drops any fraction.
    const float scale = engine::Stage::getInstance().getContentScaleFactor();
    return engine::Texture::createEmpty(static_cast<int>(cs * scale), static_cast<int>(cs * scale));
}

// Fills one clue pane; the side decides only the markers' tag and z-order. The pane must already
// exist.
void VTRgnGuiBoard::createPaneContentsOf(VTRgnGuiBoardDrawNode* pane, bool isLeft) {
    const auto hints = static_cast<size_t>(rgnBoard()->getHintsCount());
    pane->addChild(
        engine::SolidColorLayer::create(FamilyColors::rgbOf(familyColorMid()),
                                        FamilyColors::alphaOf(familyColorMid()), Size(1, 1)),
        kPaneFillZ, kPaneFillTag);
    if (ImageNode* background =
            ImageNode::create(VTRgnWhiteTexel::kImage, VTRgnWhiteTexel::kRect)) {
        pane->addChild(background, kPaneBackgroundZ, kPaneBackgroundTag);
    }
    // Two batches, with the clue sprites' batch over the one for empty clues. Each is sized for
    // all the board's clues, not just this pane's share.
    for (int tag : {kEmptyHintBatchTag, kHintBatchTag}) {
        if (ImageBatch* batch = ImageBatch::create(VTRgnWhiteTexel::kImage, hints)) {
            pane->addChild(batch, tag == kHintBatchTag ? kHintBatchZ : kEmptyHintBatchZ, tag);
        }
    }
    pane->addChild(VTRgnCompletedLinesNode::create(), isLeft ? kLeftMarkersZ : kTopMarkersZ,
                   isLeft ? kRowMarkersTag : kColMarkersTag);
}

// Accessors.

engine::ImageNode* VTRgnGuiBoard::getHintSprite(int hintIndex) const {
    return hintIndex >= 0 && static_cast<size_t>(hintIndex) < hintSprites_.size()
               ? hintSprites_[static_cast<size_t>(hintIndex)].get()
               : nullptr;
}

VTRgnCompletedLineNode* VTRgnGuiBoard::getCompletedRowMarker(int row) const {
    return row >= 0 && static_cast<size_t>(row) < completedRowMarkers_.size()
               ? completedRowMarkers_[static_cast<size_t>(row)].get()
               : nullptr;
}

VTRgnCompletedLineNode* VTRgnGuiBoard::getCompletedColMarker(int col) const {
    return col >= 0 && static_cast<size_t>(col) < completedColMarkers_.size()
               ? completedColMarkers_[static_cast<size_t>(col)].get()
               : nullptr;
}

// The value is the index itself. With three colours, 0 to 2 are looked up, while -1 and 3 give
// white.
engine::Color3B VTRgnGuiBoard::colorForValue(int value) const {
    if (value < 0 || static_cast<size_t>(value) >= paletteColors_.size()) {
        return engine::Color3B::white();
    }
    return paletteColors_[static_cast<size_t>(value)];
}

void VTRgnGuiBoard::onPuzzleReloading(engine::RefObject* notification) {
    // The hint belongs to the puzzle being left, so its tints go before the generic handler runs.
    shownHint_.clear();
    VTGenGuiBoard::onPuzzleReloading(notification);
}

// Rulers, panes and cursor: the part's operations.

void VTRgnGuiBoard::setPanesFreeze(bool freeze) {
    // When the part answers false there is nothing to follow up, and both the pan and the rulers'
    // update are skipped.
    if (!rulers_.setPanesFreeze(freeze)) {
        return;
    }
    // The target is the present position, so the call is made for the layout that goes with a pan,
    // now under the new freeze state.
    pan(getPosition(), nullptr);
    updateRulersDisplay();
}

// The cursor tip is the generic board's: it is pending while the precision cursor is on and the
// player has not seen it.
void VTRgnGuiBoard::setPrecisionCursorMode(bool on) {
    // Switching the mode off also drops a pending tip. A key that was never stored reads as false,
    // so a new player gets the tip.
    cursorTipPending_ =
        on && !engine::UserDefaults::shared().getBoolForKey(kCursorTipShownKey, false);
    rulers_.setPrecisionCursorMode(on);
}

bool VTRgnGuiBoard::isRowRulerLocked() const {
    return rulers_.isRowRulerLocked();
}

bool VTRgnGuiBoard::isColRulerLocked() const {
    return rulers_.isColRulerLocked();
}

bool VTRgnGuiBoard::isRowRulerVisible() const {
    return rulers_.isRowRulerVisible();
}

bool VTRgnGuiBoard::isColRulerVisible() const {
    return rulers_.isColRulerVisible();
}

Point VTRgnGuiBoard::getRulersCrossPoint() const {
    return rulers_.getRulersCrossPoint();
}

void VTRgnGuiBoard::updateRulers() {
    rulers_.updateRulers();
}

void VTRgnGuiBoard::updateRulersDisplay() {
    rulers_.updateRulersDisplay();
}

void VTRgnGuiBoard::updateRulersIntersectionRect() {
    rulers_.updateRulersIntersectionRect();
}

// initializeGui calls this only after the panes are placed, because the rulers' positions depend
// on the layout.
void VTRgnGuiBoard::snapCursorToRulers() {
    rulers_.snapCursorToRulers();
}

// Overrides the generic board's operation, as snapCursor does, so calls made through the generic
// board reach the rulers' part as well.
void VTRgnGuiBoard::refreshCursorLocation(const Point& delta) {
    rulers_.refreshCursorLocation(delta);
}

void VTRgnGuiBoard::snapCursor() {
    rulers_.snapCursor();
}
