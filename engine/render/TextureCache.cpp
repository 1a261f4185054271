/*
 * Loads PNG textures on first request and hands out the same object for a name until the cache is
 * emptied. The map holds a reference to each texture.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/NeverDestroyed.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static NeverDestroyed<TextureCache> cache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    auto found = textures_.find(name);
    if (found != textures_.end()) {
        return found->second.get();
    }
    Texture* texture = Texture::createWithPngAsset(name);
    // A failure is not stored, so the next request for the name tries again.
    if (!texture) {
        return nullptr;
    }
    // Process-wide: not a leak of whoever loaded it first.
    texture->markPersistent();
    textures_[name].reset(texture);
    return texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
