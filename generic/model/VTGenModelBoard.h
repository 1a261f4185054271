// The board of one puzzle as the game logic sees it: each cell's solution and current value, the
// selected cell, counters that say at once whether the board is solved, filled or empty, and the
// move history with its groups, undo and redo. Every change is announced on the notification
// centre; the board knows nothing of its observers.
//
// The values are plain integers, cells numbered row by row (index = row x columns + column); a
// value object is made only for a caller that asks for one.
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
    // A new autoreleased IntegerObject of the value; null outside the board.
    virtual engine::RefObject* getCellSolutionObject(int index) const;
    virtual engine::RefObject* getCellCurrentObject(int index) const;
    // Any value object but an IntegerObject is taken as the null value.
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
    int getCellSolution(int index) const {
        return isCellIndex(index) ? solutionValues_[static_cast<size_t>(index)] : nullValue();
    }
    int getCellCurrent(int index) const {
        return isCellIndex(index) ? currentValues_[static_cast<size_t>(index)] : nullValue();
    }
    int getCellIndex(int row, int col) const;
    int getCellIndex(const VTGenModelPosition* position) const;
    int getCellIndexOffset(int rowDelta, int colDelta, int index) const;
    VTGenModelPosition* getCellPosition(int index) const;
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
    // Lays out rows x columns cells, each with the value as its solution, current and initial
    // value.
    void buildCells(int rows, int cols, int value);
    // The values of a board being built: nothing is recorded or posted.
    void loadCellSolution(int index, int value) {
        solutionValues_[static_cast<size_t>(index)] = value;
    }
    void loadCellCurrent(int index, int value) {
        currentValues_[static_cast<size_t>(index)] = value;
    }
    const std::vector<int>& solutionValues() const { return solutionValues_; }
    const std::vector<int>& currentValues() const { return currentValues_; }
    // Called by the one door through which cells change, once the value is stored and before
    // anything is posted; and by clear and solve once every value is replaced.
    virtual void cellChanged(int /*index*/, int /*oldValue*/) {}
    virtual void cellsReplaced() {}

private:
    // Steps the history over one move or one whole group; returns the cell entries and whether
    // the move was a group.
    engine::ObjectArray* collectMove(bool backwards, bool* grouped);
    void replay(engine::ObjectArray* entries, bool grouped, bool backwards);
    bool isCellIndex(int index) const {
        return index >= 0 && static_cast<size_t>(index) < solutionValues_.size();
    }
    // What follows once restart or the solution has replaced every value: no group open, the
    // history empty, the notification posted.
    void finishReplacingValues(const char* notification);

    engine::RefPtr<VTGenFormatData> data_;
    engine::RefPtr<VTGenFormatSave> save_;
    int solvedCellsCount_ = 0;
    int filledCellsCount_ = 0;
    engine::RefPtr<VTGenModelHistory> history_;
    int historyGroupLevel_ = 0;
    int rowsCount_ = 0;
    int colsCount_ = 0;
    std::vector<int> solutionValues_;
    std::vector<int> currentValues_;
    std::vector<int> initialValues_;
    bool isInUndoUpdate_ = false;
    bool isInRedoUpdate_ = false;
    int selectedRow_ = -1;
    int selectedCol_ = -1;
};
