// A colour of three bytes.
#pragma once

#include <cstdint>

namespace engine {

// Default construction gives white, not black.
struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}

    // From 0xRRGGBB.
    static constexpr Color3B fromRgb(int rgb) {
        // Each channel is shifted down and masked, so bits above the lowest 24 are dropped:
        // 0xFF8000 gives 255, 128, 0.
        return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF),
                static_cast<uint8_t>(rgb & 0xFF)};
    }
    // The inverse of fromRgb; the bytes widen to int before shifting, so no bits are lost.
    constexpr int toRgb() const { return (r << 16) | (g << 8) | b; }
    constexpr bool operator==(const Color3B& other) const {
        return r == other.r && g == other.g && b == other.b;
    }
    constexpr bool operator!=(const Color3B& other) const { return !(*this == other); }

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

}  // namespace engine
