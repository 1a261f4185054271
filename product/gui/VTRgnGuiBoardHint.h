// The region board's hint: a part the board owns, like its rulers. It owns the tints that show a
// hint (over the region's cells in the grid, over the line's clue cells in the row or column
// clues), places them with the board's geometry when a hint is shown, and clears them when the
// board asks (the next move, undo, redo, restart, the solution, a reload). Showing a hint changes
// nothing in the model: no move, no history, no save.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "product/gui/VTRgnGuiBoardGeometry.h"
#include "product/gui/VTRgnHighlightNode.h"
#include "product/solver/Hint.h"

class VTRgnGuiBoard;

class VTRgnGuiBoardHint {
public:
    explicit VTRgnGuiBoardHint(VTRgnGuiBoard& board);
    VTRgnGuiBoardHint(const VTRgnGuiBoardHint&) = delete;
    VTRgnGuiBoardHint& operator=(const VTRgnGuiBoardHint&) = delete;

    // Construction, as the board builds its scene: a tint among the contents of the grid and of
    // each clue pane.
    void createHighlights();

    // Tints the hint's region and, for a line step, its line's clues; a hint of nothing clears.
    void show(const Hint& hint);
    void clear();

    // What is tinted: the region's identifier and the line; empty when nothing is.
    std::optional<int> getRegionId() const;
    std::optional<LineId> getLine() const { return line_; }

private:
    using Cell = VTRgnGuiBoardGeometry::Cell;

    // The rectangles of the cells, in the tint's coordinates.
    std::vector<engine::Rect> cellRects(const std::vector<Cell>& cells,
                                        const VTRgnHighlightNode* tint) const;
    std::vector<Cell> regionCells(const Hint& hint) const;
    std::vector<Cell> clueCells(const LineId& line) const;

    VTRgnGuiBoard& board_;
    engine::RefPtr<VTRgnHighlightNode> regionTint_;
    engine::RefPtr<VTRgnHighlightNode> rowClueTint_;
    engine::RefPtr<VTRgnHighlightNode> columnClueTint_;
    int regionId_ = -1;
    std::optional<LineId> line_;
};
