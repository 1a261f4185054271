// The region puzzle's board: the generic board filled from the region data. The player paints a
// whole region at once; the board derives the row and column clues from the solution, counts the
// painted cells and runs of any line, counts wrong regions and keeps, per region, the record the
// save file stores.
//
// Regions are kept by slot: each cell knows its region's slot, each slot the puzzle's record and,
// once the region is painted, the player's copy. The counts of every line are kept up to date as
// cells change, so no query reads a whole line.
#pragma once

#include <unordered_map>
#include <vector>

#include "generic/model/VTGenModelBoard.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/model/VTRgnModelLineCounts.h"

class VTRgnFormatData;
class VTRgnFormatSave;

class VTRgnModelBoard final : public VTGenModelBoard {
public:
    static constexpr int kUndecided = -1;
    static constexpr int kBlank = 0;
    // Larger boards are refused: they could not be shown and would exhaust memory.
    static constexpr long kMaxCells = 1000000;

    static VTRgnModelBoard* create();

    int nullValue() const override { return kUndecided; }
    bool init(VTGenFormatData* data, VTGenFormatSave* save) override;
    void update(VTGenFormatSave* save) override;
    void clear() override;
    void solve() override;
    void setCellCurrentObject(int index, engine::RefObject* value, bool record,
                              VTGenObjectXml* data) override;
    bool getIsCellSolved(int index) const override;
    int getErrorsInPuzzle() const override;
    void actualUndo(VTGenModelCellHistoryNode* node) override;
    void actualRedo(VTGenModelCellHistoryNode* node) override;
    virtual int getCluesCount() const { return cluesCount_; }
    virtual int getMaxHintsLength() const { return maxHintsLength_; }

    // The run count and the painted-cell count of one line; false, leaving both untouched, for a
    // line outside the board.
    bool getNumberOfPaintedRegionsRow(int* runs, int* cells, int row, bool useCurrent) const;
    bool getNumberOfPaintedRegionsCol(int* runs, int* cells, int col, bool useCurrent) const;
    // The cells of a line whose current value is the value, and those whose current value differs
    // from the solution; 0 for a line outside the board.
    int getCellsWithValueInRow(int row, int value) const;
    int getCellsWithValueInCol(int col, int value) const;
    int getDifferingCellsInRow(int row) const;
    int getDifferingCellsInCol(int col) const;
    int getMaxRowsHints() const { return cluesCount_; }
    int getMaxColsHints() const { return cluesCount_; }
    int getHintsCount() const;
    VTGenModelPosition* hintPosition(int hintIndex) const;
    int hintValue(int hintIndex) const;
    engine::IntegerObject* getRegionForCellIndex(int index) const;
    // Whether the two cells belong to one region; two cells of no region do too.
    bool isSameRegion(int index, int otherIndex) const {
        return slotOfCell(index) == slotOfCell(otherIndex);
    }
    // A new array owned by the caller.
    engine::ObjectArray* getCellsPositionsForRegion(const engine::IntegerObject* regionId) const;
    // Whether the board paints with this value: undecided, blank or a palette colour.
    bool isPaintableValue(int value) const;

    // New autoreleased arrays of IntegerObjects, one clue per row or column; the run clues are
    // empty with one clue per line.
    engine::ObjectArray* getRowCountHints() const;
    engine::ObjectArray* getColCountHints() const;
    engine::ObjectArray* getRowRunHints() const;
    engine::ObjectArray* getColRunHints() const;

protected:
    void cellChanged(int index, int oldValue) override;
    void cellsReplaced() override;

private:
    static constexpr int kNoRegion = -1;

    // One region: the puzzle's record and, from the first paint since the load or the last
    // restart, the player's copy with the colour painted.
    struct Region {
        engine::RefPtr<VTRgnFormatBlock> solution;
        engine::RefPtr<VTRgnFormatBlock> current;
    };

    void initCells(VTGenFormatData* data, VTGenFormatSave* save);
    void readPalette(const VTRgnFormatData* data);
    void readSolution(const VTRgnFormatData* data);
    void readPaintedRegions(const engine::ObjectArray* regions);
    void initHints();
    void initCurrentLines();
    // Calls `visit` with the index of each coordinate pair of the record that lies on the board.
    template <class Visit>
    void forEachCellOf(const VTRgnFormatBlock* record, Visit visit) const;
    int slotOfRegionId(int regionId) const;
    int slotOfCell(int index) const {
        return index >= 0 && static_cast<size_t>(index) < cellSlots_.size()
                   ? cellSlots_[static_cast<size_t>(index)]
                   : kNoRegion;
    }
    bool isKnownRecord(const VTRgnFormatBlock* record) const;
    // The cells of the record on the board, in increasing order.
    std::vector<int> sortedCellsOf(const VTRgnFormatBlock* record) const;
    bool hasSameCells(const VTRgnFormatBlock* record, const VTRgnFormatBlock* other) const;
    VTRgnFormatBlock* currentRecordOf(int slot);
    void recordPaintedValue(int index, engine::RefObject* value);
    bool countLine(int* runs, int* cells, int line, bool useCurrent, bool isRow) const;
    engine::ObjectArray* hintsOf(bool isRow, bool runs) const;

    int cluesCount_ = 1;
    int maxHintsLength_ = 0;
    // The solution's lines give the clues; the current lines are what the view compares them with.
    VTRgnModelLineCounts solutionLines_;
    VTRgnModelLineCounts currentLines_;
    std::vector<Region> regions_;
    std::unordered_map<int, int> slotsByRegionId_;
    std::vector<int> cellSlots_;
    std::vector<int> paletteIds_;
};
