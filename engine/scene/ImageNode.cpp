/*
 * Builds the quad for a rectangle of a texture and submits it for drawing. The setters refresh
 * quad_ in parts: the corners follow the rectangle, the texture coordinates follow the rectangle,
 * the texture and the flips, and the vertex colours follow the colour, the opacity and the
 * texture's kind of alpha. draw hands over the quad as it stands, so a new property that affects
 * it has to refresh its part when set.
 */
#include "engine/scene/ImageNode.h"

#include <algorithm>

#include "engine/render/QuadRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

ImageNode* ImageNode::create() {
    return createObject<ImageNode>();
}

ImageNode* ImageNode::create(Texture* texture) {
    ImageNode* node = create();
    return texture && node->initWithTexture(texture) ? node : nullptr;
}

ImageNode* ImageNode::create(Texture* texture, const Rect& rect) {
    ImageNode* node = create();
    return texture && node->initWithTexture(texture, rect) ? node : nullptr;
}

ImageNode* ImageNode::create(const std::string& imageName) {
    return create(TextureCache::shared().addImage(imageName));
}

ImageNode* ImageNode::create(const std::string& imageName, const Rect& rect) {
    Texture* texture = TextureCache::shared().addImage(imageName);
    return texture ? create(texture, rect) : nullptr;
}

bool ImageNode::init() {
    setAnchorPoint(Point(0.5f, 0.5f));
    return SceneNode::init();
}

bool ImageNode::initWithTexture(Texture* texture) {
    setTexture(texture);
    return true;
}

bool ImageNode::initWithTexture(Texture* texture, const Rect& rect) {
    setTexture(texture);
    // Has to follow setTexture, which resets the rectangle to the whole texture.
    setTextureRect(rect);
    return true;
}

void ImageNode::setTexture(Texture* texture) {
    texture_.reset(texture);
    blend_ = BlendFunc::forTexture(texture && texture->hasPremultipliedAlpha());
    // Without a texture the rectangle, and so the content size, becomes empty.
    setTextureRect(Rect(Point(), texture ? texture->getContentSize() : Size()));
    // The new texture may differ in premultiplied alpha, which changes the vertex colours even
    // though colour and opacity stay the same.
    updateColor();
}

void ImageNode::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
    updateCorners();
    updateTextureCoordinates();
    setNeedsRedraw();
}

void ImageNode::setFlipX(bool flip) {
    flipX_ = flip;
    updateTextureCoordinates();
    setNeedsRedraw();
}

void ImageNode::setFlipY(bool flip) {
    flipY_ = flip;
    updateTextureCoordinates();
    setNeedsRedraw();
}

void ImageNode::setColor(const Color3B& color) {
    // The base stores the colour first, because updateColor reads it back through getColor.
    SceneNode::setColor(color);
    updateColor();
}

void ImageNode::setOpacity(uint8_t opacity) {
    SceneNode::setOpacity(opacity);
    updateColor();
}

void ImageNode::updateCorners() {
    const float width = rect_.size.width;
    const float height = rect_.size.height;
    quad_.bottomLeft.x = quad_.topLeft.x = 0;
    quad_.bottomRight.x = quad_.topRight.x = width;
    quad_.bottomLeft.y = quad_.bottomRight.y = 0;
    quad_.topLeft.y = quad_.topRight.y = height;
}

void ImageNode::updateTextureCoordinates() {
    if (!texture_) {
        return;
    }
    // The rectangle and this size are both in points, so the quotients are fractions of the
    // texture: x 32 and width 16 in a texture 128 wide give 0.25 and 0.375.
    const Size size = texture_->getContentSize();
    float left = rect_.getMinX() / size.width;
    float right = rect_.getMaxX() / size.width;
    // Texture rows run from the top: the rectangle's top edge is its origin's y.
    float top = rect_.getMinY() / size.height;
    float bottom = rect_.getMaxY() / size.height;
    // A flip swaps the coordinates and leaves the corners alone, so the node covers the same area.
    if (flipX_) {
        std::swap(left, right);
    }
    if (flipY_) {
        std::swap(top, bottom);
    }
    quad_.bottomLeft.u = quad_.topLeft.u = left;
    quad_.bottomRight.u = quad_.topRight.u = right;
    quad_.topLeft.v = quad_.topRight.v = top;
    quad_.bottomLeft.v = quad_.bottomRight.v = bottom;
}

void ImageNode::updateColor() {
    const Color3B& color = getColor();
    const unsigned opacity = getOpacity();
    // Premultiplied textures take premultiplied colours.
    const bool premultiply = texture_ && texture_->hasPremultipliedAlpha();
    const auto channel = [&](uint8_t value) {
        // Adding 127 rounds to the nearest value: 200 at opacity 128 gives 25727 / 255 = 100, and
        // opacity 255 leaves the value as it is.
        return static_cast<uint8_t>(premultiply ? (value * opacity + 127) / 255 : value);
    };
    for (SpriteVertex* vertex :
         {&quad_.bottomLeft, &quad_.bottomRight, &quad_.topLeft, &quad_.topRight}) {
        vertex->r = channel(color.r);
        vertex->g = channel(color.g);
        vertex->b = channel(color.b);
        vertex->a = static_cast<uint8_t>(opacity);
    }
}

void ImageNode::draw() {
    if (!texture_) {
        return;
    }
    QuadRenderer& renderer = QuadRenderer::shared();
    renderer.addQuad(quad_);
    renderer.flush(texture_.get(), blend_);
}

}  // namespace engine
