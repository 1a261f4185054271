// A layer of the region board's grid that draws something for cells of the grid itself, from
// what it keeps per cell, rather than holding a node per cell. Its origin is the grid's top-left
// corner; rows go down from it (row r lies between y = -(r + 1) x cell size and -r x cell size)
// and cells are numbered row by row.
#pragma once

#include <optional>

#include "engine/base/Rect.h"
#include "engine/scene/SceneNode.h"

class VTRgnGridLayerNode : public engine::SceneNode {
public:
    using SceneNode::init;
    virtual bool init(int rows, int cols, float cellSize);

    int getRowsCount() const { return rows_; }
    int getColsCount() const { return cols_; }
    int getCellsCount() const { return rows_ * cols_; }
    std::optional<engine::Rect> getDrawingBounds() const override;

protected:
    // The cells in view, rows and columns from first to last; empty when none is.
    struct CellRange {
        int firstRow = 0;
        int lastRow = -1;
        int firstCol = 0;
        int lastCol = -1;
    };

    bool isCellIndex(int index) const { return index >= 0 && index < getCellsCount(); }
    float getCellSize() const { return cellSize_; }
    // The cell's square in the node's coordinates.
    engine::Rect cellRect(int row, int col) const;
    engine::Rect cellRect(int index) const { return cellRect(index / cols_, index % cols_); }
    // Within the viewport and scissor box of the drawing under way: all cells when they are not
    // known.
    CellRange cellsInView() const;

private:
    int rows_ = 0;
    int cols_ = 0;
    float cellSize_ = 0;
};
