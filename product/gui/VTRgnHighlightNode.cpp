// The hint's tint.
#include "product/gui/VTRgnHighlightNode.h"

#include "engine/render/DrawPrimitives.h"
#include "engine/render/GlState.h"

VTRgnHighlightNode* VTRgnHighlightNode::create(const engine::Color4F& tint) {
    return engine::createObject<VTRgnHighlightNode>(tint);
}

bool VTRgnHighlightNode::init(const engine::Color4F& tint) {
    if (!SceneNode::init()) {
        return false;
    }
    tint_ = tint;
    return true;
}

// Each rectangle is four strip points; a repeat of the last point of one and of the first of the
// next makes the triangles between them empty.
void VTRgnHighlightNode::setRects(const std::vector<engine::Rect>& rects) {
    strip_.clear();
    for (const engine::Rect& rect : rects) {
        const engine::Point first(rect.getMinX(), rect.getMinY());
        if (!strip_.empty()) {
            strip_.push_back(strip_.back());
            strip_.push_back(first);
        }
        strip_.push_back(first);
        strip_.push_back(engine::Point(rect.getMaxX(), rect.getMinY()));
        strip_.push_back(engine::Point(rect.getMinX(), rect.getMaxY()));
        strip_.push_back(engine::Point(rect.getMaxX(), rect.getMaxY()));
    }
    rectCount_ = rects.size();
    setNeedsRedraw();
}

void VTRgnHighlightNode::draw() {
    if (strip_.empty()) {
        return;
    }
    engine::GlState& gl = engine::GlState::shared();
    gl.blendFunc(engine::BlendFunc::straightAlpha());
    engine::drawSolidPoly(strip_.data(), static_cast<unsigned>(strip_.size()), tint_, true);
    gl.blendFunc(engine::BlendFunc::premultiplied());
}
