/*
 * Keeps the set of textures to rebuild after a context loss, with optional replacement images
 * keyed by texture. Texture::allocate enrols a texture and its destructor removes it, which keeps
 * the raw pointers here from dangling. reloadAll passes each texture its registered image, or null
 * to make it use its own source.
 */
#include "engine/render/TextureRegistry.h"

#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/render/Texture.h"

namespace engine {

TextureRegistry& TextureRegistry::shared() {
    static NeverDestroyed<TextureRegistry> registry;
    return *registry;
}

void TextureRegistry::track(Texture* texture) {
    textures_.insert(texture);
}

void TextureRegistry::untrack(Texture* texture) {
    textures_.erase(texture);
    images_.erase(texture);
}

bool TextureRegistry::isTracked(const Texture* texture) const {
    return textures_.count(const_cast<Texture*>(texture)) > 0;
}

void TextureRegistry::registerImage(Texture* texture, Image* image) {
    if (!texture || !image) {
        return;
    }
    // A second image for the same texture replaces the first.
    images_[texture].reset(image);
}

Image* TextureRegistry::getRegisteredImage(const Texture* texture) const {
    auto found = images_.find(texture);
    return found == images_.end() ? nullptr : found->second.get();
}

void TextureRegistry::reloadAll() {
    // Reloading tracks the textures again; walk a copy.
    const std::vector<Texture*> textures(textures_.begin(), textures_.end());
    for (Texture* texture : textures) {
        texture->reload(getRegisteredImage(texture));
    }
}

}  // namespace engine
