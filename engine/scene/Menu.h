// A touch layer holding menu items. A touch that goes down on an item selects it; moving the
// finger selects the item under it instead; lifting it activates the item selected. Where items
// overlap, the first in children order (lower z-order, then earlier added) is the one under the
// finger. Menus are offered touches before ordinary layers.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TouchLayer.h"

namespace engine {

class Menu : public TouchLayer {
public:
    static constexpr int kMenuTouchPriority = -128;

    static Menu* create();
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The enabled, visible item under a world point, or null.
    MenuItem* itemForTouch(const Point& worldPoint) const;

    bool touchBegan(Touch* touch, RefObject* event) override;
    void touchMoved(Touch* touch, RefObject* event) override;
    void touchEnded(Touch* touch, RefObject* event) override;
    void touchCancelled(Touch* touch, RefObject* event) override;

private:
    bool isShown() const;
    void releaseSelection();

    bool enabled_ = true;
    RefPtr<Touch> tracking_;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
