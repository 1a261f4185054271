/*
 * Holds the grid arithmetic that layers share: it checks and keeps the dimensions, gives the
 * bounds and each cell's square, and turns the visible rectangle into a range of cells.
 */
#include "product/gui/VTRgnGridLayerNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/RenderState.h"

using engine::Rect;

namespace {

// A cell this close to what is visible may still touch its edge pixels.
constexpr float kViewMarginPixels = 1;

}  // namespace

bool VTRgnGridLayerNode::init(int rows, int cols, float cellSize) {
    if (!SceneNode::init() || rows <= 0 || cols <= 0 || cellSize <= 0) {
        return false;
    }
    rows_ = rows;
    cols_ = cols;
    cellSize_ = cellSize;
    return true;
}

std::optional<Rect> VTRgnGridLayerNode::getDrawingBounds() const {
    return Rect(0, -static_cast<float>(rows_) * cellSize_, static_cast<float>(cols_) * cellSize_,
                static_cast<float>(rows_) * cellSize_);
}

Rect VTRgnGridLayerNode::cellRect(int row, int col) const {
    // With cells of 32, row 2 and column 1 give the square whose corner is at (32, -96).
    return Rect(static_cast<float>(col) * cellSize_, -static_cast<float>(row + 1) * cellSize_,
                cellSize_, cellSize_);
}

VTRgnGridLayerNode::CellRange VTRgnGridLayerNode::cellsInView() const {
    const std::optional<Rect> visible =
        engine::RenderState::shared().getVisibleRect(kViewMarginPixels);
    if (!visible) {
        return {0, rows_ - 1, 0, cols_ - 1};
    }
    // The lines from the one holding `from` to the one holding `to`, of `count` lines.
    const auto lines = [this](float from, float to, int count) {
        // Clamping comes before the cast, as a float beyond int's range must not be cast. The
        // limits -1 and count mark lines outside the grid: of 10 lines of 32, a view from 400 to
        // 500 gives first 10 and last 9, an empty range.
        const auto line = [this, count](float at) {
            return static_cast<int>(
                std::clamp(std::floor(at / cellSize_), -1.0f, static_cast<float>(count)));
        };
        return std::make_pair(std::max(line(from), 0), std::min(line(to), count - 1));
    };
    // Rows grow downwards while y grows upwards, so the bounds are negated and swapped: y from
    // -100 to -40 becomes 40 to 100, rows 1 to 3.
    const auto [firstRow, lastRow] = lines(-visible->getMaxY(), -visible->getMinY(), rows_);
    const auto [firstCol, lastCol] = lines(visible->getMinX(), visible->getMaxX(), cols_);
    return {firstRow, lastRow, firstCol, lastCol};
}
