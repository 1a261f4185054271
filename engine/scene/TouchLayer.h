// A node that receives touches: while it is touch-enabled, running and visible, the touch
// dispatcher offers it every new touch one by one; a layer that returns true from touchBegan
// receives that touch's moves and its end. A layer fills the window and places its origin at its
// position (it ignores its anchor point for position).
#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/scene/Touch.h"

namespace engine {

// Touches are delivered one by one (each touch its own callback); the engine has no other mode.
enum class TouchMode { OneByOne };

class TouchLayer : public SceneNode {
public:
    // Menus take touches before ordinary layers.
    static constexpr int kDefaultTouchPriority = 0;

    static TouchLayer* create();
    TouchLayer() { countAsTouchLayer(); }
    bool init() override;

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    // Lower priorities are offered touches first; among equals the layer drawn on top.
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    int getTouchPriority() const { return touchPriority_; }
    // A layer that swallows keeps a touch it claimed from the layers after it.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // The event argument is not used by the engine (it passes null).
    virtual bool touchBegan(Touch* touch, RefObject* event);
    virtual void touchMoved(Touch* touch, RefObject* event);
    virtual void touchEnded(Touch* touch, RefObject* event);
    virtual void touchCancelled(Touch* touch, RefObject* event);

private:
    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::OneByOne;
    int touchPriority_ = kDefaultTouchPriority;
    bool swallowsTouches_ = true;
};

}  // namespace engine
