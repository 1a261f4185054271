// The board of one puzzle as the game logic sees it: each cell's solution and current value, the
// selected cell, counters that say at once whether the board is solved, filled or empty, and the
// move history with its groups, undo and redo. Every change is announced on the notification
// centre; the board knows nothing of its observers.
#pragma once

#include <climits>
#include <string_view>
#include <vector>

#include "engine/base/IntegerObject.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "generic/format/VTGenFormatData.h"
#include "generic/format/VTGenFormatSave.h"
#include "generic/model/VTGenModelHistory.h"
#include "generic/model/VTGenModelPosition.h"
#include "generic/model/VTGenObjectXml.h"

class VTGenModelCellHistoryNode;

class VTGenModelBoard : public engine::RefObject {
public:
    static constexpr int kNullValue = INT_MIN;
    static constexpr int kEmptyValue = -1;
    static constexpr int kNullIndex = INT_MIN;

    VTGenModelBoard() = default;
    ~VTGenModelBoard() override = default;

    virtual bool getIsInUndoUpdate() const { return isInUndoUpdate_; }
    virtual bool getIsInRedoUpdate() const { return isInRedoUpdate_; }
    virtual int getRowsCount() const;
    virtual int getColsCount() const;
    virtual int getCellsCount() const;
    virtual bool getIsSolved() const;
    virtual bool getIsCleared() const;
    virtual bool getIsFilled() const;
    virtual bool getIsEmpty() const;
    virtual int nullValue() const { return kNullValue; }
    virtual int emptyValue() const { return kEmptyValue; }
    virtual int nullIndex() const { return kNullIndex; }
    virtual bool init(VTGenFormatData* data, VTGenFormatSave* save);
    virtual void update(VTGenFormatSave* save);
    virtual bool hasExtraUserChange() const { return false; }
    virtual void updateExtraUserChange() {}
    virtual void clear();
    virtual void solve();
    virtual engine::RefObject* getCellSolutionObject(int index) const;
    virtual engine::RefObject* getCellCurrentObject(int index) const;
    virtual void setCellCurrentObject(int index, engine::RefObject* value, bool record,
                                      VTGenObjectXml* data);
    virtual bool getIsCellSolved(int index) const;
    virtual bool getIsCellFilled(int index) const;
    virtual int getErrorsInPuzzle() const;
    virtual int getNextMoveHintCategory() const { return -1; }
    virtual void actualUndo(VTGenModelCellHistoryNode* node);
    virtual void actualRedo(VTGenModelCellHistoryNode* node);
    virtual void calculateSolvedCellsCount();
    virtual void updatePuzzleSolved();

    bool hasSave() const;
    VTGenFormatData* getData() const { return data_.get(); }
    VTGenFormatSave* getSave() const { return save_.get(); }
    VTGenModelHistory* getHistory() const { return history_.get(); }

    // Cells and positions.
    int getCellSolution(int index) const;
    int getCellCurrent(int index) const;
    int getCellIndex(int row, int col) const;
    int getCellIndex(const VTGenModelPosition* position) const;
    int getCellIndexOffset(int rowDelta, int colDelta, int index) const;
    VTGenModelPosition* getCellPosition(int index) const;
    void setCellIndex(int index, int row, int col);
    engine::ObjectArray* getCellsAroundCell(int index, bool orthogonal, bool diagonal,
                                            bool includeSelf) const;
    void setCellCurrent(int index, int value, bool record, VTGenObjectXml* data);

    // Selection.
    void setSelectedCell(int row, int col);
    void setSelectedCell(const VTGenModelPosition* position);
    int getSelectedCellIndex() const;
    VTGenModelPosition* getSelectedCell() const;

    engine::ObjectArray* getErrorCells() const;
    bool getIsInGroupUpdate() const { return historyGroupLevel_ > 0; }
    bool hasUndo() const;
    bool hasRedo() const;

    // History groups, undo and redo.
    void startHistoryGroup();
    void endHistoryGroup();
    void openHistoryGroup();
    void undo(bool trim);
    void redo();

    void dispatchEvent(const char* name);
    void dispatchEvent(const char* name, int cellIndex, engine::RefObject* oldValue,
                       engine::RefObject* newValue);

protected:
    // Room for the cells of a board about to be built.
    void reserveCells(size_t count);
    engine::ObjectArray* solutionCells() const { return solutionCells_.get(); }
    engine::ObjectArray* currentCells() const { return currentCells_.get(); }
    engine::ObjectArray* initialCells() const { return initialCells_.get(); }

private:
    // Steps the history over one move or one whole group; returns the cell entries and whether
    // the move was a group.
    engine::ObjectArray* collectMove(bool backwards, bool* grouped);
    void replay(engine::ObjectArray* entries, bool grouped, bool backwards);
    static int intValueOf(const engine::RefObject* value, int fallback);
    // The index grid and the row and column tables hold a number for every cell; a value that
    // is not negative and below the number of cells is boxed once per board.
    engine::IntegerObject* sharedNumber(int value);

    engine::RefPtr<VTGenFormatData> data_;
    engine::RefPtr<VTGenFormatSave> save_;
    int solvedCellsCount_ = 0;
    int filledCellsCount_ = 0;
    engine::RefPtr<VTGenModelHistory> history_;
    int historyGroupLevel_ = 0;
    engine::RefPtr<engine::ObjectArray> solutionCells_;
    engine::RefPtr<engine::ObjectArray> currentCells_;
    engine::RefPtr<engine::ObjectArray> initialCells_;
    engine::RefPtr<engine::ObjectArray> cellIndexGrid_;
    engine::RefPtr<engine::ObjectArray> cellRows_;
    engine::RefPtr<engine::ObjectArray> cellCols_;
    std::vector<engine::RefPtr<engine::IntegerObject>> sharedNumbers_;
    bool isInUndoUpdate_ = false;
    bool isInRedoUpdate_ = false;
    int selectedRow_ = -1;
    int selectedCol_ = -1;
};
