#include "engine/scene/TouchLayer.h"

#include "engine/render/RenderState.h"

namespace engine {

TouchLayer* TouchLayer::create() {
    return createObject<TouchLayer>();
}

bool TouchLayer::init() {
    if (!SceneNode::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(RenderState::shared().getWinSize());
    return true;
}

bool TouchLayer::touchBegan(Touch*, RefObject*) {
    return false;
}

void TouchLayer::touchMoved(Touch*, RefObject*) {}

void TouchLayer::touchEnded(Touch*, RefObject*) {}

void TouchLayer::touchCancelled(Touch*, RefObject*) {}

}  // namespace engine
