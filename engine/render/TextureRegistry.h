// Every live texture, and the images registered to rebuild some of them: after the GL context is
// lost, reloadAll makes each texture again in the new context (from its registered image, else
// from its own source).
#pragma once

#include <cstddef>
#include <map>
#include <unordered_set>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"

namespace engine {

class Texture;

class TextureRegistry {
public:
    static TextureRegistry& shared();

    // Textures track themselves while they hold a GL name.
    void track(Texture* texture);
    void untrack(Texture* texture);
    bool isTracked(const Texture* texture) const;

    // Keeps the image (retained) for as long as the texture lives.
    void registerImage(Texture* texture, Image* image);
    Image* getRegisteredImage(const Texture* texture) const;

    void reloadAll();

private:
    friend class NeverDestroyed<TextureRegistry>;
    TextureRegistry() = default;

    std::unordered_set<Texture*> textures_;
    std::map<const Texture*, RefPtr<Image>> images_;
};

}  // namespace engine
