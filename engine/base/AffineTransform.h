// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) {
        AffineTransform t;
        t.tx = x;
        t.ty = y;
        return t;
    }
    static constexpr AffineTransform scaling(float sx, float sy) {
        AffineTransform t;
        t.a = sx;
        t.d = sy;
        return t;
    }

    constexpr Point apply(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The linear part only, as for a size or a vector.
    constexpr Size applyToSize(const Size& s) const {
        return {a * s.width + c * s.height, b * s.width + d * s.height};
    }
    // The bounding box of the transformed rectangle.
    Rect applyToRect(const Rect& rect) const;

    // This transform followed by other: other(this(p)).
    constexpr AffineTransform then(const AffineTransform& other) const {
        AffineTransform t;
        t.a = other.a * a + other.c * b;
        t.b = other.b * a + other.d * b;
        t.c = other.a * c + other.c * d;
        t.d = other.b * c + other.d * d;
        t.tx = other.a * tx + other.c * ty + other.tx;
        t.ty = other.b * tx + other.d * ty + other.ty;
        return t;
    }
    AffineTransform inverted() const;
    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace engine
