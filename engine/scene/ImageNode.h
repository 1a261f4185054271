// A node that shows a rectangle of a texture, tinted by its colour and faded by its opacity,
// optionally flipped. Its content size is the rectangle's size; it is anchored at its centre.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class ImageNode : public SceneNode {
public:
    static ImageNode* create();
    // The whole texture, or the rectangle of it (in points, from its top-left corner).
    static ImageNode* create(Texture* texture);
    static ImageNode* create(Texture* texture, const Rect& rect);
    // An image asset by name; null (and logged) when it cannot be loaded.
    static ImageNode* create(const std::string& imageName);
    static ImageNode* create(const std::string& imageName, const Rect& rect);

    bool init() override;
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    // Shows the whole of the new texture; its blend function follows the texture's alpha.
    void setTexture(Texture* texture);
    const Rect& getTextureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // In the node's own coordinates; a batch moves it into its own.
    const SpriteQuad& getQuad() const { return quad_; }
    void draw() override;
    std::optional<Rect> getDrawingBounds() const override {
        return Rect(Point(), getContentSize());
    }
    // Where the batch that holds the node keeps it among its children.
    size_t getBatchSlot() const { return batchSlot_; }
    void setBatchSlot(size_t slot) { batchSlot_ = slot; }

private:
    void updateCorners();
    void updateTextureCoordinates();
    void updateColor();

    RefPtr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
    SpriteQuad quad_;
    size_t batchSlot_ = 0;
};

}  // namespace engine
