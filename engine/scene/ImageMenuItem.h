// A menu item drawn with an image, and another while it is pressed. The images are children of
// the item placed at its origin; the item takes the normal image's size.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class ImageMenuItem : public MenuItem {
public:
    static ImageMenuItem* create(SceneNode* normalImage, SceneNode* pressedImage,
                                 Callback callback);
    template <class T, class Receiver>
    static ImageMenuItem* create(SceneNode* normalImage, SceneNode* pressedImage, T* target,
                                 void (Receiver::*method)()) {
        return create(normalImage, pressedImage, bindTarget(target, method));
    }
    template <class T, class Receiver>
    static ImageMenuItem* create(SceneNode* normalImage, SceneNode* pressedImage, T* target,
                                 void (Receiver::*method)(RefObject*)) {
        return create(normalImage, pressedImage, bindTarget(target, method));
    }

    using MenuItem::init;
    bool init(SceneNode* normalImage, SceneNode* pressedImage, Callback callback);

    SceneNode* getNormalImage() const { return normalImage_.get(); }
    SceneNode* getPressedImage() const { return pressedImage_.get(); }
    void setNormalImage(SceneNode* image);
    void setPressedImage(SceneNode* image);

    void selected() override;
    void unselected() override;

private:
    void replaceImage(RefPtr<SceneNode>& slot, SceneNode* image);
    void showImages();

    RefPtr<SceneNode> normalImage_;
    RefPtr<SceneNode> pressedImage_;
};

}  // namespace engine
