/*
 * Transforms the corners of a quad one by one, leaving texture coordinates and colours alone, and
 * measures the upright box around them.
 */
#include "engine/render/SpriteQuad.h"

#include <algorithm>

namespace engine {

namespace {

SpriteVertex moved(SpriteVertex vertex, const AffineTransform& t) {
    // The old x is kept because vertex.x is overwritten before the y line needs it.
    const float x = vertex.x;
    vertex.x = t.a * x + t.c * vertex.y + t.tx;
    vertex.y = t.b * x + t.d * vertex.y + t.ty;
    return vertex;
}

}  // namespace

SpriteQuad SpriteQuad::movedBy(const AffineTransform& transform) const {
    return {moved(bottomLeft, transform), moved(bottomRight, transform), moved(topLeft, transform),
            moved(topRight, transform)};
}

// Looks at all four corners, since after a rotation or flip any of them can be the outermost.
Rect SpriteQuad::getBounds() const {
    const float minX = std::min({bottomLeft.x, bottomRight.x, topLeft.x, topRight.x});
    const float minY = std::min({bottomLeft.y, bottomRight.y, topLeft.y, topRight.y});
    const float maxX = std::max({bottomLeft.x, bottomRight.x, topLeft.x, topRight.x});
    const float maxY = std::max({bottomLeft.y, bottomRight.y, topLeft.y, topRight.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
