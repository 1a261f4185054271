/*
 * Sizes a touch layer to the window and gives it callbacks that do nothing.
 */
#include "engine/scene/TouchLayer.h"

namespace engine {

TouchLayer* TouchLayer::create() {
    return createObject<TouchLayer>();
}

bool TouchLayer::init() {
    if (!SceneNode::init()) {
        return false;
    }
    fillWindow();
    return true;
}

bool TouchLayer::touchBegan(Touch*, RefObject*) {
    // Declines every touch, so a subclass must override this to receive moves and ends.
    return false;
}

void TouchLayer::touchMoved(Touch*, RefObject*) {}

void TouchLayer::touchEnded(Touch*, RefObject*) {}

void TouchLayer::touchCancelled(Touch*, RefObject*) {}

}  // namespace engine
