/*
 * Holds the two larger transform operations, bounding a transformed rectangle and inverting a
 * transform.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // Any corner can become an extreme. A quarter turn (x' = -y, y' = x) takes {0, 0, 2, 1} to
    // {-1, 0, 1, 2}.
    const Point corners[] = {
        apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
        apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // A degenerate transform (a zero scale) has no inverse; map everything to the origin.
        AffineTransform t;
        t.a = t.d = 0;
        return t;
    }
    const float inverse = 1 / determinant;
    AffineTransform t;
    t.a = inverse * d;
    t.b = -inverse * b;
    t.c = -inverse * c;
    t.d = inverse * a;
    // Undoes the translation through the inverted linear part: scale 2 with tx 6 has determinant
    // 4, giving 0.25 * (0 - 2 * 6) = -3.
    t.tx = inverse * (c * ty - d * tx);
    t.ty = inverse * (b * tx - a * ty);
    return t;
}

}  // namespace engine
