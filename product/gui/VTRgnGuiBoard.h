// The region puzzle's board view, the product's main screen: the cell grid drawn from a picture
// of one texel per cell, blank marks and precomputed lines, the row clues in a pane left of the
// grid and the column clues in a pane above it (both can be frozen at the window edges), two rulers
// with counters, a precision cursor, touch gestures that paint whole regions, completed-line
// markers, automatic blank marks, error crosses and the solved animation. Zoom, pan, the view-state
// file and the congratulations overlay come from the generic board view.
//
// The board is made of parts: its geometry (VTRgnGuiBoardGeometry, a value without a scene: cell
// and clue anchors, hit tests, visible bounds, pan limits), the rulers, panes and cursor
// (VTRgnGuiBoardRulers) and the hint's tints (VTRgnGuiBoardHint), two parts it owns; it keeps
// their operations under its own names and delegates. Its own implementation is split by concern:
// VTRgnGuiBoard.cpp (construction and the scene), VTRgnGuiBoardLayout.cpp (size, zoom, pan and the
// placement of the panes), VTRgnGuiBoardGestures.cpp (touches and painting),
// VTRgnGuiBoardDisplay.cpp (cells, clues, completion, errors, host actions and the hint) and
// VTRgnGuiBoardViewState.cpp (view state and preferences).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <pugixml.hpp>

#include "engine/base/Color3B.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ImageBatch.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/SolidColorLayer.h"
#include "generic/gui/VTGenGuiBoard.h"
#include "generic/gui/VTGenGuiGesture.h"
#include "generic/gui/VTGenGuiGesturesDelegate.h"
#include "generic/gui/VTGenGuiGesturesManager.h"
#include "generic/model/VTGenModelPosition.h"
#include "generic/model/VTGenModelUpdateNotification.h"
#include "product/gui/VTRgnBlankMarksNode.h"
#include "product/gui/VTRgnCellFillsNode.h"
#include "product/gui/VTRgnCompletedLineNode.h"
#include "product/gui/VTRgnGuiBoardDrawNode.h"
#include "product/gui/VTRgnGuiBoardDrawNodeDelegate.h"
#include "product/gui/VTRgnGuiBoardGeometry.h"
#include "product/gui/VTRgnGuiBoardHint.h"
#include "product/gui/VTRgnGuiBoardRulers.h"
#include "product/gui/VTRgnMaskHintsNode.h"
#include "product/gui/VTRgnRulerNode.h"
#include "product/gui/VTRgnSquareCursor.h"
#include "product/model/VTRgnModelBoard.h"

class VTRgnGuiBoard : public VTGenGuiBoard,
                      public VTRgnGuiBoardDrawNodeDelegate,
                      public VTGenGuiGesturesDelegate {
public:
    // Tags of the board's nodes and of the children of its draw nodes.
    static constexpr int kBoardNodeTag = 100;
    static constexpr int kTopPaneTag = 200;
    static constexpr int kLeftPaneTag = 300;
    static constexpr int kBackdropTag = 500;
    static constexpr int kRulersTag = 600;
    static constexpr int kCursorMarkerTag = 30;
    static constexpr int kCornerBackdropTag = 20;
    static constexpr int kRightBackdropTag = 21;
    static constexpr int kBottomBackdropTag = 22;
    static constexpr int kCropTag = 27;
    static constexpr int kPaneFillTag = 17;
    static constexpr int kPaneBackgroundTag = 7;
    static constexpr int kCellBatchTag = 2;
    static constexpr int kDotBatchTag = 6;
    static constexpr int kEmptyHintBatchTag = 3;
    static constexpr int kHintBatchTag = 5;
    static constexpr int kRowMarkersTag = 11;
    static constexpr int kColMarkersTag = 12;
    static constexpr int kErrorsTag = 13;
    // Delayed calls, by tag: the rulers' display, the delayed line update, the data refresh.
    static constexpr int kRulersDisplayTimer = 999;
    static constexpr int kChangedCellsTimer = 1000;
    static constexpr int kDataRefreshTimer = 2000;
    static constexpr float kChangedCellsDelay = 0.75f;

    static VTRgnGuiBoard* create();

    VTRgnGuiBoard();
    ~VTRgnGuiBoard() override;

    // The generic board's operations this board answers itself.
    bool init() override;
    bool touchBegan(engine::Touch* touch, engine::RefObject* event) override;
    void touchMoved(engine::Touch* touch, engine::RefObject* event) override;
    void touchEnded(engine::Touch* touch, engine::RefObject* event) override;
    void touchCancelled(engine::Touch* touch, engine::RefObject* event) override;
    void removeAllObservers() override;
    void setBottomInset(int inset) override;
    void rotateBoardToOrientation() override;
    engine::Size getBoardSize() const override;
    int getCellSize() const override { return kCellSize; }
    float getInitialZoomForWinSize(const engine::Size& win) const override;
    float getMaxZoomForWinSize(const engine::Size& win) const override;
    void updatePreferences() override;
    void initializeGui() override;
    void loadGuiData(const pugi::xml_node& root) override;
    void saveGuiData(pugi::xml_node& root) override;
    void resetGuiData() override;
    using VTGenGuiBoard::pan;
    void pan(const engine::Point& position, engine::ObjectArray* actions, float scale,
             const engine::Size& win) override;
    void refreshCursorLocation(const engine::Point& delta) override;
    void snapCursor() override;
    // The generic touch handling's hooks: this board never reaches them.
    bool handleBeginGesture(const engine::Point&) override { return true; }
    bool handleDragGesture(const engine::Point&) override { return true; }
    bool handlePressGesture(const engine::Point&) override { return true; }
    bool handleTapGesture(const engine::Point&) override { return true; }
    bool handleEndGesture(const engine::Point&) override { return true; }
    bool handleMultiBeginGesture(const engine::Point&) override { return true; }
    bool handleZoomGesture(const engine::Point&, float) override { return true; }
    bool handlePanGesture(const engine::Point&, const engine::Point&) override { return true; }
    bool handleMultiEndGesture(const engine::Point&) override { return true; }
    VTGenModelPosition* getCellPositionAt(const engine::Point& point) const override;
    VTGenModelPosition* getCursorPositionAt(const engine::Point& point) const override;
    int getCellIndexAt(const engine::Point& point) const override;
    engine::Point getCellAnchorAt(const engine::Point& point) const override;
    engine::Point getCellCenterAt(const engine::Point& point) const override;
    engine::Point getCellAnchorByPosition(const VTGenModelPosition* position) const override;
    engine::Point getCellCenterByPosition(const VTGenModelPosition* position) const override;
    engine::Point getCellCenterByIndex(int index) const override;
    void onPuzzleReloading(engine::RefObject* notification) override;

    // Added operations (draw delegate, gesture delegate, gesture handlers).
    void drawNode(VTRgnGuiBoardDrawNode* node) override;
    void onTouchGesture(const VTGenGuiGesture& gesture) override;
    virtual void onTapGesture(VTGenGuiGestureState state, const engine::Point& location);
    virtual void onDragGesture(VTGenGuiGestureState state, const engine::Point& location,
                               const engine::Point& delta);
    virtual void onPanGesture(VTGenGuiGestureState state, const engine::Point& location,
                              const engine::Point& delta);
    virtual void onPinchGesture(VTGenGuiGestureState state, const engine::Point& location,
                                float scale);
    void onLongPressGesture(VTGenGuiGestureState state, const engine::Point& location);

    VTRgnModelBoard* rgnBoard() const;

    // The board's geometry as it stands now (for another window size: as it would stand there).
    VTRgnGuiBoardGeometry geometry() const;
    VTRgnGuiBoardGeometry geometry(const engine::Size& win) const;
    // A point of a node of the board's scene (or of the board itself, for null) in board-layer
    // coordinates, and back.
    engine::Point toBoard(const engine::SceneNode* node, const engine::Point& point) const;
    engine::Point fromBoard(const engine::SceneNode* node, const engine::Point& point) const;

    // Layout (board-layer coordinates).
    void repositionPanes();
    // A cell that lies out of what the window shows of the grid comes to its middle.
    void panCellIntoView(int row, int column);
    engine::Rect getGridVisibleBounds() const;
    engine::Rect getBoardVisibleBounds() const;
    engine::Point getCursorBoardPoint() const;
    engine::Rect getDefaultCursorBounds() const;
    void updateLayersDisplay();

    // Hit tests, all taking a board-layer point.
    bool isPointOnMainBoard(const engine::Point& point) const;
    bool isPointOnMainBoardOnly(const engine::Point& point) const;
    bool isPointOnLeftPane(const engine::Point& point) const;
    bool isPointOnTopPane(const engine::Point& point) const;
    bool isPointOnMaskPane(const engine::Point& point) const;
    bool isPointOnLeftPaneEdge(const engine::Point& point) const;
    bool isPointOnTopPaneEdge(const engine::Point& point) const;

    // Clue geometry.
    engine::Point getHintAnchorAt(const engine::Point& point) const;
    engine::Point getHintCenterAt(const engine::Point& point) const;
    engine::Point getHintAnchorByPosition(const VTGenModelPosition* position) const;
    engine::Point getHintCenterByPosition(const VTGenModelPosition* position) const;
    engine::Point getHintAnchorByIndex(int hintIndex) const;
    engine::Point getHintCenterByIndex(int hintIndex) const;

    // Rulers, panes and cursor.
    bool getPanesFreeze() const { return rulers_.getPanesFreeze(); }
    void setPanesFreeze(bool freeze);
    int getRulersState() const { return rulers_.getRulersState(); }
    void setRulersState(int state) { rulers_.setRulersState(state); }
    bool getPrecisionCursor() const { return rulers_.getPrecisionCursor(); }
    void setPrecisionCursorMode(bool on);
    bool isRowRulerLocked() const;
    bool isColRulerLocked() const;
    bool isRowRulerVisible() const;
    bool isColRulerVisible() const;
    engine::Point getRulersCrossPoint() const;
    engine::Point getCursorDelta(const engine::Point& point) const;
    VTGenModelPosition* getCursorPositionAt(const engine::Point& point,
                                            const engine::SceneNode* node) const;
    engine::Point getCursorCenterAt(const engine::Point& point) const;
    engine::Point getCursorCenterByPosition(const VTGenModelPosition* position) const;
    bool checkAlertCursorTip(const engine::Point& point);
    void updateRulers();
    void updateRulersDisplay();
    void updateRulersIntersectionRect();
    void snapCursorToRulers();

    // Painting.
    int getSelectedColorIndex() const { return selectedColorIndex_; }
    // A palette colour of 1 or more; anything else is refused with a warning.
    void setSelectedColorIndex(int colorIndex);
    int getCellNextColor(int index) const;
    bool initPressGesture(const engine::Point& point);
    bool updateTapGesture(const engine::Point& point);
    bool updateDragGesture(const engine::Point&) { return false; }
    // Keyboard play, with the precision cursor: move it by cells (rows downwards), as a drag does,
    // and tap the cell under it, as a tap does.
    void moveCursorBy(int cols, int rows);
    void tapCursorCell();
    void completeGesture(const engine::Point& point);
    void updateCellDrag(int index);

    // Cells, clues, completed lines and errors.
    void onCellChanged(engine::RefObject* notification);
    void onHintChanged(engine::RefObject* notification);
    void onSelectedCellChanged(engine::RefObject* notification);
    void onDataUpdated(engine::RefObject* notification);
    void onActionUndo(engine::RefObject* notification);
    void onActionRedo(engine::RefObject* notification);
    void onActionRestart(engine::RefObject* notification);
    void onActionShowSolution(engine::RefObject* notification);
    void onActionCheckPuzzle(engine::RefObject* notification);
    // The next hint from the board as it stands, toasted to the host in its words: the region
    // and the line's clues tinted until the next move, the cursor on the region's cell, brought
    // into view. False when there is nothing to say (the toast says so) or no board to say it on.
    bool showHint();
    std::optional<int> getHintRegionId() const { return shownHint_.getRegionId(); }
    std::optional<LineId> getHintLine() const { return shownHint_.getLine(); }
    void onPanesStateChange(engine::RefObject*) {}
    void onRulersStateChange(engine::RefObject*) {}
    void updateCell(int cellIndex);
    void updateHintCell(int hintIndex);
    void updateAll();
    void updateData();
    void updateCompletedRow(int row);
    void updateCompletedCol(int col);
    bool isRowComplete(int row) const;
    bool isColComplete(int col) const;
    bool isRowCorrect(int row) const;
    bool isColCorrect(int col) const;
    int cellsWithColorForRow(int value, int row) const;
    int cellsWithColorForColumn(int value, int col) const;
    int getCellCurrentColor(int index) const;
    void buildHintsWithScale(float scale);
    void checkPuzzle();
    void showErrors();
    void updateChangedCells(engine::RefObject* argument);
    bool isRowFilledAndHasEmptyCells(int row) const;
    bool isColFilledAndHasEmptyCells(int col) const;
    void addDotsToEmptyCellsOfRow(int row);
    void addDotsToEmptyCellsOfCol(int col);
    void onSolvedAnimationEnded();

    // The board point where the current touch sequence began; empty between sequences.
    const std::optional<engine::Point>& getTouchStartPoint() const { return touchStartPoint_; }

    // State for the host, the headless runner and tests.
    VTGenModelPosition* getCursorPosition() const { return rulers_.getCursorPosition(); }
    bool getIsCongratulationsShown() const { return findCongratulations() != nullptr; }
    bool getShowErrors() const { return showErrors_; }
    bool getMarkBlankCells() const { return markBlankCells_; }
    bool getErrorsShown() const { return errorsShown_; }
    bool getDragHorz() const { return rulers_.getDragHorz(); }
    int getTapCycleStep() const { return tapCycleStep_; }
    float getHintsScale() const { return hintsScale_; }
    float getRegionLineWidth() const { return regionLineWidth_; }
    float getGridLineWidth() const { return gridLineWidth_; }
    float getTopPaneUserScale() const { return topPaneUserScale_; }
    float getLeftPaneUserScale() const { return leftPaneUserScale_; }
    int getPaneSpacing() const { return paneSpacing_; }
    int getCounterSpacing() const { return counterSpacing_; }
    const std::vector<engine::Point>& getGridLinePoints() const { return gridLinePoints_; }
    const std::vector<engine::Point>& getRegionBorderPoints() const { return regionBorderPoints_; }
    unsigned getGridLinePointCount() const { return gridLinePointCount_; }
    unsigned getRegionBorderPointCount() const { return regionBorderPointCount_; }
    const std::array<engine::Point, 32>& getFramePoints() const { return framePoints_; }
    VTRgnGuiBoardDrawNode* getBoardNode() const { return boardNode_.get(); }
    VTRgnGuiBoardDrawNode* getTopPaneNode() const { return topPaneNode_.get(); }
    VTRgnGuiBoardDrawNode* getLeftPaneNode() const { return leftPaneNode_.get(); }
    engine::SceneNode* getRulersNode() const { return rulersNode_.get(); }
    engine::SceneNode* getPaneBackdropNode() const { return paneBackdropNode_.get(); }
    VTRgnRulerNode* getRowRuler() const { return rulers_.getRowRuler(); }
    VTRgnRulerNode* getColRuler() const { return rulers_.getColRuler(); }
    VTRgnRulerNode* getLeftPaneRuler() const { return rulers_.getLeftPaneRuler(); }
    VTRgnRulerNode* getTopPaneRuler() const { return rulers_.getTopPaneRuler(); }
    VTRgnMaskHintsNode* getLeftPaneMask() const { return rulers_.getLeftPaneMask(); }
    VTRgnMaskHintsNode* getTopPaneMask() const { return rulers_.getTopPaneMask(); }
    VTRgnSquareCursor* getBoardCursor() const { return rulers_.getBoardCursor(); }
    VTRgnSquareCursor* getLeftPaneCursor() const { return rulers_.getLeftPaneCursor(); }
    VTRgnSquareCursor* getTopPaneCursor() const { return rulers_.getTopPaneCursor(); }
    // The grid's fills and blank marks (tags 2 and 6 of the board node).
    VTRgnCellFillsNode* getCellFills() const { return cellFills_.get(); }
    VTRgnBlankMarksNode* getBlankMarks() const { return blankMarks_.get(); }
    engine::ImageNode* getHintSprite(int hintIndex) const;
    VTRgnCompletedLineNode* getCompletedRowMarker(int row) const;
    VTRgnCompletedLineNode* getCompletedColMarker(int col) const;
    // The colour the view shows for a cell value: white for an undecided cell, the palette's
    // colour otherwise. Every palette lookup of the view goes through here.
    engine::Color3B colorForValue(int value) const;

protected:
    void finishAnimations() override;
    int clampedRow(int row) const override;
    int clampedCol(int col) const override;

private:
    static constexpr int kCellSize = 32;

    // Notation of the layout: the cell size and the model's dimensions as floats.
    float cellSize() const { return static_cast<float>(kCellSize); }
    int rowsCount() const;
    int colsCount() const;
    int cluesCount() const;
    float gridWidth() const { return static_cast<float>(colsCount()) * cellSize(); }
    float gridHeight() const { return static_cast<float>(rowsCount()) * cellSize(); }
    float cluesExtent() const { return static_cast<float>(cluesCount()) * cellSize(); }
    float paneSpacing() const { return static_cast<float>(paneSpacing_); }
    float counterSpacing() const { return static_cast<float>(counterSpacing_); }
    size_t paletteColorCount() const;
    bool isSolved() const;
    bool isFrozen() const { return getPanesFreeze() && !isSolved(); }
    bool precisionCursor() const { return rulers_.getPrecisionCursor(); }
    int rulersState() const { return rulers_.getRulersState(); }
    VTRgnGuiBoardGeometry::Dimensions dimensions() const;
    VTRgnGuiBoardGeometry::Layer layerOf(const engine::SceneNode* node) const;
    VTRgnGuiBoardGeometry::Frame frameOf(const engine::SceneNode* node) const;
    VTGenModelPosition* modelPosition(const VTRgnGuiBoardGeometry::Cell& cell) const;
    static VTRgnGuiBoardGeometry::Cell cellOf(const VTGenModelPosition* position);

    // Construction (VTRgnGuiBoard.cpp).
    const void* regionObserverKey() const;
    void registerRegionObservers();
    void removeRegionObservers();
    void buildPaletteColors();
    void createDrawNodes();
    void createBackdrops();
    void createCropChildren();
    void createPaneContents();
    void createPaneContentsOf(VTRgnGuiBoardDrawNode* pane, bool isLeft);
    void createCellLayers();
    engine::Texture* createDotTexture() const;

    // Layout (VTRgnGuiBoardLayout.cpp).
    void initializeLayersGui();
    void buildRegionBorders();
    void layOutPaneBackgrounds();
    void layOutCrops();
    void buildClueSprites();
    void placeFrozenLeftPane();
    void placeFrozenTopPane();
    void orderPanes();
    void scaleClueSprites();
    void placeBackdrops();
    void narrowCrops();
    void drawSegments(const std::vector<engine::Point>& points, float lineWidth) const;
    void placeLayer(engine::SceneNode* node, const engine::Point& origin, bool visible);

    // Gestures (VTRgnGuiBoardGestures.cpp).
    void restartTapCycle();
    bool tapOnPane(const engine::Point& point, const engine::Point& cursor);
    // A tap at the board point, on the cell or clue given; what onTapGesture does after the
    // cursor tip.
    void tapAt(const engine::Point& point, VTGenModelPosition* position);
    bool canPaintAt(const engine::Point& point, const VTGenModelPosition* position) const;
    bool beginLineDrag(const engine::Point& start);
    void grabRuler(const engine::Point& point, const engine::Point& location);
    void beginRulerDrag(const engine::Point& cursor);
    engine::Rect dragCursorBounds() const;
    engine::Point rulerDragDelta(const engine::Point& point, const engine::Point& start,
                                 const engine::Point& delta) const;
    void scheduleChangedCellsUpdate();
    void closeOpenHistoryGroups();

    // Display (VTRgnGuiBoardDisplay.cpp).
    VTGenModelUpdateNotification* modelNotification(engine::RefObject* notification) const;
    void updateCompletedRow(int row, bool useErrors);
    void updateCompletedCol(int col, bool useErrors);
    void updateMarker(VTRgnCompletedLineNode* marker, bool complete, bool correct, bool useErrors);
    bool isLineComplete(int line, bool isRow) const;
    bool isLineCorrect(int line, bool isRow) const;
    bool isLineFilledAndHasEmptyCells(int line, bool isRow) const;
    void addDotsToEmptyCellsOfLine(int line, bool isRow);
    std::vector<int> cellsOfLine(int line, bool isRow) const;
    bool completionGuards(int line, bool isRow, bool* answer) const;
    // The automatic blank marks over every line, in a history group of their own; true when a dot
    // was added.
    bool addDotsToFullLines();
    void queueChangedRegion(int cellIndex);
    void createCompletedLineMarkers();
    void hideErrors();
    void startSolvedAnimation();
    void showSolvedPicture();
    // The clue sprites and the blank marks, which fade while the solved picture shows.
    void forEachFadingNode(const std::function<void(engine::SceneNode*)>& apply) const;
    // updateCell for every cell at once.
    void updateAllCells();
    void showSolvedBatches(bool visible, const engine::Point& origin);
    std::optional<int> regionIdOf(int cellIndex) const;
    void scheduleRulersDisplay();

    // View state (VTRgnGuiBoardViewState.cpp).
    VTGenModelPosition* readRulersCell(const pugi::xml_node& root) const;
    void readCursor(const pugi::xml_node& root, const VTGenModelPosition* rulersCell);

    int paneSpacing_ = 8;
    int counterSpacing_ = 8;
    float gridLineWidth_ = 1;
    float regionLineWidth_ = 1;
    std::vector<engine::Color3B> paletteColors_;
    engine::RefPtr<VTRgnGuiBoardDrawNode> boardNode_;
    engine::RefPtr<VTRgnGuiBoardDrawNode> topPaneNode_;
    engine::RefPtr<VTRgnGuiBoardDrawNode> leftPaneNode_;
    engine::RefPtr<engine::SceneNode> paneBackdropNode_;
    engine::RefPtr<engine::SceneNode> rulersNode_;
    engine::RefPtr<VTRgnCellFillsNode> cellFills_;
    engine::RefPtr<VTRgnBlankMarksNode> blankMarks_;
    std::vector<engine::RefPtr<engine::ImageNode>> hintSprites_;
    std::vector<engine::RefPtr<VTRgnCompletedLineNode>> completedRowMarkers_;
    std::vector<engine::RefPtr<VTRgnCompletedLineNode>> completedColMarkers_;
    // The rulers, the panes' and rulers' states and the cursor.
    VTRgnGuiBoardRulers rulers_;
    // The hint shown, until the next move.
    VTRgnGuiBoardHint shownHint_;
    engine::RefPtr<engine::SceneNode> cursorMarkerNode_;
    std::array<engine::Point, 32> framePoints_{};
    std::vector<engine::Point> gridLinePoints_;
    std::vector<engine::Point> regionBorderPoints_;
    // The same borders joined into straight strokes, as they are drawn.
    std::vector<engine::Point> regionBorderStrokes_;
    unsigned gridLinePointCount_ = 0;
    unsigned regionBorderPointCount_ = 0;
    bool showErrors_ = false;
    bool markBlankCells_ = false;
    float hintsScale_ = 0;
    engine::RefPtr<engine::ObjectDictionary> hintTextures_;
    int dragColor_ = 0;
    int selectedColorIndex_ = 1;
    int tapCycleStep_ = 0;
    bool tapCycleActive_ = false;
    bool errorsShown_ = false;
    engine::RefPtr<engine::ObjectArray> changedCells_;
    int lastSelectedRegionId_ = -1;
    std::optional<engine::Point> touchStartPoint_;
    float topPaneUserScale_ = 1;
    float leftPaneUserScale_ = 1;
    engine::RefPtr<VTGenGuiGesturesManager> gesturesManager_;
    bool isRescaling_ = false;
    bool isPanning_ = false;
    double lastTapTime_ = 0;
    // Regions whose cells are already queued in changedCells_ since the last line update: a
    // region paints all its cells at once, and each of them would queue the whole region again.
    std::set<int> queuedRegions_;
};
