// The wrong-cell cross.
#include "product/gui/VTRgnErrorNode.h"

#include "engine/base/Color4F.h"
#include "engine/render/DrawPrimitives.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/gui/VTGenGuiUtils.h"

namespace {

// Distance of the cross's ends from the frame's edges.
constexpr float kInset = 4;

}  // namespace

VTRgnErrorNode* VTRgnErrorNode::create(const engine::Rect& frame, const engine::Color3B& color) {
    return engine::createObject<VTRgnErrorNode>(frame, color);
}

bool VTRgnErrorNode::init(const engine::Rect& frame, const engine::Color3B& color) {
    if (!SceneNode::init()) {
        return false;
    }
    frame_ = frame;
    setColor(color);
    // A frame from x = 0 to 32 gives ends at 4 and 28. Frames need more than twice the inset in
    // each direction, or the ends change sides.
    const float left = frame.getMinX() + kInset;
    const float right = frame.getMaxX() - kInset;
    const float bottom = frame.getMinY() + kInset;
    const float top = frame.getMaxY() - kInset;
    // Read in pairs: bottom left to top right, then top left to bottom right.
    markerPoints_ = {{{left, bottom}, {right, top}, {left, top}, {right, bottom}}};
    return true;
}

void VTRgnErrorNode::draw() {
    engine::setLineWidth(VTGenGuiUtils::getZoomFactor());
    // The colour is read at each draw, so a later setColor shows without another init.
    drawLines(markerPoints_.data(), markerPoints_.size(), engine::Color4F(getColor(), 1));
}
