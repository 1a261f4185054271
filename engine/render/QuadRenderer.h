// Draws textured quads with the "ShaderPositionTextureColor" program. Quads added between two
// flushes are drawn together in one draw call, so a sprite batch of any size costs one draw.
#pragma once

#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/StreamBuffer.h"

namespace engine {

class Texture;

class QuadRenderer {
public:
    static QuadRenderer& shared();

    // A quad in the space of the current modelview.
    void addQuad(const SpriteQuad& quad);
    // A triangle, the same way: drawn with the quads of the same flush.
    void addTriangle(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c);
    // Draws the pending quads, if any, and empties the list.
    void flush(const Texture* texture, const BlendFunc& blend);

private:
    friend class NeverDestroyed<QuadRenderer>;
    QuadRenderer() = default;

    std::vector<SpriteVertex> vertices_;
    StreamBuffer buffer_;
};

}  // namespace engine
