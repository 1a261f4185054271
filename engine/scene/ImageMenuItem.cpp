/*
 * Keeps up to two child images and shows one of them according to the selected state. Both setters
 * swap a child through replaceImage, which ends in showImages; selected and unselected end there
 * too, so visibility is worked out in one place.
 */
#include "engine/scene/ImageMenuItem.h"

namespace engine {

ImageMenuItem* ImageMenuItem::create(SceneNode* normalImage, SceneNode* pressedImage,
                                     Callback callback) {
    return createObject<ImageMenuItem>(normalImage, pressedImage, std::move(callback));
}

bool ImageMenuItem::init(SceneNode* normalImage, SceneNode* pressedImage, Callback callback) {
    if (!MenuItem::init(std::move(callback))) {
        return false;
    }
    setNormalImage(normalImage);
    setPressedImage(pressedImage);
    return true;
}

void ImageMenuItem::setNormalImage(SceneNode* image) {
    replaceImage(normalImage_, image);
    // Without an image the item keeps its former size, and with it the area a Menu tests for
    // touches.
    if (image) {
        setContentSize(image->getContentSize());
    }
}

void ImageMenuItem::setPressedImage(SceneNode* image) {
    replaceImage(pressedImage_, image);
}

void ImageMenuItem::replaceImage(RefPtr<SceneNode>& slot, SceneNode* image) {
    // Setting the same image again must not remove it: the removal below cleans up, which would
    // stop its actions and timers.
    if (slot == image) {
        return;
    }
    if (slot) {
        removeChild(slot.get(), true);
    }
    slot.reset(image);
    if (image) {
        image->setAnchorPoint(Point());
        image->setPosition(Point());
        addChild(image);
    }
    showImages();
}

void ImageMenuItem::selected() {
    // The base call comes first, as showImages reads the state it sets.
    MenuItem::selected();
    showImages();
}

void ImageMenuItem::unselected() {
    MenuItem::unselected();
    showImages();
}

// The pressed image replaces the normal one while the item is selected, when there is one.
void ImageMenuItem::showImages() {
    const bool pressed = isSelected() && pressedImage_;
    if (normalImage_) {
        normalImage_->setVisible(!pressed);
    }
    if (pressedImage_) {
        pressedImage_->setVisible(pressed);
    }
}

}  // namespace engine
