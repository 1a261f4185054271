// The region board's structure and layout: construction, the scene of draw nodes, panes, sprites
// and markers, the board's size and zoom limits, pan with frozen panes, pane placement, visible
// bounds, hit tests, the grid drawing and the layer display.
#include "product/gui/VTRgnGuiBoard.h"
#include "product/format/VTRgnFormatData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/GlState.h"
#include "engine/render/TextureCache.h"
#include "engine/stage/Stage.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/format/VTGenFormatPalette.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/model/Notifications.h"
#include "generic/puzzle/FamilyColors.h"
#include "generic/puzzle/VTAppUtils.h"
#include "generic/puzzle/VTGenPuzzle.h"
#include "product/gui/VTRgnCompletedLinesNode.h"
#include "product/gui/VTRgnRegionBorders.h"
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
constexpr int kTopPaneZ = 333;
constexpr int kLeftPaneZ = 222;
constexpr int kPaneBelowGridZ = 110;
constexpr int kBackdropZ = 444;
constexpr int kRulersZ = 116;
constexpr int kCursorMarkerZ = 555;
constexpr int kCornerBackdropZ = 10;
constexpr int kStripBackdropZ = 5;
constexpr int kCropZ = 100;
constexpr int kPaneFillZ = -11;
constexpr int kPaneBackgroundZ = -10;
constexpr int kCellBatchZ = -8;
constexpr int kDotBatchZ = -7;
constexpr int kEmptyHintBatchZ = -6;
constexpr int kHintBatchZ = -5;
constexpr int kLeftMaskZ = -4;
constexpr int kTopMaskZ = -3;
constexpr int kLeftMarkersZ = 7;
constexpr int kTopMarkersZ = 8;
constexpr int kErrorsZ = -1;
constexpr int kCursorZ = 400;
constexpr int kColRulerZ = 2;

constexpr const char* kSymbolsImage = VTRgnWhiteTexel::kImage;
constexpr Rect kWhiteTexel = VTRgnWhiteTexel::kRect;
constexpr float kDotGrey = 132.0f / 255;
constexpr float kDotStrokeWidth = 2;
constexpr float kLineGrey = 0.5f;
constexpr float kRegionLineFactor = 2.5f;
constexpr float kBoardMarginTablet = 3;
constexpr float kBoardMarginPhone = 2;
constexpr float kMaxZoomPhoneShare = 3;
constexpr float kMaxZoomPhoneLimit = 1.25f;
constexpr float kMaxZoomTabletShare = 2;
constexpr float kMaxZoomTabletLimit = 1.1f;
constexpr size_t kManyColours = 3;
constexpr float kPhoneColourReserve = 144;
constexpr float kSolvedMaxZoomFactor = 1.5f;
constexpr float kOriginMaxShare = 0.75f;
constexpr float kSqueezeTolerance = 0.005f;
constexpr float kMinPaneScale = 0.3f;
constexpr float kRaisePaneDistance = 2;
constexpr float kClueStretchLimit = 1.25f;
constexpr float kCropBorder = 3;
// Without an application (a board shown on its own) the panes are white.
constexpr uint32_t kFallbackFamilyColorMid = 0xFFFFFFFF;

// The rectangle between two corners, with a positive size.
Rect spanning(const Point& a, const Point& b) {
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

uint32_t familyColorMid() {
    const auto& colors = FamilyColors::shared();
    return colors ? colors->colorMid : kFallbackFamilyColorMid;
}

// The main puzzle's palette; null when it has none.
VTGenFormatPalette* mainPalette() {
    VTGenPuzzle* puzzle = VTGenPuzzle::mainPuzzle();
    auto* data = puzzle ? engine::as<VTRgnFormatData>(puzzle->getData()) : nullptr;
    return data ? data->getPalette() : nullptr;
}

}  // namespace

VTRgnGuiBoard* VTRgnGuiBoard::create() {
    return engine::createObject<VTRgnGuiBoard>();
}

VTRgnGuiBoard::VTRgnGuiBoard()
    : regionLineWidth_(std::round(kRegionLineFactor * VTGenGuiUtils::getZoomFactor())) {}

VTRgnGuiBoard::~VTRgnGuiBoard() {
    gesturesManager_.reset();
    for (VTRgnGuiBoardDrawNode* node :
         {boardNode_.get(), topPaneNode_.get(), leftPaneNode_.get()}) {
        if (node) {
            node->setWeakDelegate(nullptr);
        }
    }
    // Delayed calls hold the board: none is pending for this one, and those pending belong to
    // another board.
    removeRegionObservers();
}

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

size_t VTRgnGuiBoard::paletteColorCount() const {
    VTGenFormatPalette* palette = mainPalette();
    return palette ? palette->getColors()->count() : 0;
}

// A null node stands for the board itself.
Point VTRgnGuiBoard::toBoard(const SceneNode* node, const Point& point) const {
    return !node || node == this ? point : convertToNodeSpace(node->convertToWorldSpace(point));
}

Point VTRgnGuiBoard::fromBoard(const SceneNode* node, const Point& point) const {
    return !node || node == this ? point : node->convertToNodeSpace(convertToWorldSpace(point));
}

// Construction.

bool VTRgnGuiBoard::init() {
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
    gesturesManager_.reset(VTGenGuiGesturesManager::create(this));
    for (VTGenGuiGestureType type :
         {VTGenGuiGestureTypeTap, VTGenGuiGestureTypeLongPress, VTGenGuiGestureTypeDrag,
          VTGenGuiGestureTypePan, VTGenGuiGestureTypePinch}) {
        gesturesManager_->enableGesture(type, true);
    }
    const float zoomFactor = VTGenGuiUtils::getZoomFactor();
    boardMargin_ = std::round(
        zoomFactor * (VTAppUtils::isDeviceTablet() ? kBoardMarginTablet : kBoardMarginPhone));
    maxZoomFactorPhone_ = std::min(kMaxZoomPhoneShare * getInitialZoom(), kMaxZoomPhoneLimit);
    maxZoomFactorTablet_ = std::min(kMaxZoomTabletShare * getInitialZoom(), kMaxZoomTabletLimit);
    hintTextures_.reset(engine::ObjectDictionary::create());
    changedCells_.reset(engine::ObjectArray::create());
    buildPaletteColors();
    selectedColorIndex_ = 1;
    if (!hintTextures_ || paletteColors_.empty() || !changedCells_) {
        engine::log(engine::LogPriority::Error, VTAppUtils::getLogTag(),
                    "VTRgnGuiBoard: the puzzle has no palette; no view");
        return false;
    }
    updatePreferences();
    panesFreeze_ = false;
    rulersState_ = 0;
    topPaneUserScale_ = 1;
    leftPaneUserScale_ = 1;
    registerRegionObservers();
    return true;
}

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
    return static_cast<const VTGenGuiGesturesDelegate*>(this);
}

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
    for (int tag : {kRulersDisplayTimer, kChangedCellsTimer, kDataRefreshTimer}) {
        VTAppUtils::cancelPerformSelector(tag);
    }
}

void VTRgnGuiBoard::removeRegionObservers() {
    VTGenGuiBoard::removeAllObservers();
    engine::NotificationCenter::shared().removeAllObservers(regionObserverKey());
}

void VTRgnGuiBoard::initializeGui() {
    const float cs = cellSize();
    cellsOrigin_ = Point(paneSpacing() + cluesExtent() + cs / 2 + 1,
                         gridHeight() + counterSpacing() + cluesExtent() + 3);
    boardOffset_ = Point(cellsOrigin_.x, cellsOrigin_.y - gridHeight());
    createDrawNodes();
    createBackdrops();
    createCropChildren();
    createPaneContents();
    hintSprites_.assign(static_cast<size_t>(rgnBoard()->getHintsCount()), nullptr);
    completedRowMarkers_.assign(static_cast<size_t>(rowsCount()), nullptr);
    completedColMarkers_.assign(static_cast<size_t>(colsCount()), nullptr);
    createCursors();
    createRulers();
    if (!precisionCursor_) {
        cursorBounds_ = Rect(-FLT_MAX / 2, -FLT_MAX / 2, FLT_MAX, FLT_MAX);
    }
    VTGenGuiBoard::initializeGui();
    updateAllCells();
    initializeLayersGui();
    isRescaling_ = true;
    repositionPanes();
    isRescaling_ = false;
    if (!precisionCursor_ && rulersState_ == 2) {
        snapCursorToRulers();
    }
    refreshCursorLocation(Point::zero());
}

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
    topPaneNode_->setContentSize(board);
    leftPaneNode_.reset(makeDrawNode(Point(0, 0), Point(0, 0), kLeftPaneZ, kLeftPaneTag));

    paneBackdropNode_.reset(SceneNode::create());
    paneBackdropNode_->setVisible(false);
    addChild(paneBackdropNode_.get(), kBackdropZ, kBackdropTag);
    rulersNode_.reset(SceneNode::create());
    addChild(rulersNode_.get(), kRulersZ, kRulersTag);
    cursorMarkerNode_.reset(SceneNode::create());
    cursorMarkerNode_->setVisible(false);
    addChild(cursorMarkerNode_.get(), kCursorMarkerZ, kCursorMarkerTag);
}

void VTRgnGuiBoard::createBackdrops() {
    const engine::Color3B color = FamilyColors::rgbOf(familyColorMid());
    const auto opacity = FamilyColors::alphaOf(familyColorMid());
    const Size board = getBoardSize();
    const float counters = cluesExtent() + counterSpacing();
    auto addLayer = [&](const Size& size, int z, int tag) {
        engine::SolidColorLayer* layer = engine::SolidColorLayer::create(color, opacity, size);
        layer->setAnchorPoint(Point::zero());
        layer->setVisible(false);
        paneBackdropNode_->addChild(layer, z, tag);
    };
    addLayer(Size(1, 1), kCornerBackdropZ, kCornerBackdropTag);
    addLayer(Size(counters, board.height), kStripBackdropZ, kRightBackdropTag);
    addLayer(Size(board.width, counters + static_cast<float>(bottomInset_) / getScale()),
             kStripBackdropZ, kBottomBackdropTag);
}

void VTRgnGuiBoard::createCropChildren() {
    for (VTRgnGuiBoardDrawNode* node :
         {boardNode_.get(), topPaneNode_.get(), leftPaneNode_.get()}) {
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
    boardNode_->addChild(SceneNode::create(), kErrorsZ, kErrorsTag);
}

// The grid's cells are drawn from what these two layers keep per cell, not from a node each.
void VTRgnGuiBoard::createCellLayers() {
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
    const float scale = engine::Stage::getInstance().getContentScaleFactor();
    return engine::Texture::createEmpty(static_cast<int>(cs * scale), static_cast<int>(cs * scale));
}

void VTRgnGuiBoard::createPaneContentsOf(VTRgnGuiBoardDrawNode* pane, bool isLeft) {
    const auto hints = static_cast<size_t>(rgnBoard()->getHintsCount());
    pane->addChild(
        engine::SolidColorLayer::create(FamilyColors::rgbOf(familyColorMid()),
                                        FamilyColors::alphaOf(familyColorMid()), Size(1, 1)),
        kPaneFillZ, kPaneFillTag);
    if (ImageNode* background = ImageNode::create(kSymbolsImage, kWhiteTexel)) {
        pane->addChild(background, kPaneBackgroundZ, kPaneBackgroundTag);
    }
    for (int tag : {kEmptyHintBatchTag, kHintBatchTag}) {
        if (ImageBatch* batch = ImageBatch::create(kSymbolsImage, hints)) {
            pane->addChild(batch, tag == kHintBatchTag ? kHintBatchZ : kEmptyHintBatchZ, tag);
        }
    }
    VTRgnMaskHintsNode* mask = engine::createObject<VTRgnMaskHintsNode>();
    pane->addChild(mask, isLeft ? kLeftMaskZ : kTopMaskZ, kMaskTag);
    (isLeft ? leftPaneMask_ : topPaneMask_).reset(mask);
    pane->addChild(VTRgnCompletedLinesNode::create(), isLeft ? kLeftMarkersZ : kTopMarkersZ,
                   isLeft ? kRowMarkersTag : kColMarkersTag);
}

void VTRgnGuiBoard::createCursors() {
    const float cs = cellSize();
    const Rect frame(-cs / 2, -cs / 2, cs, cs);
    auto makeCursor = [&](VTRgnGuiBoardDrawNode* parent, bool visible) {
        VTRgnSquareCursor* cursor = VTRgnSquareCursor::create(frame);
        cursor->setVisible(visible);
        parent->addChild(cursor, kCursorZ);
        return cursor;
    };
    boardCursor_.reset(makeCursor(boardNode_.get(), true));
    leftPaneCursor_.reset(makeCursor(leftPaneNode_.get(), false));
    topPaneCursor_.reset(makeCursor(topPaneNode_.get(), false));
    cursor_.reset(boardCursor_.get());
}

void VTRgnGuiBoard::createRulers() {
    rowRuler_.reset(VTRgnRulerNode::create());
    rulersNode_->addChild(rowRuler_.get(), kRulersZ, kRowRulerTag);
    colRuler_.reset(VTRgnRulerNode::create());
    rulersNode_->addChild(colRuler_.get(), kColRulerZ, kColRulerTag);
}

void VTRgnGuiBoard::initializeLayersGui() {
    cursorBounds_ = getDefaultCursorBounds();
    if (getChildrenCount() == 0) {
        return;
    }
    buildRegionBorders();
    buildGridLines();
    buildFramePoints();
    layOutPaneBackgrounds();
    layOutMasks();
    layOutCrops();
    buildClueSprites();
    configureRulers();
    updateRulersIntersectionRect();
    createCompletedLineMarkers();
    updateLayersDisplay();
}

void VTRgnGuiBoard::buildRegionBorders() {
    const VTRgnRegionBorders borders(*rgnBoard(), cellsOrigin_, cellSize());
    regionBorderPoints_ = borders.getSegments();
    regionBorderPointCount_ = static_cast<unsigned>(regionBorderPoints_.size());
    regionBorderStrokes_ = borders.getStrokes();
}

void VTRgnGuiBoard::buildGridLines() {
    const float cs = cellSize();
    const float left = std::trunc(cellsOrigin_.x);
    const float top = std::trunc(cellsOrigin_.y);
    gridLinePoints_.clear();
    for (int c = 1; c < colsCount(); ++c) {
        const float x = std::trunc(cellsOrigin_.x + cs * static_cast<float>(c));
        gridLinePoints_.emplace_back(x, top);
        gridLinePoints_.emplace_back(x, top - gridHeight());
    }
    for (int r = 1; r < rowsCount(); ++r) {
        const float y = std::trunc(cellsOrigin_.y - cs * static_cast<float>(r));
        gridLinePoints_.emplace_back(left, y);
        gridLinePoints_.emplace_back(left + gridWidth(), y);
    }
    gridLinePointCount_ = static_cast<unsigned>(gridLinePoints_.size());
}

// Four closed rectangles as 16 segments: the grid, the row-clue pane, the column-clue pane and
// the grid at its solved place.
void VTRgnGuiBoard::buildFramePoints() {
    auto outline = [this](size_t first, const Point& a, const Point& b) {
        const Point corners[4] = {a, Point(b.x, a.y), b, Point(a.x, b.y)};
        for (size_t side = 0; side < 4; ++side) {
            framePoints_[first + 2 * side] = corners[side];
            framePoints_[first + 2 * side + 1] = corners[(side + 1) % 4];
        }
    };
    const Point& o = cellsOrigin_;
    const float w = gridWidth();
    const float h = gridHeight();
    const float ps = paneSpacing();
    outline(0, o, o + Point(w, -h));
    outline(8, o + Point(-cluesExtent() - ps, -h), o + Point(-ps, 0));
    outline(16, o + Point(0, ps), o + Point(w, ps + cluesExtent()));
    outline(24, Point(0, h), Point(w, 0));
}

void VTRgnGuiBoard::layOutPaneBackgrounds() {
    const float w = gridWidth();
    const float h = gridHeight();
    const float across = cluesExtent() + paneSpacing();
    const float fillExtra = boardMargin_ + cellSize();
    auto setUp = [](SceneNode* node, float scaleX, float scaleY, bool fade) {
        if (!node) {
            return;
        }
        node->setAnchorPoint(Point::zero());
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
        if (fade) {
            node->setColor(engine::Color3B::white());
            node->setOpacity(0);
        }
    };
    setUp(leftPaneNode_->getChildByTag(kPaneBackgroundTag), -across, -h, true);
    setUp(topPaneNode_->getChildByTag(kPaneBackgroundTag), w, across, true);
    setUp(leftPaneNode_->getChildByTag(kPaneFillTag), -(across + fillExtra), -h, false);
    setUp(topPaneNode_->getChildByTag(kPaneFillTag), w, across + fillExtra, false);
}

void VTRgnGuiBoard::layOutMasks() {
    const float w = gridWidth();
    const float h = gridHeight();
    const float half = cellSize() / 2;
    leftPaneMask_->setFrame(Rect(-paneSpacing() - cluesExtent(), -h, cluesExtent(), h));
    leftPaneMask_->setIsRows(true);
    leftPaneMask_->setMargin(half);
    leftPaneMask_->setCenter(-h / 2);
    topPaneMask_->setFrame(Rect(0, paneSpacing(), w, cluesExtent()));
    topPaneMask_->setIsRows(false);
    topPaneMask_->setMargin(half);
    topPaneMask_->setCenter(w / 2);
}

void VTRgnGuiBoard::layOutCrops() {
    const Point& o = cellsOrigin_;
    const float w = gridWidth();
    const float h = gridHeight();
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

void VTRgnGuiBoard::buildClueSprites() {
    for (VTRgnGuiBoardDrawNode* pane : {leftPaneNode_.get(), topPaneNode_.get()}) {
        if (SceneNode* batch = pane->getChildByTag(kEmptyHintBatchTag)) {
            batch->removeAllChildren();
        }
    }
    for (int h = 0; h < rgnBoard()->getHintsCount(); ++h) {
        updateHintCell(h);
    }
    buildHintsWithScale(std::ceil(2 * getInitialZoom()));
}

// Size and zoom.

Size VTRgnGuiBoard::getBoardSize() const {
    const float w = gridWidth();
    const float h = gridHeight();
    if (isSolved()) {
        return Size(w, h);
    }
    const float cs = cellSize();
    const float extra = paneSpacing() + counterSpacing() + 1.5f * cs + 4 +
                        cs * static_cast<float>(cluesCount() - 1);
    return Size(w + cluesExtent() + extra, h + cluesExtent() + extra);
}

float VTRgnGuiBoard::getInitialZoomForWinSize(const Size& win) const {
    float inset = 0;
    if (paletteColorCount() >= kManyColours && !VTAppUtils::isDeviceTablet()) {
        inset = bottomInset_ >= 1 ? static_cast<float>(bottomInset_) : kPhoneColourReserve;
    }
    const Size board = getBoardSize();
    return std::min((win.width - 2 * boardMargin_) / board.width,
                    (win.height - inset - 2 * boardMargin_) / board.height);
}

float VTRgnGuiBoard::getMaxZoomForWinSize(const Size& win) const {
    const float generic = VTGenGuiBoard::getMaxZoomForWinSize(win);
    if (isSolved()) {
        return kSolvedMaxZoomFactor * generic;
    }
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
    repositionPanes();
}

void VTRgnGuiBoard::rotateBoardToOrientation() {
    isRescaling_ = true;
    VTGenGuiBoard::rotateBoardToOrientation();
    isRescaling_ = false;
    updateRulersDisplay();
}

// Pan and panes.

void VTRgnGuiBoard::pan(const Point& position, engine::ObjectArray* actions, float scale,
                        const Size& win) {
    VTGenGuiBoard::pan(position, actions, scale, win);
    if (!actions && isFrozen() && !isRescaling_ && leftPaneNode_) {
        Point limited = getPosition();
        const Point& o = cellsOrigin_;
        const float paneScaleX = leftPaneNode_->getScaleX();
        const float paneScaleY = topPaneNode_->getScaleY();
        if (1 - paneScaleX >= kSqueezeTolerance) {
            limited.x = std::min(limited.x, boardMargin_ + scale * (o.x * paneScaleX - o.x));
        }
        if (1 - paneScaleY >= kSqueezeTolerance) {
            const float boardHeight = getBoardSize().height;
            limited.y = std::max(limited.y, (win.height - boardMargin_) -
                                                scale * (o.y + paneScaleY * (boardHeight - o.y)));
        }
        setPosition(limited);
    }
    repositionPanes();
}

void VTRgnGuiBoard::repositionPanes() {
    if (!leftPaneNode_ || !topPaneNode_) {
        return;
    }
    const Size board = getBoardSize();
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
    layOutRulerFrames();
}

// The row clues stay at least boardMargin from the window's left edge.
void VTRgnGuiBoard::placeFrozenLeftPane() {
    const float scale = getScale();
    const float paneX = std::max(0.0f, (boardMargin_ - getPositionX()) / scale);
    leftPaneNode_->setPosition(Point(paneX, 0));
    if (isRescaling_) {
        const float o = cellsOrigin_.x;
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
    if (getPositionY() + paneY * scale > windowTop) {
        paneY = (windowTop - getPositionY()) / scale;
    }
    topPaneNode_->setPosition(Point(0, paneY));
    if (isRescaling_ && depth > 0) {
        const float squeeze = std::max(kMinPaneScale, (depth - (board.height - paneY)) / depth);
        topPaneNode_->setScaleY(std::min(1.0f, std::max(squeeze, topPaneUserScale_)));
    }
    topPaneNode_->setContentSize(board);
}

// A pane that covers the grid by 2 points or more is drawn above it.
void VTRgnGuiBoard::orderPanes() {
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
    if (hintsScale_ <= 0) {
        return;
    }
    const float plain = 1 / hintsScale_;
    const bool frozen = isFrozen();
    const float leftScale =
        std::min(kClueStretchLimit / hintsScale_, 1 / (hintsScale_ * leftPaneNode_->getScaleX()));
    const float topScale =
        std::min(kClueStretchLimit / hintsScale_, 1 / (hintsScale_ * topPaneNode_->getScaleY()));
    for (int h = 0; h < static_cast<int>(hintSprites_.size()); ++h) {
        ImageNode* sprite = hintSprites_[static_cast<size_t>(h)].get();
        if (!sprite) {
            continue;
        }
        if (!frozen) {
            sprite->setScaleX(plain);
            sprite->setScaleY(plain);
        } else if (rgnBoard()->hintPosition(h)->getRow() < 0) {
            sprite->setScaleY(topScale);
        } else {
            sprite->setScaleX(leftScale);
        }
    }
}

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
    corner->setPosition(Point(topLeft.x, ty + 0.5f));
    corner->setContentSize(Size(lx - topLeft.x - 0.5f, topLeft.y - ty - 0.5f));
    corner->setVisible(true);
    const float w = backdropStripWidth();
    const bool strips = rulersState_ != 0 || precisionCursor_;
    right->setContentSize(Size(w, right->getContentSize().height));
    right->setPosition(Point(bottomRight.x - w, 0));
    right->setVisible(strips);
    bottom->setContentSize(
        Size(bottom->getContentSize().width, w + static_cast<float>(bottomInset_) / scale));
    bottom->setPosition(Point(bottom->getPositionX(), bottomRight.y));
    bottom->setVisible(strips);
}

// The panes, the grid and the rulers draw only inside the visible part of the grid.
void VTRgnGuiBoard::narrowCrops() {
    const Rect r = rectInset(getGridVisibleBounds(), -kCropBorder, -kCropBorder);
    SceneNode* leftCrop = leftPaneNode_->getCropNode();
    SceneNode* topCrop = topPaneNode_->getCropNode();
    SceneNode* gridCrop = boardNode_->getCropNode();
    SceneNode* rowCrop = rowRuler_ ? rowRuler_->getCropNode() : nullptr;
    SceneNode* colCrop = colRuler_ ? colRuler_->getCropNode() : nullptr;
    if (r.size.width <= 0 || r.size.height <= 0) {
        for (SceneNode* crop : {leftCrop, topCrop, gridCrop, rowCrop, colCrop}) {
            if (crop) {
                crop->setContentSize(Size::zero());
            }
        }
        return;
    }
    leftCrop->setPosition(Point(leftCrop->getPositionX(), r.origin.y));
    leftCrop->setContentSize(Size(leftCrop->getContentSize().width, r.size.height));
    topCrop->setPosition(Point(r.origin.x, topCrop->getPositionY()));
    topCrop->setContentSize(Size(r.size.width, topCrop->getContentSize().height));
    gridCrop->setPosition(r.origin);
    gridCrop->setContentSize(r.size);
    const float w = backdropStripWidth();
    if (rowCrop) {
        rowCrop->setPosition(r.origin);
        rowCrop->setContentSize(Size(r.size.width + w, r.size.height));
    }
    if (colCrop) {
        colCrop->setPosition(Point(r.origin.x, r.origin.y - w));
        colCrop->setContentSize(Size(r.size.width, r.size.height + w));
    }
}

// Visible bounds.

Rect VTRgnGuiBoard::getGridVisibleBounds() const {
    return visibleBounds(true);
}

Rect VTRgnGuiBoard::getBoardVisibleBounds() const {
    return visibleBounds(false);
}

Rect VTRgnGuiBoard::visibleBounds(bool gridOnly) const {
    const Size win = getWinSize();
    const float inset = paletteColorCount() >= kManyColours ? static_cast<float>(bottomInset_) : 0;
    const Rect window = spanning(convertToNodeSpace(Point(0, inset)),
                                 convertToNodeSpace(Point(win.width, win.height)));
    const Point& o = cellsOrigin_;
    const float w = gridWidth();
    const float h = gridHeight();
    const float ps = paneSpacing();
    const float clues = cluesExtent();
    const Rect content = gridOnly ? spanning(o, o + Point(w, -h))
                                  : spanning(o + Point(-ps - clues, ps + clues), o + Point(w, -h));
    float minX = std::max(window.getMinX(), content.getMinX());
    float maxX = std::min(window.getMaxX(), content.getMaxX());
    float minY = std::max(window.getMinY(), content.getMinY());
    float maxY = std::min(window.getMaxY(), content.getMaxY());
    if (isFrozen() && leftPaneNode_) {
        const Point paneOrigin = toBoard(leftPaneNode_.get(), o);
        const Point topOrigin = toBoard(topPaneNode_.get(), o);
        const float paneEdge =
            gridOnly ? paneOrigin.x : toBoard(leftPaneNode_.get(), o - Point(ps + clues, 0)).x;
        const float topEdge =
            gridOnly ? topOrigin.y : toBoard(topPaneNode_.get(), o + Point(0, ps + clues)).y;
        minX = std::max(minX, paneEdge);
        maxY = std::min(maxY, topEdge);
        SceneNode* right = paneBackdropNode_->getChildByTag(kRightBackdropTag);
        SceneNode* bottom = paneBackdropNode_->getChildByTag(kBottomBackdropTag);
        if (right->isVisible()) {
            maxX = std::min(maxX, right->getPositionX());
        }
        if (bottom->isVisible()) {
            minY = std::max(minY, bottom->getPositionY() + bottom->getContentSize().height);
        }
    }
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

Point VTRgnGuiBoard::getCursorBoardPoint() const {
    if (!cursor_ || !cursor_->getParent()) {
        return Point::zero();
    }
    return toBoard(cursor_->getParent(), cursor_->getPosition());
}

// With the precision cursor, the centres of all cells and clue cells; otherwise anywhere.
Rect VTRgnGuiBoard::getDefaultCursorBounds() const {
    if (!precisionCursor_) {
        return Rect(-FLT_MAX / 2, -FLT_MAX / 2, FLT_MAX, FLT_MAX);
    }
    const float cs = cellSize();
    const float across = cluesExtent() + paneSpacing();
    const Point start(cellsOrigin_.x + cs / 2 - across, cellsOrigin_.y - cs / 2 + across);
    const Point end = start + Point(static_cast<float>(colsCount() - 1) * cs + across,
                                    -(static_cast<float>(rowsCount() - 1) * cs + across));
    return spanning(start, end);
}

// Hit tests.

int VTRgnGuiBoard::getCellIndexAt(const Point& point) const {
    const Point q = fromBoard(boardNode_.get(), point);
    const float cs = cellSize();
    const int row = static_cast<int>(std::floor((cellsOrigin_.y - q.y) / cs));
    const int col = static_cast<int>(std::floor((q.x - cellsOrigin_.x) / cs));
    return rgnBoard()->getCellIndex(row, col);
}

VTGenModelPosition* VTRgnGuiBoard::getCellPositionAt(const Point& point) const {
    return rgnBoard()->getCellPosition(getCellIndexAt(point));
}

bool VTRgnGuiBoard::isPointOnMainBoard(const Point& point) const {
    return getCellIndexAt(point) != rgnBoard()->nullIndex();
}

bool VTRgnGuiBoard::isPointOnLeftPane(const Point& point) const {
    if (!leftPaneNode_) {
        return false;
    }
    const Point q = fromBoard(leftPaneNode_.get(), point);
    const float cs = cellSize();
    const int col = static_cast<int>(std::floor((q.x - cellsOrigin_.x) / cs));
    const int row = static_cast<int>(std::floor((cellsOrigin_.y - q.y) / cs));
    return col >= -cluesCount() && col <= -1 && row >= 0 && row < rowsCount();
}

bool VTRgnGuiBoard::isPointOnTopPane(const Point& point) const {
    if (!topPaneNode_) {
        return false;
    }
    const Point q = fromBoard(topPaneNode_.get(), point);
    const float cs = cellSize();
    const int col = static_cast<int>(std::floor((q.x - cellsOrigin_.x) / cs));
    const int row = static_cast<int>(std::floor((cellsOrigin_.y - q.y) / cs));
    return row >= -cluesCount() && row <= -1 && col >= 0 && col < colsCount();
}

bool VTRgnGuiBoard::isPointOnMainBoardOnly(const Point& point) const {
    return isPointOnMainBoard(point) && !isPointOnMaskPane(point) && !isPointOnTopPane(point) &&
           !isPointOnLeftPane(point);
}

bool VTRgnGuiBoard::isPointOnMaskPane(const Point& point) const {
    if (!paneBackdropNode_) {
        return false;
    }
    const Point world = convertToWorldSpace(point);
    for (SceneNode* layer : paneBackdropNode_->getChildren()) {
        if (layer->isVisible() && VTGenGuiUtils::hitTestNodeWithWorldPos(layer, world, 0)) {
            return true;
        }
    }
    return false;
}

// Cell and clue geometry (board-layer coordinates; an anchor is a cell's bottom-left corner). Left
// of the grid and above it, the clue cells start from the board's margin and from the pane
// spacing; the spacing itself belongs to the first clue cell.

Point VTRgnGuiBoard::anchorIn(const Point& p, bool floorClues) const {
    const float cs = cellSize();
    const float ps = paneSpacing();
    const Point& o = cellsOrigin_;
    const Point& bo = boardOffset_;
    auto outer = [floorClues](float value) {
        return floorClues ? std::floor(value) : std::trunc(value);
    };
    float x;
    if (p.x >= o.x) {
        x = bo.x + cs * std::trunc((p.x - bo.x) / cs);
    } else if (p.x >= o.x - ps) {
        x = o.x - ps - cs;
    } else {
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

Point VTRgnGuiBoard::getCellAnchorAt(const Point& point) const {
    return anchorIn(point, false);
}

Point VTRgnGuiBoard::getCellCenterAt(const Point& point) const {
    const float half = cellSize() / 2;
    return getCellAnchorAt(point) + Point(half, half);
}

Point VTRgnGuiBoard::getCellAnchorByPosition(const VTGenModelPosition* position) const {
    const float cs = cellSize();
    return getCellAnchorAt(Point(cellsOrigin_.x + static_cast<float>(position->getCol()) * cs,
                                 cellsOrigin_.y - static_cast<float>(position->getRow() + 1) * cs));
}

Point VTRgnGuiBoard::getCellCenterByPosition(const VTGenModelPosition* position) const {
    const float half = cellSize() / 2;
    const float scaleX = boardNode_ ? boardNode_->getScaleX() : 1;
    const float scaleY = boardNode_ ? boardNode_->getScaleY() : 1;
    return getCellAnchorByPosition(position) + Point(half * scaleX, half * scaleY);
}

Point VTRgnGuiBoard::getCellCenterByIndex(int index) const {
    return getCellCenterByPosition(rgnBoard()->getCellPosition(index));
}

const SceneNode* VTRgnGuiBoard::paneUnder(const Point& point) const {
    if (isPointOnTopPane(point)) {
        return topPaneNode_.get();
    }
    if (isPointOnLeftPane(point)) {
        return leftPaneNode_.get();
    }
    return nullptr;
}

Point VTRgnGuiBoard::getHintAnchorAt(const Point& point) const {
    const SceneNode* pane = paneUnder(point);
    return pane ? toBoard(pane, anchorIn(fromBoard(pane, point), true)) : anchorIn(point, true);
}

Point VTRgnGuiBoard::getHintCenterAt(const Point& point) const {
    const SceneNode* pane = paneUnder(point);
    const float half = cellSize() / 2;
    const float scaleX = pane ? pane->getScaleX() : 1;
    const float scaleY = pane ? pane->getScaleY() : 1;
    return getHintAnchorAt(point) + Point(half * scaleX, half * scaleY);
}

Point VTRgnGuiBoard::getHintAnchorByPosition(const VTGenModelPosition* position) const {
    Point anchor = getCellAnchorByPosition(position);
    if (!leftPaneNode_ || !topPaneNode_) {
        return anchor;
    }
    const float cs = cellSize();
    const Point& o = cellsOrigin_;
    if (position->getCol() < 0) {
        anchor.x =
            toBoard(leftPaneNode_.get(),
                    Point(o.x - paneSpacing() + static_cast<float>(position->getCol()) * cs, 0))
                .x;
    }
    if (position->getRow() < 0) {
        anchor.y =
            toBoard(topPaneNode_.get(),
                    Point(0, o.y + paneSpacing() - static_cast<float>(position->getRow() + 1) * cs))
                .y;
    }
    return anchor;
}

Point VTRgnGuiBoard::getHintCenterByPosition(const VTGenModelPosition* position) const {
    const float half = cellSize() / 2;
    const float scaleX = position->getCol() < 0 && leftPaneNode_ ? leftPaneNode_->getScaleX() : 1;
    const float scaleY = position->getRow() < 0 && topPaneNode_ ? topPaneNode_->getScaleY() : 1;
    return getHintAnchorByPosition(position) + Point(half * scaleX, half * scaleY);
}

Point VTRgnGuiBoard::getHintAnchorByIndex(int hintIndex) const {
    VTGenModelPosition* position = rgnBoard()->hintPosition(hintIndex);
    return position ? getHintAnchorByPosition(position) : Point::zero();
}

Point VTRgnGuiBoard::getHintCenterByIndex(int hintIndex) const {
    VTGenModelPosition* position = rgnBoard()->hintPosition(hintIndex);
    return position ? getHintCenterByPosition(position) : Point::zero();
}

// Drawing.

void VTRgnGuiBoard::drawNode(VTRgnGuiBoardDrawNode* node) {
    if (node != boardNode_.get()) {
        return;
    }
    if (!isSolved()) {
        drawSegments(gridLinePoints_, gridLineWidth_);
        drawSegments(regionBorderStrokes_, regionLineWidth_);
    }
    SceneNode* clues = leftPaneNode_->getChildByTag(kHintBatchTag);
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
    const Point p = solved ? Point(0, cellsOrigin_.y - boardOffset_.y) : cellsOrigin_;
    auto placeContents = [&](VTRgnGuiBoardDrawNode* pane, std::initializer_list<SceneNode*> kept) {
        for (SceneNode* child : pane->getChildren()) {
            if (child != pane->getCropNode() &&
                std::find(kept.begin(), kept.end(), child) == kept.end()) {
                placeLayer(child, p, !solved);
            }
        }
        pane->setCropEnabled(!solved);
    };
    placeContents(boardNode_.get(), {boardCursor_.get()});
    placeContents(leftPaneNode_.get(), {leftPaneCursor_.get(), colRuler_.get()});
    placeContents(topPaneNode_.get(), {topPaneCursor_.get(), rowRuler_.get()});
    for (SceneNode* layer : paneBackdropNode_->getChildren()) {
        placeLayer(layer, p, !solved && panesFreeze_);
    }
    cursorMarkerNode_->setVisible(false);
    cursorMarkerNode_->setPosition(getCursorBoardPoint());
    if (SceneNode* cells = boardNode_->getChildByTag(kCellBatchTag)) {
        cells->setVisible(true);
    }
    boardNode_->getChildByTag(kErrorsTag)->setVisible(false);
    updateRulers();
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

engine::Color3B VTRgnGuiBoard::colorForValue(int value) const {
    if (value < 0 || static_cast<size_t>(value) >= paletteColors_.size()) {
        return engine::Color3B::white();
    }
    return paletteColors_[static_cast<size_t>(value)];
}

void VTRgnGuiBoard::onPuzzleReloading(engine::RefObject* notification) {
    VTGenGuiBoard::onPuzzleReloading(notification);
}
