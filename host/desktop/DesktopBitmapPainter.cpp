/*
 * Renders each requested picture on a new cairo image surface and hands its pixels to
 * nativeInitBitmapDC as RGBA bytes. The public drawing methods wrap their cairo calls in a
 * callback for paint, which owns the surface and context, runs the callback once and converts the
 * result before returning, so callbacks may capture arguments by reference. Colours, paths and
 * operators set by the helpers last for one picture only, since each has its own context. What
 * outlives a picture is the font caches, which releaseCaches gives back.
 */
#include "host/desktop/DesktopBitmapPainter.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generic/puzzle/BitmapDC.h"

using engine::Color4F;

namespace {

constexpr const char* kFontFamily = "Liberation Sans Narrow";
constexpr double kPi = 3.14159265358979323846;
// Bounds the memory of one picture: 4096 x 4096 pixels of 4 bytes are 64 MiB, held once by the
// surface and once by the reply.
constexpr int kMaxSide = 4096;

// The drawables, in points at density 1.
constexpr double kIconSide = 48;
constexpr double kTitleWidth = 150;
constexpr double kTitleHeight = 26;
constexpr double kArrowWidth = 12;
constexpr double kArrowHeight = 18;
constexpr const char* kTitleText = "Puzzle solved!";

// Components are passed with alpha not multiplied in; cairo premultiplies while drawing.
void setColour(cairo_t* cr, const Color4F& colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// Draws on a transparent surface of the size and replies with its pixels.
void paint(int width, int height, const std::function<void(cairo_t*)>& draw) {
    // A zero or negative side becomes 1, so the surface and the byte buffer are never empty. The
    // callbacks keep the caller's own size, so a larger picture is cropped at the limit, not
    // scaled.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo's pixels are premultiplied 0xAARRGGBB words; the reply is R, G, B, A bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row length in bytes, so source rows are stepped by its stride, while reply
    // rows are packed at width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t word = row[x];
            uint8_t* out = &bytes[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                                   static_cast<size_t>(x)) *
                                  4];
            // Shifting the word instead of copying bytes gives the same order on any endianness:
            // 0x80400000, a half-transparent red, becomes 40 00 00 80.
            out[0] = static_cast<uint8_t>(word >> 16);
            out[1] = static_cast<uint8_t>(word >> 8);
            out[2] = static_cast<uint8_t>(word);
            out[3] = static_cast<uint8_t>(word >> 24);
        }
    }
    // The data pointer belongs to the surface, which can go only now that the pixels are copied.
    // The vector in turn lives only until this function returns.
    cairo_surface_destroy(surface);
    nativeInitBitmapDC(width, height, bytes.data(), bytes.size());
}

void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double rx,
                     double ry) {
    // Capping at half a side keeps neighbouring corners from overlapping: 15 by 15 radii on a 40 x
    // 20 box become 15 by 10.
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Scaling turns the unit circle into an ellipse. A scale of 0 would put the context in an
        // error state, so a zero radius becomes a corner too small to see.
        cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
        cairo_arc(cr, 0, 0, 1, from, from + kPi / 2);
        // Restoring drops the scale but keeps the path, which is not part of the saved state, so a
        // later stroke has an even width.
        cairo_restore(cr);
    };
    // Clockwise from the top right, as y grows downwards; cairo_arc adds the straight side from
    // the previous corner's end.
    corner(width - rx, ry, -kPi / 2);
    corner(width - rx, height - ry, 0);
    corner(rx, height - ry, kPi / 2);
    corner(rx, ry, kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Expects the shape as the current path. The stroke is centred on the outline, so half its width
// covers the fill.
void fillAndStroke(cairo_t* cr, const Color4F& fill, const Color4F& stroke, double strokeWidth) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    if (strokeWidth > 0) {
        setColour(cr, stroke);
        cairo_set_line_width(cr, strokeWidth);
        cairo_stroke(cr);
    }
    // Without a stroke the preserved path would still be there and join the next shape.
    cairo_new_path(cr);
}

// The name decides only the weight, by a case-sensitive search for "Bold"; the family is fixed.
void fontOf(cairo_t* cr, std::string_view fontName, double size) {
    const bool bold = fontName.find("Bold") != std::string_view::npos;
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Adds the text's outline to the path and leaves filling to the caller. Centring uses the inked
// box, not the baseline: for height 26, ink height 16 and y_bearing -15 the baseline is at 20, so
// the ink runs from 5 to 21.
void centredText(cairo_t* cr, const std::string& text, double width, double height) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, (width - extents.width) / 2 - extents.x_bearing,
                  (height - extents.height) / 2 - extents.y_bearing);
    cairo_text_path(cr, text.c_str());
}

void chevron(cairo_t* cr, double width, double height, bool pointsLeft, double lineWidth) {
    // One line width of margin keeps the round caps and join inside the picture: 12 wide with a
    // 1.5 line pointing left has its tip at 1.5 and its back at 10.5.
    const double tip = pointsLeft ? lineWidth : width - lineWidth;
    const double back = pointsLeft ? width - lineWidth : lineWidth;
    cairo_move_to(cr, back, lineWidth);
    cairo_line_to(cr, tip, height / 2);
    cairo_line_to(cr, back, height - lineWidth);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A rosette with a tick: the solved icon, white so that the overlay's tint colours it.
void solvedIcon(cairo_t* cr, double side) {
    const double c = side / 2;
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    const int points = 12;
    cairo_new_path(cr);
    // Steps of 15 degrees alternate 12 tips and 12 notches; the last step, i = 24, falls on the
    // first point again.
    for (int i = 0; i <= 2 * points; ++i) {
        const double angle = kPi * i / points;
        const double radius = (i % 2 == 0 ? 0.5 : 0.43) * side;
        cairo_line_to(cr, c + radius * std::cos(angle), c + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    // The tick is cut out as transparent pixels, so it still shows when the white is tinted. The
    // operator stays set, so anything drawn after this would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, side * 0.30, side * 0.52);
    cairo_line_to(cr, side * 0.45, side * 0.67);
    cairo_line_to(cr, side * 0.72, side * 0.37);
    cairo_set_line_width(cr, side * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void DesktopBitmapPainter::text(std::string_view text, std::string_view fontName, int fontSize,
                                int alignment, int width, int height, const Color4F& fill,
                                const Color4F& stroke) {
    paint(width, height, [&](cairo_t* cr) {
        fontOf(cr, fontName, fontSize);
        const std::string line(text);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.c_str(), &extents);
        // Subtracting the bearing places the ink itself: with width 100, ink width 40 and
        // x_bearing 2, x is 28 centred, -2 left and 58 right.
        double x = (width - extents.width) / 2 - extents.x_bearing;
        if (alignment < 0) {
            x = -extents.x_bearing;
        } else if (alignment > 0) {
            x = width - extents.width - extents.x_bearing;
        }
        cairo_move_to(cr, x, (height - extents.height) / 2 - extents.y_bearing);
        cairo_text_path(cr, line.c_str());
        fillAndStroke(cr, fill, stroke, stroke.a > 0 ? 1 : 0);
    });
}

void DesktopBitmapPainter::roundedRect(float radiusX, float radiusY, int width, int height,
                                       const Color4F& fill, const Color4F& stroke,
                                       float strokeWidth, bool shaded) {
    paint(width, height, [&](cairo_t* cr) {
        // Moves the outline in by half the stroke so that its outer edge meets the border: a
        // stroke of 4 on a width of 100 runs from 2 to 98 and inks 0 to 4.
        const double inset = strokeWidth / 2;
        roundedRectPath(cr, inset, inset, width - strokeWidth, height - strokeWidth, radiusX,
                        radiusY);
        if (!shaded) {
            fillAndStroke(cr, fill, stroke, strokeWidth);
            return;
        }
        // The second style: the fill darkens towards the bottom.
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
        cairo_pattern_add_color_stop_rgba(gradient, 0, fill.r, fill.g, fill.b, fill.a);
        cairo_pattern_add_color_stop_rgba(gradient, 1, fill.r * 0.8, fill.g * 0.8, fill.b * 0.8,
                                          fill.a);
        cairo_set_source(cr, gradient);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so this one can be dropped while it
        // is still the source.
        cairo_pattern_destroy(gradient);
        // The transparent fill leaves the gradient as it is; the call is for the stroke and the
        // path reset.
        fillAndStroke(cr, Color4F(0, 0, 0, 0), stroke, strokeWidth);
    });
}

void DesktopBitmapPainter::circle(float radius, int width, int height, const Color4F& fill,
                                  const Color4F& stroke, float strokeWidth) {
    paint(width, height, [&](cairo_t* cr) {
        // The radius is measured to the stroke's outer edge: 20 with a stroke of 4 draws the path
        // at 18. The floor covers strokes wider than the diameter.
        cairo_arc(cr, width / 2.0, height / 2.0, std::max(0.0, radius - strokeWidth / 2.0), 0,
                  2 * kPi);
        fillAndStroke(cr, fill, stroke, strokeWidth);
    });
}

void DesktopBitmapPainter::circleGradient(float radius, int width, int height, const Color4F& inner,
                                          const Color4F& outer, float strokeWidth) {
    paint(width, height, [&](cairo_t* cr) {
        const double cx = width / 2.0, cy = height / 2.0;
        cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
        cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
        cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
        // Unlike in circle, the path lies at the full radius, so the rim reaches half a stroke
        // beyond it.
        cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
        cairo_set_source(cr, gradient);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gradient);
        fillAndStroke(cr, Color4F(0, 0, 0, 0), outer, strokeWidth);
    });
}

void DesktopBitmapPainter::cross(float inset, int width, int height, const Color4F& colour,
                                 float strokeWidth) {
    paint(width, height, [&](cairo_t* cr) {
        setColour(cr, colour);
        cairo_set_line_width(cr, strokeWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, inset, inset);
        cairo_line_to(cr, width - inset, height - inset);
        cairo_move_to(cr, width - inset, inset);
        cairo_line_to(cr, inset, height - inset);
        // Both diagonals go in one stroke, so a translucent colour is not laid twice where they
        // cross.
        cairo_stroke(cr);
    });
}

void DesktopBitmapPainter::star(int width, int height, const Color4F& colour) {
    paint(width, height, [&](cairo_t* cr) {
        const double cx = width / 2.0, cy = height / 2.0;
        const double outer = std::min(width, height) / 2.0;
        // Ten corners 36 degrees apart, starting at the top, alternate outer and inner radius: a
        // 100 x 60 picture uses 30 and 12.
        for (int i = 0; i < 10; ++i) {
            const double angle = -kPi / 2 + kPi * i / 5;
            const double radius = i % 2 == 0 ? outer : outer * 0.4;
            cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        }
        cairo_close_path(cr);
        setColour(cr, colour);
        cairo_fill(cr);
    });
}

void DesktopBitmapPainter::line(int width, int height, float startX, float startY, float endX,
                                float endY, float strokeWidth, const Color4F& colour, bool dashed) {
    paint(width, height, [&](cairo_t* cr) {
        setColour(cr, colour);
        cairo_set_line_width(cr, strokeWidth);
        if (dashed) {
            // One length serves for dashes and gaps alike: a stroke of 3 gives 6 on and 6 off, and
            // thin strokes get at least 1.
            const double dash = std::max(1.0f, 2 * strokeWidth);
            cairo_set_dash(cr, &dash, 1, 0);
        }
        cairo_move_to(cr, startX, startY);
        cairo_line_to(cr, endX, endY);
        cairo_stroke(cr);
    });
}

bool DesktopBitmapPainter::isAvailable() {
    return true;
}

// Sizes are scaled by density and cut to whole pixels: at 1.25 the title is 187 x 32. An unknown
// name returns false without sending a picture.
bool DesktopBitmapPainter::drawable(std::string_view name, float density) {
    const double scale = density;
    if (name == "icon_puzzlesolved") {
        const int side = static_cast<int>(kIconSide * scale);
        paint(side, side, [&](cairo_t* cr) { solvedIcon(cr, side); });
        return true;
    }
    if (name == "title_puzzlesolved") {
        const int width = static_cast<int>(kTitleWidth * scale);
        const int height = static_cast<int>(kTitleHeight * scale);
        paint(width, height, [&](cairo_t* cr) {
            fontOf(cr, "Bold", height * 0.8);
            centredText(cr, kTitleText, width, height);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        });
        return true;
    }
    if (name == "barbutton_prev" || name == "barbutton_next") {
        const int width = static_cast<int>(kArrowWidth * scale);
        const int height = static_cast<int>(kArrowHeight * scale);
        paint(width, height, [&](cairo_t* cr) {
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            chevron(cr, width, height, name == "barbutton_prev", 1.5 * scale);
        });
        return true;
    }
    return false;
}

void DesktopBitmapPainter::releaseCaches() {
    // Cairo's reset comes first because its cached fonts hold fontconfig objects. It requires that
    // no cairo object is alive, which holds between pictures, as paint destroys its own.
    cairo_debug_reset_static_data();
    FcFini();
}
