// The product-independent board view: a touch layer that shows the main puzzle's board model,
// zooms and pans it inside the window, keeps a cursor on a cell, remembers the view per puzzle in
// "gui.xml", follows the system and model notifications and shows the congratulations overlay on
// a solved puzzle. The product's board derives from it and supplies the cell geometry and display.
#pragma once

#include <pugixml.hpp>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/TouchLayer.h"
#include "generic/gui/VTGenGuiCursor.h"
#include "generic/model/VTGenModelBoard.h"
#include "generic/model/VTGenModelPosition.h"

class VTGenPuzzle;

class VTGenGuiBoard : public engine::TouchLayer {
public:
    // The congratulations overlay and its play-time label are found again by these tags.
    static constexpr int kCongratulationsTag = 16777215;
    static constexpr int kPlayTimeLabelTag = 99;
    static constexpr int kFullWindowItemTag = 1111;
    static constexpr const char* kViewStateFileName = "gui.xml";

    VTGenGuiBoard() = default;
    ~VTGenGuiBoard() override;

    bool init() override;
    bool touchBegan(engine::Touch* touch, engine::RefObject* event) override;
    void touchMoved(engine::Touch* touch, engine::RefObject* event) override;
    void touchEnded(engine::Touch* touch, engine::RefObject* event) override;
    void touchCancelled(engine::Touch* touch, engine::RefObject* event) override;

    virtual VTGenModelBoard* getModelBoard() const { return modelBoard_.get(); }
    virtual engine::Point getCellsOrigin() const { return cellsOrigin_; }
    virtual int getBottomInset() const { return bottomInset_; }
    virtual void setBottomInset(int inset) { bottomInset_ = inset; }
    virtual void rotateBoardToOrientation();
    virtual void removeAllObservers();
    virtual bool getIsAutoPencilmarksModeOn() const { return false; }
    virtual bool getIsAssistantHintDisplayed() const { return false; }
    virtual engine::Size getWinSize() const;
    virtual engine::Rect getBoardFrame() const;
    virtual engine::Size getBoardSize() const;
    virtual int getCellSize() const = 0;
    virtual float getMinZoom() const { return getMinZoomForWinSize(getWinSize()); }
    virtual float getInitialZoom() const { return getInitialZoomForWinSize(getWinSize()); }
    virtual float getMaxZoom() const { return getMaxZoomForWinSize(getWinSize()); }
    virtual float getZoomFactorForWinSize(const engine::Size& win) const;
    virtual float getMinZoomForWinSize(const engine::Size& win) const;
    virtual float getInitialZoomForWinSize(const engine::Size& win) const;
    virtual float getMaxZoomForWinSize(const engine::Size& win) const;
    virtual engine::Rect getBoardCongratulationsBoundsForWinSize(const engine::Size& win) const;
    virtual void showCongratulations(VTGenPuzzle* puzzle);
    virtual void clearCongratulations();
    virtual void onSolvedPuzzleClicked();
    virtual void onNextPuzzleClicked();
    virtual void onPrevPuzzleClicked();
    virtual void updatePreferences();
    virtual void initializeGui();
    virtual void clear();
    virtual void solve();
    virtual void loadGuiData(const pugi::xml_node& root);
    virtual void saveGuiData(pugi::xml_node& root);
    virtual void resetGuiData();
    virtual float zoom(float scale, const engine::Point& point);
    virtual float zoom(float scale, const engine::Point& point, engine::ObjectArray* actions);
    virtual float zoom(float scale, const engine::Point& point, engine::ObjectArray* actions,
                       const engine::Size& win);
    virtual void pan(const engine::Point& position, engine::ObjectArray* actions);
    virtual void pan(const engine::Point& position, engine::ObjectArray* actions, float scale);
    virtual void pan(const engine::Point& position, engine::ObjectArray* actions, float scale,
                     const engine::Size& win);
    virtual void refreshCursorLocation(const engine::Point& delta);
    virtual void snapCursor() {}
    // The default touch handling's hooks (a derived board may replace the touch callbacks).
    virtual bool handleBeginGesture(const engine::Point& point) = 0;
    virtual bool handleDragGesture(const engine::Point& point) = 0;
    virtual bool handlePressGesture(const engine::Point& point) = 0;
    virtual bool handleTapGesture(const engine::Point& point) = 0;
    virtual bool handleEndGesture(const engine::Point& point) = 0;
    virtual bool handleMultiBeginGesture(const engine::Point&) { return true; }
    virtual bool handleZoomGesture(const engine::Point&, float) { return true; }
    virtual bool handlePanGesture(const engine::Point&, const engine::Point&) { return true; }
    virtual bool handleTapZoomGesture(const engine::Point&, float) { return true; }
    virtual bool handleMultiEndGesture(const engine::Point&) { return true; }
    virtual void detectedTapGesture(const engine::Point&) {}
    virtual void detectedPressGesture(const engine::Point&) {}
    virtual void detectedDragGesture(const engine::Point&) {}
    virtual VTGenModelPosition* getCellPositionAt(const engine::Point& point) const;
    virtual VTGenModelPosition* getCursorPositionAt(const engine::Point& point) const;
    virtual int getCellIndexAt(const engine::Point& point) const;
    virtual engine::Point getCellAnchorAt(const engine::Point& point) const;
    virtual engine::Point getCellCenterAt(const engine::Point& point) const;
    virtual engine::Point getCellAnchorByPosition(const VTGenModelPosition* position) const;
    virtual engine::Point getCellAnchorByIndex(int index) const;
    virtual engine::Point getCellCenterByPosition(const VTGenModelPosition* position) const;
    virtual engine::Point getCellCenterByIndex(int index) const;
    virtual bool getIsPointOnBoard(const engine::Point& point) const;
    virtual void onPuzzleReloading(engine::RefObject* notification);

    void onClosing(engine::RefObject* notification);
    void onPreferencesChanged(engine::RefObject* notification);
    void onPuzzleChanged(engine::RefObject* notification);
    void scheduleInitializeGui(float dt);
    void resetGuiDataAndSaveToXML();
    void loadGuiDataFromXML();
    void saveGuiDataToXML();
    void alertCursorTip();

    bool isShowingCongratulations() const { return findCongratulations() != nullptr; }
    // initializeGui has run: the board is laid out, shown and takes touches.
    bool getIsLaidOut() const { return isLaidOut_; }
    VTGenGuiCursor* getCursor() const { return cursor_.get(); }
    void setCursor(VTGenGuiCursor* cursor) { cursor_.reset(cursor); }
    const engine::Rect& getCursorBounds() const { return cursorBounds_; }
    void setCursorBounds(const engine::Rect& bounds) { cursorBounds_ = bounds; }
    const engine::Point& getBoardOffset() const { return boardOffset_; }
    bool getShowTime() const { return showTime_; }
    bool getIsAtLowerZoomBound() const { return isAtLowerZoomBound_; }
    bool getIsGestureInProgress() const { return isGestureInProgress_; }
    bool getCursorTipPending() const { return cursorTipPending_; }
    float getBoardMargin() const { return boardMargin_; }

protected:
    bool isPuzzleSolved() const;
    // Closing stops every action: the board first takes the place its animation was heading for.
    virtual void finishAnimations();
    // A row or column read from the view state, brought onto the grid (logged when it was off).
    virtual int clampedRow(int row) const;
    virtual int clampedCol(int col) const;
    int clampedLine(int line, int first, int last, const char* what) const;
    // Moves the board to the position a pan settled on: animated into the action list when one is
    // given (0.5 s solved, 0.2 s otherwise), else at once.
    void moveBoard(const engine::Point& target, engine::ObjectArray* actions);
    // The overlay's layer, or null while it is not shown.
    engine::TouchLayer* findCongratulations() const;
    // "gui.xml" in the puzzle's folder; empty when the puzzle has no folder.
    std::string viewStatePath() const;

    engine::RefPtr<VTGenGuiCursor> cursor_;
    engine::Rect cursorBounds_;
    engine::Point boardOffset_;
    bool showTime_ = true;
    bool isGestureInProgress_ = false;
    bool isAtLowerZoomBound_ = true;
    bool cursorTipPending_ = false;
    float boardMargin_ = 20;
    float maxZoomFactorPhone_ = 2.4f;
    float maxZoomFactorTablet_ = 3;
    float minCellSizePhone_ = 17;
    float minCellSizeTablet_ = 23;
    engine::RefPtr<VTGenModelBoard> modelBoard_;
    engine::Point cellsOrigin_;
    int bottomInset_ = 0;

private:
    void registerObservers();
    void loadZoomAndPosition(const pugi::xml_node& root);
    void showCongratulationsWhenZoomedOut();
    void cancelTrackedTouches();
    void buildCongratulations(VTGenPuzzle* puzzle);

    bool isLaidOut_ = false;
    // Touches the default touch handling tracks.
    engine::RefPtr<engine::ObjectArray> trackedTouches_;
};
