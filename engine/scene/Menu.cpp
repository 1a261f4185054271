/*
 * Follows one touch across the items and activates the one it is lifted from. touchBegan claims
 * the touch by filling tracking_ and selectedItem_, the other handlers ignore a touch that is not
 * tracking_, and releaseSelection clears both. selectedItem_ can be null while a touch is tracked,
 * when the finger has slid off the items.
 */
#include "engine/scene/Menu.h"

#include "engine/render/RenderState.h"

namespace engine {

Menu* Menu::create() {
    return createObject<Menu>();
}

bool Menu::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    const Size& winSize = RenderState::shared().getWinSize();
    setPosition(Point(winSize.width / 2, winSize.height / 2));
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
    return true;
}

// A hidden ancestor hides the menu too, since drawing skips its whole subtree, so the walk goes up
// to the root.
bool Menu::isShown() const {
    for (const SceneNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Point& worldPoint) const {
    for (SceneNode* child : getChildren()) {
        auto* item = as<MenuItem>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // Testing in the item's own space takes in the position and scale of the item and its
        // ancestors.
        const Point local = item->convertToNodeSpace(worldPoint);
        if (Rect(Point(), item->getContentSize()).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

// One finger at a time works the menu.
bool Menu::touchBegan(Touch* touch, RefObject*) {
    if (tracking_ || !enabled_ || !isShown()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch->getLocation());
    if (!item) {
        return false;
    }
    tracking_.reset(touch);
    selectedItem_.reset(item);
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch, RefObject*) {
    if (tracking_ != touch) {
        return;
    }
    MenuItem* item = itemForTouch(touch->getLocation());
    if (item == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_.reset(item);
    if (item) {
        item->selected();
    }
}

void Menu::touchEnded(Touch* touch, RefObject*) {
    if (tracking_ != touch) {
        return;
    }
    // The local reference keeps the item alive once the selection is released. Releasing comes
    // first, so the callback runs with no touch tracked and the item already unselected.
    RefPtr<MenuItem> item = selectedItem_;
    releaseSelection();
    if (item) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch, RefObject*) {
    if (tracking_ == touch) {
        releaseSelection();
    }
}

void Menu::releaseSelection() {
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_.reset();
    tracking_.reset();
}

}  // namespace engine
