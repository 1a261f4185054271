/*
 * Takes the symbols image from the shared texture cache and gives vertices one fixed texture
 * coordinate, the middle of kRect at (2.5, 2.5) points divided by the content size, so that no
 * neighbouring texel is sampled.
 */
#include "product/gui/VTRgnWhiteTexel.h"

#include "engine/render/TextureCache.h"

namespace VTRgnWhiteTexel {

engine::Texture* texture() {
    return engine::TextureCache::shared().addImage(kImage);
}

engine::SpriteVertex vertex(const engine::Point& point, const engine::Color3B& color,
                            const engine::Texture& texture) {
    const engine::Size size = texture.getContentSize();
    constexpr uint8_t kOpaque = 255;
    return {point.x,
            point.y,
            kRect.getMidX() / size.width,
            kRect.getMidY() / size.height,
            color.r,
            color.g,
            color.b,
            kOpaque};
}

}  // namespace VTRgnWhiteTexel
