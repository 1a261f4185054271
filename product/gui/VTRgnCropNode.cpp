// Scissor-clipped visit of a node and its children.
#include "product/gui/VTRgnCropNode.h"

#include <cmath>

#include "engine/render/GlState.h"
#include "engine/stage/Stage.h"

VTRgnCropNode* VTRgnCropNode::create() {
    return engine::createObject<VTRgnCropNode>();
}

bool VTRgnCropNode::init() {
    // On failure the crop state below is left as it was.
    if (!VTRgnBaseNode::init()) {
        return false;
    }
    setContentSize(engine::Stage::getInstance().getWinSize());
    cropNode_.reset();
    cropEnabled_ = false;
    return true;
}

// The fallback is looked up at each visit, so adding a child can change the clip. Without children
// it is null and the visit runs unclipped.
engine::SceneNode* VTRgnCropNode::clipNode() const {
    if (cropNode_) {
        return cropNode_.get();
    }
    const auto& children = getChildren();
    return children.empty() ? nullptr : children.back();
}

// Scissors to the clip's rectangle, in window pixels.
void VTRgnCropNode::beginScissor(const engine::SceneNode& clip) const {
    // A crop node outside any tree is taken to be placed in world coordinates.
    const engine::SceneNode* parent = clip.getParent();
    // The clip's position is measured in its parent, so the parent's transform takes it to the
    // world, not the clip's own.
    const engine::AffineTransform toWorld =
        parent ? parent->nodeToWorldTransform() : engine::AffineTransform::identity();
    const engine::Point origin = toWorld.apply(clip.getPosition());
    const engine::Size size = toWorld.applyToSize(clip.getContentSize());
    const float scale = engine::Stage::getInstance().getContentScaleFactor();
    engine::GlState& gl = engine::GlState::shared();
    // The corner rounds down and the size up: at scale 1.5, a corner at 3 and a width of 5 become
    // 4 and 8.
    gl.scissor(static_cast<int>(std::floor(origin.x * scale)),
               static_cast<int>(std::floor(origin.y * scale)),
               static_cast<int>(std::ceil(size.width * scale)),
               static_cast<int>(std::ceil(size.height * scale)));
    gl.setScissorTest(true);
}

void VTRgnCropNode::visit() {
    // Chosen once, so that switching the scissor test on and off follows the same decision.
    const engine::SceneNode* clip = cropEnabled_ ? clipNode() : nullptr;
    if (clip) {
        beginScissor(*clip);
    }
    SceneNode::visit();
    if (clip) {
        engine::GlState::shared().setScissorTest(false);
    }
}
