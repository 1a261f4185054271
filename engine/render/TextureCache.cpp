#include "engine/render/TextureCache.h"

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    const std::string path = FileStore::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        log(LogPriority::Error, "engine", "image %s not found", name.c_str());
        return nullptr;
    }
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second.get();
    }
    Texture* texture = Texture::createWithPngFile(path);
    if (!texture) {
        return nullptr;
    }
    // Process-wide: not a leak of whoever loaded it first.
    texture->markPersistent();
    textures_[path].reset(texture);
    return texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
