// The region borders of a board: a segment on each inner edge between cells of two regions (the
// grid's outer edge is the outline's), in the order of the cells, and the same borders as the
// straight strokes they are drawn with, one per run of edges on a line. Built in one pass over
// the cells, the strokes by line: horizontal ones from the top line down and left to right, then
// vertical ones from the rightmost line left and bottom to top, each drawn top to bottom.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Point.h"
#include "product/model/VTRgnModelBoard.h"

class VTRgnRegionBorders {
public:
    // The grid's top-left corner at `origin`; edges at whole points, as the grid lines are.
    VTRgnRegionBorders(const VTRgnModelBoard& model, const engine::Point& origin, float cellSize);

    // Pairs of points: for each cell, the edge right of it, then the edge below it.
    const std::vector<engine::Point>& getSegments() const { return segments_; }
    // Pairs of points.
    const std::vector<engine::Point>& getStrokes() const { return strokes_; }

private:
    // The left edge of a column and the top edge of a row.
    float edgeX(int col) const { return edgesX_[static_cast<size_t>(col)]; }
    float edgeY(int row) const { return edgesY_[static_cast<size_t>(row)]; }
    bool isBorderRightOf(int row, int col) const {
        return rightBorders_[static_cast<size_t>(row * cols_ + col)] != 0;
    }
    bool isBorderBelow(int row, int col) const {
        return lowerBorders_[static_cast<size_t>(row * cols_ + col)] != 0;
    }
    void addSegments();
    void addHorizontalStrokes();
    void addVerticalStrokes();

    int rows_;
    int cols_;
    float cellSize_;
    std::vector<float> edgesX_;
    std::vector<float> edgesY_;
    // By cell index: whether the edge right of the cell, and the edge below it, is a border.
    std::vector<uint8_t> rightBorders_;
    std::vector<uint8_t> lowerBorders_;
    std::vector<engine::Point> segments_;
    std::vector<engine::Point> strokes_;
};
