// A scene node hit-tested against its own content rectangle.
#include "product/gui/VTRgnBaseNode.h"

VTRgnBaseNode* VTRgnBaseNode::create() {
    return engine::createObject<VTRgnBaseNode>();
}

bool VTRgnBaseNode::init() {
    if (!SceneNode::init()) {
        return false;
    }
    hitAreaExpansion_ = 0;
    return true;
}

// Testing in the node's own space takes its position and scale into account. With a width of 100,
// an expansion of 10 accepts x from 10 to 90, and -10 accepts -10 to 110.
bool VTRgnBaseNode::hitTestWithWorldPos(const engine::Point& worldPoint) const {
    const engine::Point local = convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    const float e = hitAreaExpansion_;
    return e <= local.x && local.x <= size.width - e && e <= local.y && local.y <= size.height - e;
}
