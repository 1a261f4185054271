// The region puzzle's board: the generic board filled from the region data. The player paints a
// whole region at once; the board derives the row and column clues from the solution, counts the
// painted cells and runs of any line, counts wrong regions and keeps, per region, the record the
// save file stores.
#pragma once

#include <vector>

#include "engine/base/ObjectDictionary.h"
#include "generic/model/VTGenModelBoard.h"
#include "product/format/VTRgnFormatBlock.h"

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
    int getMaxRowsHints() const { return cluesCount_; }
    int getMaxColsHints() const { return cluesCount_; }
    int getHintsCount() const;
    VTGenModelPosition* hintPosition(int hintIndex) const;
    int hintValue(int hintIndex) const;
    engine::IntegerObject* getRegionForCellIndex(int index) const;
    // A new array owned by the caller.
    engine::ObjectArray* getCellsPositionsForRegion(const engine::IntegerObject* regionId) const;
    // Whether the board paints with this value: undecided, blank or a palette colour.
    bool isPaintableValue(int value) const;

    const engine::ObjectArray* getRowCountHints() const { return rowCountHints_.get(); }
    const engine::ObjectArray* getColCountHints() const { return colCountHints_.get(); }
    const engine::ObjectArray* getRowRunHints() const { return rowRunHints_.get(); }
    const engine::ObjectArray* getColRunHints() const { return colRunHints_.get(); }

private:
    void initCells(VTGenFormatData* data, VTGenFormatSave* save);
    void buildEmptyCells(int width, int height);
    void readSolution(const VTRgnFormatData* data, int width, int height);
    void readPaintedRegions(const engine::ObjectArray* regions, int width, int height);
    void initHints();
    // The cell index of each coordinate pair of the record that lies on the board.
    std::vector<int> cellsOfRecord(const VTRgnFormatBlock* record, int width, int height) const;
    bool isKnownRecord(const VTRgnFormatBlock* record) const;
    bool hasSameCells(const VTRgnFormatBlock* record, const VTRgnFormatBlock* other, int width,
                      int height) const;
    VTRgnFormatBlock* currentRecordOf(int regionId);
    void recordPaintedValue(int index, engine::RefObject* value);
    int countLine(int* runs, int* cells, int line, bool useCurrent, bool isRow) const;

    int cluesCount_ = 1;
    int maxHintsLength_ = 0;
    engine::RefPtr<engine::ObjectArray> rowCountHints_;
    engine::RefPtr<engine::ObjectArray> rowRunHints_;
    engine::RefPtr<engine::ObjectArray> colCountHints_;
    engine::RefPtr<engine::ObjectArray> colRunHints_;
    engine::RefPtr<engine::ObjectDictionary> solutionRegions_;
    engine::RefPtr<engine::ObjectDictionary> currentRegions_;
    engine::RefPtr<engine::ObjectDictionary> cellRegions_;
    // cellRegions by cell index, held by the dictionary: the view asks for the region of every
    // cell it lays out and of every cell a tap changes.
    std::vector<engine::IntegerObject*> cellRegionIds_;
    std::vector<int> paletteIds_;
};
