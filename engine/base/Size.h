// A width and a height in engine points.
#pragma once

namespace engine {

// Holds a width and a height, scales both by one factor and compares them exactly, so two sizes
// that differ only by float rounding are unequal.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
    constexpr bool operator!=(const Size& other) const { return !(*this == other); }
    static constexpr Size zero() { return {0, 0}; }
};

}  // namespace engine
