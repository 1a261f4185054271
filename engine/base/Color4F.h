// A colour of four floats from 0 to 1.
#pragma once

#include "engine/base/Color3B.h"

namespace engine {

// Default construction gives transparent black, whereas a default Color3B is white.
struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Scales bytes to the 0 to 1 range, so 255 becomes exactly 1 and 51 about 0.2; alpha is taken
    // as given, without clamping.
    constexpr Color4F(const Color3B& color, float alpha)
        : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha) {}

    constexpr bool operator==(const Color4F& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    constexpr bool operator!=(const Color4F& other) const { return !(*this == other); }
};

}  // namespace engine
