// The desktop host's pictures, drawn with cairo: shapes with anti-aliased fills and strokes,
// text, and the four drawables the congratulations overlay shows. Each picture is handed back as
// the reply of its request (premultiplied RGBA, rows from the top), as a device host does. A build
// without cairo (the library alone) has DesktopBitmapPainterWithoutCairo.cpp instead, which draws
// nothing.
#pragma once

#include <string_view>

#include "engine/base/Color4F.h"

class DesktopBitmapPainter {
public:
    DesktopBitmapPainter() = delete;

    // False in a build without cairo.
    static bool isAvailable();

    // Text of the font size in a width x height box, aligned -1 left, 0 centre, 1 right.
    static void text(std::string_view text, std::string_view fontName, int fontSize, int alignment,
                     int width, int height, const engine::Color4F& fill,
                     const engine::Color4F& stroke);
    static void roundedRect(float radiusX, float radiusY, int width, int height,
                            const engine::Color4F& fill, const engine::Color4F& stroke,
                            float strokeWidth, bool shaded);
    static void circle(float radius, int width, int height, const engine::Color4F& fill,
                       const engine::Color4F& stroke, float strokeWidth);
    static void circleGradient(float radius, int width, int height, const engine::Color4F& inner,
                               const engine::Color4F& outer, float strokeWidth);
    static void cross(float inset, int width, int height, const engine::Color4F& colour,
                      float strokeWidth);
    static void star(int width, int height, const engine::Color4F& colour);
    static void line(int width, int height, float startX, float startY, float endX, float endY,
                     float strokeWidth, const engine::Color4F& colour, bool dashed);
    // False for a name the host has no drawable of.
    static bool drawable(std::string_view name, float density);
    // Gives back the font caches cairo and fontconfig keep for the process.
    static void releaseCaches();
};
