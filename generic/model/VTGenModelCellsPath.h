// A coloured path of cells in path order, for families whose moves draw lines through the grid.
// Paths grow and shrink at both ends and are joined and turned around into new paths.
#pragma once

#include <climits>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"

class VTGenModelCellsPath : public engine::RefObject {
public:
    // What the cell queries answer when there is no such cell.
    static constexpr int kNoCell = INT_MIN;

    static VTGenModelCellsPath* create(unsigned color);
    // Integers are taken as they are, strings by their integer value; anything else is skipped.
    static VTGenModelCellsPath* create(unsigned color, const engine::ObjectArray* list);

    bool init(unsigned color);
    bool init(unsigned color, const engine::ObjectArray* list);

    virtual unsigned getColor() const { return color_; }
    virtual void setColor(unsigned color) { color_ = color; }
    // IntegerObject cell indexes in path order.
    virtual engine::ObjectArray* getCells() const { return cells_.get(); }

    // New autoreleased paths of this path's colour: this path's cells followed by the other's;
    // the cells in reverse order.
    VTGenModelCellsPath* concat(const VTGenModelCellsPath* other) const;
    VTGenModelCellsPath* reverse() const;

    int getHead() const;
    int getTail() const;
    int getCount() const { return static_cast<int>(cells_->count()); }
    void insertHeadCell(int cell);
    void insertTailCell(int cell);
    int removeHeadCell();
    int removeTailCell();
    // The cell after the first occurrence of the cell.
    int next(int cell) const;
    // The cell before the first occurrence of the cell at the second place or later.
    int prev(int cell) const;

private:
    int cellAt(size_t index) const;
    // The place of the first occurrence of the cell from the place on; -1 when there is none.
    long findCell(int cell, size_t from) const;
    int removeCellAt(size_t index);

    unsigned color_ = 0;
    engine::RefPtr<engine::ObjectArray> cells_;
};
