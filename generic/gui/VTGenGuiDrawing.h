// Immediate-mode drawing for the board's nodes, in the current node's coordinates and within the
// frame being drawn: filled dots (octagons, diamonds) at points, dotted lines and circles of such
// dots, filled circles and strips, coloured line segments; and the rectangle helpers of the board's
// layout. A thin layer over the engine's filled-polygon and line primitives.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Color4F.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"

// The eight corners of a dot of diameter size around the centre, rounded inward to whole units.
std::array<engine::Point, 8> getOctagonVertices(const engine::Point& centre, float size);
// The middles of count equal parts of the segment from one point to the other.
std::vector<engine::Point> getDottedLineCentres(const engine::Point& from, const engine::Point& to,
                                                int count);

// One filled octagon of diameter size (diamond of diagonal size) per point, each its own draw.
void drawOctoPoints(const engine::Point* points, unsigned count, float size,
                    const engine::Color4F& color);
void drawDiamondPoints(const engine::Point* points, unsigned count, float size,
                       const engine::Color4F& color);
// count octagon dots along the segment, or evenly around the circle from startAngle (radians).
void drawDottedLine(const engine::Point& from, const engine::Point& to, int count, float dotSize,
                    const engine::Color4F& color);
void drawDottedCircle(const engine::Point& centre, float radius, float startAngle, int count,
                      float dotSize, const engine::Color4F& color);
// A filled polygon of segments sides on the circle.
void drawSolidCircle(const engine::Point& centre, float radius, int segments,
                     const engine::Color4F& color);
// The points as one filled triangle strip.
void drawStripPoly(const engine::Point* points, unsigned count, const engine::Color4F& color);
// Segments between points 0 and 1, 2 and 3, ... in one draw; an odd last point draws nothing.
void drawLines(const engine::Point* points, unsigned count, const engine::Color4F& color);

// The rectangle rebuilt from its minimum and maximum corners (a negative size stays negative).
engine::Rect rectStandardize(const engine::Rect& rect);
// Shrunk by dx on the left and right and dy at the bottom and top; a negative inset grows it.
engine::Rect rectInset(const engine::Rect& rect, float dx, float dy);
// The common part of two overlapping or touching rectangles, else the zero rectangle.
engine::Rect rectIntersection(const engine::Rect& a, const engine::Rect& b);
