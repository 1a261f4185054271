/*
 * Draws every shape through drawArrays(), which uploads the points and issues one GL call with a
 * shared program. That program, its colour location, the line colour and the vertex buffer live in
 * a single static state. Outlines and lines take the stored colour, filled polygons bring their
 * own. drawLines() first drops segments outside the visible rectangle, when that is known.
 */
#include "engine/render/DrawPrimitives.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderConstants.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/StreamBuffer.h"

namespace engine {

namespace {

// The vertex pointer is set up with two floats and no stride; a larger Point would shift each
// vertex after the first.
static_assert(sizeof(Point) == 2 * sizeof(float), "points are handed to GL as float pairs");

struct PrimitiveProgram {
    RefPtr<ShaderProgram> program;
    GLint colorLocation = -1;
    Color4F drawColor{1, 1, 1, 1};
    StreamBuffer vertices;
};

PrimitiveProgram& primitives() {
    static NeverDestroyed<PrimitiveProgram> state;
    return *state;
}

void drawArrays(GLenum mode, const Point* points, unsigned count, const Color4F& color) {
    initDrawPrimitives();
    PrimitiveProgram& state = primitives();
    // Nothing is drawn or counted here, which also covers drawLines() having kept no segment.
    if (!state.program || !points || count == 0) {
        return;
    }
    state.program->use();
    state.program->setUniformsForBuiltins();
    glUniform4f(state.colorLocation, color.r, color.g, color.b, color.a);
    GlState::shared().enableVertexAttribs(kVertexAttribFlagPosition);
    // Uploading comes first: with a buffer bound, the null pointer below means offset 0 in it.
    state.vertices.upload(points, count * sizeof(Point));
    glVertexAttribPointer(kVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    RenderState::shared().addDrawCalls(1);
}

// The segments that can show: a big board's borders are thousands of segments, and zoomed in or
// redrawn in part, few of them are seen.
std::vector<Point> visibleSegments(const Point* points, unsigned count, const Rect& visible) {
    std::vector<Point> kept;
    kept.reserve(count);
    // Comparing i + 1 leaves out an odd last point, so 5 points give two segments, and copes with
    // a count of 0, where count - 1 would wrap around.
    for (unsigned i = 0; i + 1 < count; i += 2) {
        const Point& a = points[i];
        const Point& b = points[i + 1];
        // The bounding box is a rough test: a diagonal passing a corner of the visible area may be
        // kept though it doesn't show.
        const Rect bounds(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x),
                          std::abs(a.y - b.y));
        if (bounds.intersectsRect(visible)) {
            kept.push_back(a);
            kept.push_back(b);
        }
    }
    return kept;
}

}  // namespace

void initDrawPrimitives() {
    PrimitiveProgram& state = primitives();
    ShaderProgram* program = ShaderCache::shared().getProgram(kShaderPositionUColor);
    if (program == state.program.get()) {
        return;
    }
    state.program.reset(program);
    // The location belongs to this program, so both change together; GL ignores a uniform set at
    // -1.
    state.colorLocation = program ? program->getUniformLocation(kUniformColor) : -1;
}

void reinitDrawPrimitives() {
    // Without the reset, getting the same program object again would return early and keep the old
    // location.
    primitives().program.reset();
    initDrawPrimitives();
}

void setDrawColor(const Color4F& color) {
    primitives().drawColor = color;
}

Color4F getDrawColor() {
    return primitives().drawColor;
}

void setLineWidth(float width) {
    GlState::shared().lineWidth(width);
}

void drawSolidPoly(const Point* points, unsigned count, const Color4F& color, bool strip) {
    // Four points give triangles 0-1-2 and 0-2-3 as a fan, but 0-1-2 and 1-2-3 as a strip.
    drawArrays(strip ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN, points, count, color);
}

void drawPoly(const Point* points, unsigned count, bool closed) {
    drawArrays(closed ? GL_LINE_LOOP : GL_LINE_STRIP, points, count, getDrawColor());
}

void drawLine(const Point& from, const Point& to) {
    const Point points[] = {from, to};
    drawLines(points, 2);
}

void drawLines(const Point* points, unsigned count) {
    // Segments are tested as if they had no width, so the rectangle grows by the line width and 1
    // more: width 3 gives 4.
    const float margin = GlState::shared().getLineWidth() + 1;
    const std::optional<Rect> visible = RenderState::shared().getVisibleRect(margin);
    if (!visible || !points) {
        drawArrays(GL_LINES, points, count, getDrawColor());
        return;
    }
    const std::vector<Point> kept = visibleSegments(points, count, *visible);
    drawArrays(GL_LINES, kept.data(), static_cast<unsigned>(kept.size()), getDrawColor());
}

}  // namespace engine
