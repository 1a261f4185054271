/*
 * Draws the dot on each marked cell from one template image instead of a node per cell. The marks
 * are flags indexed row by row, with a running count that lets an unmarked grid skip drawing.
 * Changing one mark redraws its cell, while replacing them all redraws the whole node.
 */
#include "product/gui/VTRgnBlankMarksNode.h"

#include "engine/render/QuadRenderer.h"

VTRgnBlankMarksNode* VTRgnBlankMarksNode::create(engine::Texture* dot, int rows, int cols,
                                                 float cellSize) {
    return engine::createObject<VTRgnBlankMarksNode>(dot, rows, cols, cellSize);
}

bool VTRgnBlankMarksNode::init(engine::Texture* dot, int rows, int cols, float cellSize) {
    if (!VTRgnGridLayerNode::init(rows, cols, cellSize)) {
        return false;
    }
    dot_.reset(engine::ImageNode::create(dot));
    if (!dot_) {
        return false;
    }
    // With the anchor at zero the template's quad starts at its own corner, so draw can place it
    // by adding a cell's origin.
    dot_->setAnchorPoint(engine::Point::zero());
    marked_.assign(static_cast<size_t>(getCellsCount()), false);
    markedCount_ = 0;
    return true;
}

bool VTRgnBlankMarksNode::isCellMarked(int index) const {
    return isCellIndex(index) && marked_[static_cast<size_t>(index)];
}

void VTRgnBlankMarksNode::setCellMarked(int index, bool marked) {
    // Leaving early on an unchanged mark also protects the count: marking a cell twice must add
    // only 1.
    if (!isCellIndex(index) || isCellMarked(index) == marked) {
        return;
    }
    marked_[static_cast<size_t>(index)] = marked;
    markedCount_ += marked ? 1 : -1;
    setNeedsRedrawInRect(cellRect(index));
}

void VTRgnBlankMarksNode::setMarkedCells(const std::function<bool(int index)>& isMarked) {
    // The count is rebuilt from zero along with the flags, so the earlier marks have no effect on
    // it.
    markedCount_ = 0;
    for (int index = 0; index < getCellsCount(); ++index) {
        marked_[static_cast<size_t>(index)] = isMarked(index);
        markedCount_ += marked_[static_cast<size_t>(index)] ? 1 : 0;
    }
    setNeedsRedraw();
}

void VTRgnBlankMarksNode::setOpacity(uint8_t opacity) {
    VTRgnGridLayerNode::setOpacity(opacity);
    // The template is not a child of this node, and its quad is what gets drawn, so it has to be
    // given the opacity directly.
    dot_->setOpacity(opacity);
}

void VTRgnBlankMarksNode::draw() {
    if (markedCount_ == 0) {
        return;
    }
    engine::QuadRenderer& renderer = engine::QuadRenderer::shared();
    const CellRange view = cellsInView();
    for (int row = view.firstRow; row <= view.lastRow; ++row) {
        for (int col = view.firstCol; col <= view.lastCol; ++col) {
            // With 10 columns, row 2 and column 3 give index 23. The flags are read unchecked, so
            // the range in view must stay inside the grid.
            if (!marked_[static_cast<size_t>(row * getColsCount() + col)]) {
                continue;
            }
            const engine::Point at = cellRect(row, col).origin;
            // A copy for each cell; shifting the template's own quad would add up the offsets from
            // cell to cell.
            engine::SpriteQuad quad = dot_->getQuad();
            for (engine::SpriteVertex* corner :
                 {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
                corner->x += at.x;
                corner->y += at.y;
            }
            renderer.addQuad(quad);
        }
    }
    // All the dots share one texture and blend, so a single flush after the loops draws them
    // together.
    renderer.flush(dot_->getTexture(), dot_->getBlendFunc());
}
