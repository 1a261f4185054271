// The four corners of a textured rectangle: position, texture coordinates and premultiplied
// colour per corner.
#pragma once

#include <cstdint>

namespace engine {

struct SpriteVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct SpriteQuad {
    SpriteVertex bottomLeft, bottomRight, topLeft, topRight;
};

}  // namespace engine
