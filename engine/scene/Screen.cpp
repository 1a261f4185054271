/*
 * Builds a scene root, sizing it to the window once the node's own initialisation has succeeded.
 */
#include "engine/scene/Screen.h"

namespace engine {

Screen* Screen::create() {
    return createObject<Screen>();
}

bool Screen::init() {
    if (!SceneNode::init()) {
        return false;
    }
    fillWindow();
    return true;
}

}  // namespace engine
