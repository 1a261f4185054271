/*
 * Finds where neighbouring cells belong to different regions and turns those edges into point
 * pairs, once singly and once merged into straight runs. The constructor does all the work: it
 * fills the edge coordinates and the two flag arrays first, because the three add methods read
 * them. The model is not kept, so later changes to it do not show.
 */
#include "product/gui/VTRgnRegionBorders.h"

#include <cmath>

using engine::Point;

namespace {

void addSegment(std::vector<Point>& points, const Point& from, const Point& to) {
    points.push_back(from);
    points.push_back(to);
}

}  // namespace

VTRgnRegionBorders::VTRgnRegionBorders(const VTRgnModelBoard& model, const Point& origin,
                                       float cellSize)
    : rows_(model.getRowsCount()), cols_(model.getColsCount()), cellSize_(cellSize) {
    // One edge more than there are columns, each cut to a whole point by itself so that rounding
    // does not add up. An origin of 10.5 and cells of 20.3 give 10, 30 and 51.
    for (int col = 0; col <= cols_; ++col) {
        edgesX_.push_back(std::trunc(origin.x + cellSize * static_cast<float>(col)));
    }
    for (int row = 0; row <= rows_; ++row) {
        edgesY_.push_back(std::trunc(origin.y - cellSize * static_cast<float>(row)));
    }
    const auto cells = static_cast<size_t>(model.getCellsCount());
    rightBorders_.assign(cells, 0);
    lowerBorders_.assign(cells, 0);
    size_t edges = 0;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const int index = row * cols_ + col;
            const auto at = static_cast<size_t>(index);
            // The column test must come first: on the last column, index + 1 is the first cell of
            // the next row.
            rightBorders_[at] = col + 1 < cols_ && !model.isSameRegion(index, index + 1);
            lowerBorders_[at] = row + 1 < rows_ && !model.isSameRegion(index, index + cols_);
            edges += rightBorders_[at] + lowerBorders_[at];
        }
    }
    segments_.reserve(2 * edges);
    addSegments();
    addHorizontalStrokes();
    addVerticalStrokes();
}

void VTRgnRegionBorders::addSegments() {
    const float cs = cellSize_;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const float x = edgeX(col);
            const float y = edgeY(row);
            if (isBorderRightOf(row, col)) {
                addSegment(segments_, Point(x + cs, y), Point(x + cs, y - cs));
            }
            if (isBorderBelow(row, col)) {
                addSegment(segments_, Point(x, y - cs), Point(x + cs, y - cs));
            }
        }
    }
}

void VTRgnRegionBorders::addHorizontalStrokes() {
    const float cs = cellSize_;
    for (int row = 0; row < rows_; ++row) {
        const float y = edgeY(row) - cs;
        for (int col = 0; col < cols_;) {
            if (!isBorderBelow(row, col)) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < cols_ && isBorderBelow(row, col)) {
                ++col;
            }
            // col now stands one past the run: borders below columns 2 to 4 leave it at 5, and the
            // stroke ends at the right side of column 4.
            addSegment(strokes_, Point(edgeX(first), y), Point(edgeX(col - 1) + cs, y));
        }
    }
}

void VTRgnRegionBorders::addVerticalStrokes() {
    const float cs = cellSize_;
    for (int col = cols_ - 1; col >= 0; --col) {
        const float x = edgeX(col) + cs;
        for (int row = rows_ - 1; row >= 0;) {
            if (!isBorderRightOf(row, col)) {
                --row;
                continue;
            }
            // The walk goes upwards, so the run's lowest row is met first. With borders in rows 1
            // to 3, last is 3 and row stops at 0, so the stroke starts at the top of row 1.
            const int last = row;
            while (row >= 0 && isBorderRightOf(row, col)) {
                --row;
            }
            addSegment(strokes_, Point(x, edgeY(row + 1)), Point(x, edgeY(last) - cs));
        }
    }
}
