// An origin and a size. Minimum x is the origin's x and maximum x is origin x + width whatever the
// sign of the width (likewise for y), so a rectangle with a negative size is not standardised.
#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}
    constexpr Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    constexpr bool containsPoint(const Point& point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() &&
               point.y <= getMaxY();
    }
    // Overlapping or touching rectangles intersect.
    constexpr bool intersectsRect(const Rect& other) const {
        return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
                 getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
    }
    // The smallest rectangle, of positive size, holding both, whatever the signs of their sizes.
    constexpr Rect unionWith(const Rect& other) const {
        const float minX =
            lowest(lowest(origin.x, getMaxX()), lowest(other.origin.x, other.getMaxX()));
        const float minY =
            lowest(lowest(origin.y, getMaxY()), lowest(other.origin.y, other.getMaxY()));
        const float maxX =
            highest(highest(origin.x, getMaxX()), highest(other.origin.x, other.getMaxX()));
        const float maxY =
            highest(highest(origin.y, getMaxY()), highest(other.origin.y, other.getMaxY()));
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool operator==(const Rect& other) const {
        return origin == other.origin && size == other.size;
    }
    constexpr bool operator!=(const Rect& other) const { return !(*this == other); }
    static constexpr Rect zero() { return {}; }

private:
    static constexpr float lowest(float a, float b) { return a < b ? a : b; }
    static constexpr float highest(float a, float b) { return a < b ? b : a; }
};

}  // namespace engine
