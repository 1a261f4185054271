#include "engine/scene/Screen.h"

#include "engine/render/RenderState.h"

namespace engine {

Screen* Screen::create() {
    return createObject<Screen>();
}

bool Screen::init() {
    if (!SceneNode::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(RenderState::shared().getWinSize());
    return true;
}

}  // namespace engine
