// The window-bounded board cursor.
#include "generic/gui/VTGenGuiCursor.h"

#include "engine/base/Rect.h"
#include "engine/stage/Stage.h"
#include "generic/gui/VTGenGuiUtils.h"

VTGenGuiCursor* VTGenGuiCursor::create() {
    return engine::createObject<VTGenGuiCursor>();
}

bool VTGenGuiCursor::init() {
    if (!SceneNode::init()) {
        return false;
    }
    // The member starts out false, so clamping takes effect only once init has succeeded.
    isBounded_ = true;
    boundingOffset_ = 0;
    return true;
}

void VTGenGuiCursor::setPosition(const engine::Point& position) {
    // The qualified call stores the result without re-entering this override. A position set
    // before the cursor has a parent is stored unclamped.
    SceneNode::setPosition(calculatePosition(position));
}

engine::Point VTGenGuiCursor::calculatePosition(const engine::Point& position) const {
    const engine::SceneNode* parent = getParent();
    if (!parent || !isBounded_) {
        return position;
    }
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    const float o = boundingOffset_;
    const engine::Rect bounds(o, o, window.width - 2 * o, window.height - 2 * o);
    // The window limits are in world space, so the position is converted there and back. With a
    // width of 800 and an offset of 10, a world x of 805 becomes 790.
    const engine::Point world = parent->convertToWorldSpace(position);
    const engine::Point clamped = VTGenGuiUtils::boundPoint(world, bounds);
    if (clamped == world) {
        // Returning the input itself avoids rounding from the round trip, which testPosition's
        // exact comparison relies on.
        return position;
    }
    return parent->convertToNodeSpace(clamped);
}

bool VTGenGuiCursor::testPosition(const engine::Point& position) const {
    return calculatePosition(position) == position;
}

bool VTGenGuiCursor::testCurrentPosition() const {
    return testPosition(getPosition());
}
