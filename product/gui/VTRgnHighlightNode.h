// A translucent tint over a set of cells: the cells a hint is about, or the clue cells of its
// line. Every rectangle goes in one draw (a strip whose rectangles are joined by empty
// triangles); with none the node draws nothing.
#pragma once

#include <vector>

#include "engine/base/Color4F.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/scene/SceneNode.h"

class VTRgnHighlightNode : public engine::SceneNode {
public:
    static VTRgnHighlightNode* create(const engine::Color4F& tint);

    using SceneNode::init;
    virtual bool init(const engine::Color4F& tint);

    // The rectangles, in the node's coordinates; empty clears the tint.
    void setRects(const std::vector<engine::Rect>& rects);
    size_t getRectCount() const { return rectCount_; }

    void draw() override;

private:
    engine::Color4F tint_;
    std::vector<engine::Point> strip_;
    size_t rectCount_ = 0;
};
