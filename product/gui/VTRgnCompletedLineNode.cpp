// The completed-line triangle.
#include "product/gui/VTRgnCompletedLineNode.h"

#include "engine/base/Color4F.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/GlState.h"
#include "engine/stage/Stage.h"

namespace {

// Distance of the triangle from the frame's edges.
constexpr float kMargin = 2;

}  // namespace

VTRgnCompletedLineNode* VTRgnCompletedLineNode::create(const engine::Rect& frame,
                                                       const engine::Color3B& color, bool isRow) {
    return engine::createObject<VTRgnCompletedLineNode>(frame, color, isRow);
}

bool VTRgnCompletedLineNode::init(const engine::Rect& frame, const engine::Color3B& color,
                                  bool isRow) {
    if (!SceneNode::init()) {
        return false;
    }
    frame_ = frame;
    setColor(color);
    const float m = kMargin;
    if (isRow) {
        markerPoints_ = {{{frame.getMinX() + m, frame.getMaxY() - 2 * m},
                          {frame.getMinX() + m, frame.getMinY() + 2 * m},
                          {frame.getMaxX() - m, frame.getMidY()}}};
    } else {
        markerPoints_ = {{{frame.getMinX() + 2 * m, frame.getMaxY() - m},
                          {frame.getMaxX() - 2 * m, frame.getMaxY() - m},
                          {frame.getMidX(), frame.getMinY() + m}}};
    }
    return true;
}

void VTRgnCompletedLineNode::draw() {
    engine::setLineWidth(engine::Stage::getInstance().getContentScaleFactor());
    engine::GlState::shared().blendFunc(engine::BlendFunc::straightAlpha());
    engine::drawSolidPoly(markerPoints_.data(), markerPoints_.size(),
                          engine::Color4F(getColor(), 1));
}
