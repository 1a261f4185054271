// The region board's rulers, frozen panes and precision cursor: a part the board owns. It keeps
// the three states the host and the preferences set (rulers off, following the cursor or locked;
// panes frozen; the precision cursor), the four ruler nodes with their frames, counters and the gap
// where they cross, the masks over the clue panes, the three square cursors and the cell or clue
// under the one in use, and the cursor's drag axis; it moves the cursor along one axis at a time,
// snaps it to a cell or clue centre and lets the rulers follow it.
//
// The part builds its nodes into the board's layers and asks the board for its geometry, its
// model and the generic board's cursor fields (the cursor in use and its bounds).
#pragma once

#include <optional>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "generic/model/VTGenModelPosition.h"
#include "product/gui/VTRgnGuiBoardGeometry.h"
#include "product/gui/VTRgnMaskHintsNode.h"
#include "product/gui/VTRgnRulerNode.h"
#include "product/gui/VTRgnSquareCursor.h"

class VTRgnGuiBoard;
class VTRgnGuiBoardDrawNode;

class VTRgnGuiBoardRulers {
public:
    // Tags of the rulers and their crop nodes.
    static constexpr int kRowRulerTag = 9;
    static constexpr int kColRulerTag = 10;
    static constexpr int kRowRulerCropTag = 28;
    static constexpr int kColRulerCropTag = 29;
    static constexpr int kMaskTag = 14;

    explicit VTRgnGuiBoardRulers(VTRgnGuiBoard& board);
    VTRgnGuiBoardRulers(const VTRgnGuiBoardRulers&) = delete;
    VTRgnGuiBoardRulers& operator=(const VTRgnGuiBoardRulers&) = delete;

    // Construction, as the board builds its scene: the masks among the panes' contents, the
    // cursors (the board's cursor becomes the grid's), the two board rulers; once the layers are
    // laid out, the rulers' geometry and the masks' frames.
    void createMasks();
    void createCursors();
    void createRulers();
    void configureRulers();
    void layOutMasks();
    // With frozen panes the rulers end at the window's right edge and above the bottom strip.
    void layOutRulerFrames();

    // The states. setPanesFreeze is true when the state changed (the board then relays out).
    bool getPanesFreeze() const { return panesFreeze_; }
    bool setPanesFreeze(bool freeze);
    int getRulersState() const { return rulersState_; }
    void setRulersState(int state);
    bool getPrecisionCursor() const { return precisionCursor_; }
    void setPrecisionCursorMode(bool on);
    // The states as a view state or a reset gives them, without moving anything.
    void restoreStates(int rulersState, bool panesFreeze);

    bool isRowRulerLocked() const;
    bool isColRulerLocked() const;
    bool isRowRulerVisible() const;
    bool isColRulerVisible() const;
    // x of the column ruler and y of the row ruler, board coordinates.
    engine::Point getRulersCrossPoint() const;
    bool isDraggingColRuler() const { return isDraggingColRuler_; }
    bool isDraggingRowRuler() const { return isDraggingRowRuler_; }
    bool isDraggingRuler() const { return isDraggingColRuler_ || isDraggingRowRuler_; }
    void setIsDraggingColRuler(bool dragging) { isDraggingColRuler_ = dragging; }
    void setIsDraggingRowRuler(bool dragging) { isDraggingRowRuler_ = dragging; }

    void updateRulers();
    void updateRulersDisplay();
    void updateRulersIntersectionRect();
    void snapCursorToRulers();
    void refreshCursorLocation(const engine::Point& delta);
    void snapCursor();

    // The cell or clue under the cursor; the cursor in use always matches it.
    VTGenModelPosition* getCursorPosition() const { return cursorPosition_.get(); }
    void setCursorPosition(VTGenModelPosition* position) { cursorPosition_.reset(position); }
    bool sharesCursorLine(const VTGenModelPosition* position) const;
    bool getDragHorz() const { return dragHorz_; }
    void resetCursorDragOffset() { cursorDragOffset_ = engine::Point::zero(); }
    // The cursor is the grid's (not one of the panes').
    bool isBoardCursorInUse() const;

    // The view state: the cell under the rulers' crossing, in the layer they lie in; the cursor
    // and the rulers put back where a document had them; both back at a cell of the grid.
    VTGenModelPosition* getRulersCell() const;
    void restoreCursor(VTGenModelPosition* position, const engine::Point& dragOffset);
    void placeRulersAtCell(const VTGenModelPosition* cell);
    void resetToCell(VTGenModelPosition* cell);
    void setDragHorz(bool horizontal) { dragHorz_ = horizontal; }

    VTRgnRulerNode* getRowRuler() const { return rowRuler_.get(); }
    VTRgnRulerNode* getColRuler() const { return colRuler_.get(); }
    VTRgnRulerNode* getLeftPaneRuler() const { return leftPaneRuler_.get(); }
    VTRgnRulerNode* getTopPaneRuler() const { return topPaneRuler_.get(); }
    VTRgnMaskHintsNode* getLeftPaneMask() const { return leftPaneMask_.get(); }
    VTRgnMaskHintsNode* getTopPaneMask() const { return topPaneMask_.get(); }
    VTRgnSquareCursor* getBoardCursor() const { return boardCursor_.get(); }
    VTRgnSquareCursor* getLeftPaneCursor() const { return leftPaneCursor_.get(); }
    VTRgnSquareCursor* getTopPaneCursor() const { return topPaneCursor_.get(); }

private:
    // Points closer than this count as the same (float layout arithmetic rounds).
    static constexpr float kTolerance = 0.005f;
    // The value lies in [low, high], or less than the tolerance outside.
    static bool within(float value, float low, float high);

    bool hasRulers() const;
    bool isSolved() const;
    VTRgnGuiBoardGeometry geometry() const;
    // Ruler display and counters.
    void moveRuler(VTRgnRulerNode* ruler, engine::SceneNode* parent);
    void displayRuler(VTRgnRulerNode* ruler, VTRgnRulerNode* paneRuler, VTRgnMaskHintsNode* mask,
                      bool inView);
    void updateRulerCounters(const engine::Point& crossing);
    void updateCursorVisibility(const engine::Rect& visible);
    // Cursor movement (VTRgnGuiBoardRulersCursor.cpp).
    bool axisBookkeeping(const engine::Point& delta, const engine::Point& cursor,
                         const engine::Point& crossing, const VTGenModelPosition* crossingCell);
    engine::Point movedCursorPoint(const engine::Point& delta, const engine::Point& cursor,
                                   const engine::Point& centre, bool flipped) const;
    engine::Point limitUnderFrozenPanes(const engine::Point& point,
                                        const engine::Point& cursor) const;
    VTGenModelPosition* positionAfterMove(const engine::Point& point,
                                          const engine::Point& cursor) const;
    void placeCursorAt(VTGenModelPosition* position, const engine::Point& point);
    VTRgnSquareCursor* cursorForPosition(const VTGenModelPosition* position) const;
    VTRgnSquareCursor* squareCursor() const;
    engine::Point clampToVisibleCentres(const engine::Point& point,
                                        const VTGenModelPosition* crossingCell) const;
    engine::Point keepLockedRulerCoordinates(const engine::Point& point,
                                             const engine::Point& cursor,
                                             const engine::Point& crossing) const;

    VTRgnGuiBoard& board_;
    bool precisionCursor_ = false;
    bool panesFreeze_ = false;
    int rulersState_ = 0;
    bool dragHorz_ = false;
    engine::Point cursorDragOffset_;
    engine::RefPtr<VTGenModelPosition> cursorPosition_;
    bool isDraggingColRuler_ = false;
    bool isDraggingRowRuler_ = false;
    engine::RefPtr<VTRgnRulerNode> rowRuler_;
    engine::RefPtr<VTRgnRulerNode> colRuler_;
    engine::RefPtr<VTRgnRulerNode> leftPaneRuler_;
    engine::RefPtr<VTRgnRulerNode> topPaneRuler_;
    engine::RefPtr<VTRgnMaskHintsNode> leftPaneMask_;
    engine::RefPtr<VTRgnMaskHintsNode> topPaneMask_;
    engine::RefPtr<VTRgnSquareCursor> boardCursor_;
    engine::RefPtr<VTRgnSquareCursor> leftPaneCursor_;
    engine::RefPtr<VTRgnSquareCursor> topPaneCursor_;
};
