// Immediate-mode drawing in the current node's coordinates with the "ShaderPosition_uColor"
// program: filled polygons (fan or strip), polygon outlines and line segments. Each call is one
// draw, counted in the render state.
#pragma once

#include "engine/base/Color4F.h"
#include "engine/base/Point.h"

namespace engine {

// Looks the primitive program and its colour uniform up; cheap when nothing changed.
void initDrawPrimitives();
// Forgets the program looked up (its context is gone); the next draw looks it up again.
void reinitDrawPrimitives();

// The colour of outlines and lines.
void setDrawColor(const Color4F& color);
Color4F getDrawColor();
void setLineWidth(float width);

// A filled polygon: a triangle fan, or a triangle strip when strip is set.
void drawSolidPoly(const Point* points, unsigned count, const Color4F& color, bool strip = false);
// An outline through the points; closed joins the last point back to the first.
void drawPoly(const Point* points, unsigned count, bool closed);
void drawLine(const Point& from, const Point& to);
// Separate segments between points 0 and 1, 2 and 3, ...
void drawLines(const Point* points, unsigned count);

}  // namespace engine
