// The hint's tints: built with the board's layers, placed with its geometry at each hint.
#include "product/gui/VTRgnGuiBoardHint.h"

#include "engine/base/IntegerObject.h"
#include "product/gui/VTRgnGuiBoard.h"
#include "product/gui/VTRgnGuiBoardDrawNode.h"

using engine::Point;
using engine::Rect;

namespace {

// An alpha of 0.5 leaves the numbers and marks under a tint readable.
constexpr engine::Color4F kTint(1.0f, 0.8f, 0.0f, 0.5f);
// Over the cells and blank marks and the clue numbers and their veils, under the error crosses.
constexpr int kTintZ = -2;

}  // namespace

VTRgnGuiBoardHint::VTRgnGuiBoardHint(VTRgnGuiBoard& board) : board_(board) {}

// The three layers must exist by now, because each tint becomes a child of the layer it marks and
// so moves and scales with it.
void VTRgnGuiBoardHint::createHighlights() {
    const std::pair<engine::RefPtr<VTRgnHighlightNode>*, engine::SceneNode*> tints[] = {
        {&regionTint_, board_.getBoardNode()},
        {&rowClueTint_, board_.getLeftPaneNode()},
        {&columnClueTint_, board_.getTopPaneNode()}};
    for (const auto& [tint, layer] : tints) {
        tint->reset(VTRgnHighlightNode::create(kTint));
        layer->addChild(tint->get(), kTintZ);
    }
    // Forgets what earlier tints showed, so that getRegionId() and getLine() don't report a hint
    // the new tints were not given.
    regionId_ = -1;
    line_.reset();
}

// Identifier 0 is a valid region; -1 stands for none.
std::optional<int> VTRgnGuiBoardHint::getRegionId() const {
    return regionId_ >= 0 ? std::optional<int>(regionId_) : std::nullopt;
}

void VTRgnGuiBoardHint::show(const Hint& hint) {
    clear();
    if (!isAboutRegion(hint) || !regionTint_) {
        return;
    }
    regionTint_->setRects(cellRects(regionCells(hint), regionTint_.get()));
    regionId_ = hint.regionId;
    if (hint.kind != HintKind::LineStep || !hint.line) {
        return;
    }
    line_ = hint.line;
    // A row's clue numbers lie in the left pane, a column's in the top pane.
    VTRgnHighlightNode* clues =
        hint.line->axis == LineAxis::Row ? rowClueTint_.get() : columnClueTint_.get();
    clues->setRects(cellRects(clueCells(*hint.line), clues));
}

void VTRgnGuiBoardHint::clear() {
    // The guard also keeps clear() off null tints before createHighlights() has run, since show()
    // records nothing without a region tint.
    if (getRegionId() || line_) {
        for (VTRgnHighlightNode* tint :
             {regionTint_.get(), rowClueTint_.get(), columnClueTint_.get()}) {
            tint->setRects({});
        }
    }
    regionId_ = -1;
    line_.reset();
}

std::vector<Rect> VTRgnGuiBoardHint::cellRects(const std::vector<Cell>& cells,
                                               const VTRgnHighlightNode* tint) const {
    const VTRgnGuiBoardGeometry geometry = board_.geometry();
    const float side = geometry.getDimensions().cellSize;
    std::vector<Rect> rects;
    rects.reserve(cells.size());
    for (const Cell& cell : cells) {
        // A negative row or column marks a clue cell: {-2, 5} is a clue of column 5, {5, -2} one
        // of row 5.
        const bool clue = cell.row < 0 || cell.col < 0;
        const Point anchor =
            clue ? geometry.getHintAnchorByPosition(cell) : geometry.getCellAnchorByPosition(cell);
        // Only the corner is converted. The side stays cellSize, because the tint's own layer
        // scales it when drawn.
        const Point corner = board_.fromBoard(tint, anchor);
        rects.emplace_back(corner.x, corner.y, side, side);
    }
    return rects;
}

std::vector<VTRgnGuiBoardHint::Cell> VTRgnGuiBoardHint::regionCells(const Hint& hint) const {
    const VTRgnModelBoard* model = board_.rgnBoard();
    const engine::IntegerObject* region =
        model->getRegionForCellIndex(model->getCellIndex(hint.row, hint.column));
    // A cell without a region is tinted alone.
    if (!region) {
        return {Cell{hint.row, hint.column}};
    }
    // adopt() takes over the array, which is released when this method returns.
    auto positions =
        engine::RefPtr<engine::ObjectArray>::adopt(model->getCellsPositionsForRegion(region));
    std::vector<Cell> cells;
    for (engine::RefObject* object : *positions) {
        if (auto* position = engine::as<VTGenModelPosition>(object)) {
            cells.push_back(Cell{position->getRow(), position->getCol()});
        }
    }
    return cells;
}

// A line's clue cells: one per number of its clue.
std::vector<VTRgnGuiBoardHint::Cell> VTRgnGuiBoardHint::clueCells(const LineId& line) const {
    std::vector<Cell> cells;
    // With two clues, row 4 gives {4, -1} and {4, -2}, and column 4 gives {-1, 4} and {-2, 4}.
    for (int clue = 1; clue <= board_.geometry().getDimensions().clues; ++clue) {
        cells.push_back(line.axis == LineAxis::Row ? Cell{line.index, -clue}
                                                   : Cell{-clue, line.index});
    }
    return cells;
}
