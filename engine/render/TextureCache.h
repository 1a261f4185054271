// Textures of image assets by name ("sym32.png"), loaded once and kept for the process.
#pragma once

#include <map>
#include <string>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    // The asset is read through the file store (FileStore::getAssetData); null (and logged) when it
    // cannot be found or decoded.
    Texture* addImage(const std::string& name);
    void removeAllTextures();

private:
    friend class NeverDestroyed<TextureCache>;
    TextureCache() = default;

    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
