// The four corners of a textured rectangle: position, texture coordinates and premultiplied
// colour per corner.
#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

namespace engine {

struct SpriteVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct SpriteQuad {
    SpriteVertex bottomLeft, bottomRight, topLeft, topRight;

    // The corners moved by the transform.
    SpriteQuad movedBy(const AffineTransform& transform) const;
    // The bounding box of the corners.
    Rect getBounds() const;
};

}  // namespace engine
