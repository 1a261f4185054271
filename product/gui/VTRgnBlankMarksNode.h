// The blank marks of the grid: the dot picture on every cell marked blank, all of them in one
// draw made from the marked cells in view, each placed as a sprite of the picture would be. The
// node's opacity fades them all.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/ImageNode.h"
#include "product/gui/VTRgnGridLayerNode.h"

class VTRgnBlankMarksNode : public VTRgnGridLayerNode {
public:
    // No cell marked.
    static VTRgnBlankMarksNode* create(engine::Texture* dot, int rows, int cols, float cellSize);

    using VTRgnGridLayerNode::init;
    virtual bool init(engine::Texture* dot, int rows, int cols, float cellSize);

    bool isCellMarked(int index) const;
    void setCellMarked(int index, bool marked);
    // Every cell at once, from whether its index is marked.
    void setMarkedCells(const std::function<bool(int index)>& isMarked);

    void setOpacity(uint8_t opacity) override;
    void draw() override;

private:
    // The dot of the cell at the grid's top-left corner: the others are moved copies.
    engine::RefPtr<engine::ImageNode> dot_;
    std::vector<bool> marked_;
    int markedCount_ = 0;
};
