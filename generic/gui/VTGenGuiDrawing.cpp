/*
 * Turns dots, circles, strips and line segments into calls to the engine's polygon and line
 * primitives, computing the vertices afresh on each call. Dotted shapes take two steps: the dot
 * centres are worked out first, then drawOctoPoints puts an octagon around each. The circle
 * functions multiply their points by the render state's content scale factor, whereas the others
 * pass coordinates on unscaled. The rectangle helpers are plain arithmetic and draw nothing.
 */
#include "generic/gui/VTGenGuiDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawPrimitives.h"
#include "engine/render/RenderState.h"

using engine::Color4F;
using engine::Point;
using engine::Rect;

namespace {

// 2π as a float.
constexpr float kFullTurn = 6.2831855f;
// The octagon's diagonal corners lie at this fraction of the diameter from the centre.
constexpr float kOctagonDiagonal = 0.375f;

// A point of the circle, in pixels of the frame being drawn.
Point circlePoint(const Point& centre, float radius, float angle, float scale) {
    // The scale is applied after the sum, so it affects centre and radius alike.
    return Point(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)) * scale;
}

float contentScale() {
    return engine::RenderState::shared().getContentScaleFactor();
}

}  // namespace

// Lower and left corners are rounded up, upper and right ones down, so the dot never grows past
// its size. Size 5 around (10, 10) gives s = 2.5 and d = 1.875: the corners run from 8 to 12 on
// the axes and from 9 to 11 on the diagonals.
std::array<Point, 8> getOctagonVertices(const Point& centre, float size) {
    const float x = centre.x;
    const float y = centre.y;
    const float s = size * 0.5f;
    const float d = size * kOctagonDiagonal;
    return {{
        {std::ceil(x - s), y},
        {std::ceil(x - d), std::ceil(y - d)},
        {x, std::ceil(y - s)},
        {std::floor(x + d), std::ceil(y - d)},
        {std::floor(x + s), y},
        {std::floor(x + d), std::floor(y + d)},
        {x, std::floor(y + s)},
        {std::ceil(x - d), std::floor(y + d)},
    }};
}

std::vector<Point> getDottedLineCentres(const Point& from, const Point& to, int count) {
    std::vector<Point> centres;
    // Keeps a zero count out of the division and a negative one out of the cast to size_t.
    if (count <= 0) {
        return centres;
    }
    const Point step = (to - from) / static_cast<float>(count);
    centres.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The half step puts each dot mid-part, so the end points get none: from x 0 to 10 with 5
        // dots the centres are 1, 3, 5, 7 and 9.
        centres.push_back(from + step * (static_cast<float>(i) + 0.5f));
    }
    return centres;
}

void drawOctoPoints(const Point* points, unsigned count, float size, const Color4F& color) {
    // A null array draws nothing, whatever the count.
    for (unsigned i = 0; points && i < count; ++i) {
        const std::array<Point, 8> octagon = getOctagonVertices(points[i], size);
        engine::drawSolidPoly(octagon.data(), octagon.size(), color);
    }
}

void drawDiamondPoints(const Point* points, unsigned count, float size, const Color4F& color) {
    const float half = size / 2;
    for (unsigned i = 0; points && i < count; ++i) {
        const float x = points[i].x;
        const float y = points[i].y;
        const Point diamond[] = {{x - half, y}, {x, y - half}, {x + half, y}, {x, y + half}};
        engine::drawSolidPoly(diamond, 4, color);
    }
}

void drawDottedLine(const Point& from, const Point& to, int count, float dotSize,
                    const Color4F& color) {
    const std::vector<Point> centres = getDottedLineCentres(from, to, count);
    drawOctoPoints(centres.data(), static_cast<unsigned>(centres.size()), dotSize, color);
}

void drawDottedCircle(const Point& centre, float radius, float startAngle, int count, float dotSize,
                      const Color4F& color) {
    if (count <= 0) {
        return;
    }
    const float step = kFullTurn / static_cast<float>(count);
    const float scale = contentScale();
    std::vector<Point> dots;
    dots.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The loop stops one step short of the full turn, so no dot falls on the first: 4 dots lie
        // at 0, 90, 180 and 270 degrees from startAngle. Only the centres are scaled; dotSize is
        // passed on as given.
        dots.push_back(
            circlePoint(centre, radius, static_cast<float>(i) * step + startAngle, scale));
    }
    drawOctoPoints(dots.data(), static_cast<unsigned>(dots.size()), dotSize, color);
}

void drawSolidCircle(const Point& centre, float radius, int segments, const Color4F& color) {
    if (segments <= 0) {
        return;
    }
    const float step = kFullTurn / static_cast<float>(segments);
    const float scale = contentScale();
    // The last vertex closes the fan on the first.
    std::vector<Point> vertices;
    vertices.reserve(static_cast<size_t>(segments) + 1);
    // One more vertex than segments: 4 segments give 5 vertices.
    for (int i = 0; i <= segments; ++i) {
        vertices.push_back(circlePoint(centre, radius, step * static_cast<float>(i), scale));
    }
    engine::drawSolidPoly(vertices.data(), static_cast<unsigned>(vertices.size()), color);
}

void drawStripPoly(const Point* points, unsigned count, const Color4F& color) {
    // The final true selects the strip, so the points must come in strip order, not around the
    // outline.
    engine::drawSolidPoly(points, count, color, true);
}

void drawLines(const Point* points, unsigned count, const Color4F& color) {
    // The engine's lines take the draw colour; the caller's colour is lent for this one draw.
    const Color4F previous = engine::getDrawColor();
    engine::setDrawColor(color);
    engine::drawLines(points, count);
    // The draw colour is shared engine state; without this, later line drawing would inherit the
    // caller's colour.
    engine::setDrawColor(previous);
}

Rect rectStandardize(const Rect& rect) {
    return Rect(rect.getMinX(), rect.getMinY(), rect.getMaxX() - rect.getMinX(),
                rect.getMaxY() - rect.getMinY());
}

Rect rectInset(const Rect& rect, float dx, float dy) {
    // The size shrinks by twice the inset because the origin moves too. Nothing is clamped: a
    // width of 100 becomes 80 with dx 10, but -20 with dx 60.
    return Rect(rect.origin.x + dx, rect.origin.y + dy, rect.size.width - 2 * dx,
                rect.size.height - 2 * dy);
}

Rect rectIntersection(const Rect& a, const Rect& b) {
    // Separate rectangles must leave here, since the subtraction below would give them a negative
    // size. Spans 0 to 10 and 6 to 20 give 6 to 10, a width of 4.
    if (!a.intersectsRect(b)) {
        return Rect::zero();
    }
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}
