// A cropping node drawn by its delegate.
#include "product/gui/VTRgnGuiBoardDrawNode.h"

VTRgnGuiBoardDrawNode* VTRgnGuiBoardDrawNode::create() {
    return engine::createObject<VTRgnGuiBoardDrawNode>();
}

bool VTRgnGuiBoardDrawNode::init() {
    if (!VTRgnCropNode::init()) {
        return false;
    }
    // Clearing the delegate here means setWeakDelegate has to come after init; a delegate set
    // earlier is dropped and draw does nothing.
    weakDelegate_ = nullptr;
    return true;
}

void VTRgnGuiBoardDrawNode::draw() {
    if (weakDelegate_) {
        weakDelegate_->drawNode(this);
    }
}
