/*
 * Draws a string with FreeType into a premultiplied RGBA image, with optional wrapping, stroke and
 * shadow. The text is first broken into lines of glyph positions, then the canvas size and line
 * positions are derived from them. Fill and stroke are drawn into separate 8-bit coverage planes
 * with the same placement, so they line up. The shadow is computed from those planes, and the
 * layers are painted back to front. Layout stays in FreeType's 26.6 units, 64 to the pixel, and is
 * rounded to pixels only for placing; canvas rows run top to bottom.
 */
#include "engine/render/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// Canvases larger than this on a side are cut down rather than allocated.
constexpr int kMaxCanvasSide = 8192;

// Adding 32, half a pixel, rounds to the nearest: 95 gives 1 and 96, which is 1.5 pixels, gives 2.
int fixedToPixels(FT_Pos value) {
    return static_cast<int>((value + 32) >> 6);
}

struct PlacedGlyph {
    FT_UInt index;
    FT_Pos x;  // 26.6, from the line start
    FT_Pos advance;
    bool space;
};

// pen is the sum of the advances, and so the x of the next glyph to be appended.
struct Line {
    std::vector<PlacedGlyph> glyphs;
    FT_Pos pen = 0;

    void append(FT_UInt index, FT_Pos advance, bool space) {
        glyphs.push_back({index, pen, advance, space});
        pen += advance;
    }
    // Without trailing spaces.
    FT_Pos visibleWidth() const {
        // Advances of 640, 640 and a trailing space of 320 give 1280, not 1600. A line that is
        // empty or holds only spaces has width 0.
        for (auto glyph = glyphs.rbegin(); glyph != glyphs.rend(); ++glyph) {
            if (!glyph->space) {
                return glyph->x + glyph->advance;
            }
        }
        return 0;
    }
    // Moves the glyphs from index on into a new line.
    Line splitAt(size_t index) {
        // Appending afresh makes the positions of the moved glyphs start at 0 again.
        Line rest;
        for (size_t i = index; i < glyphs.size(); ++i) {
            rest.append(glyphs[i].index, glyphs[i].advance, glyphs[i].space);
        }
        glyphs.resize(index);
        // The pen has to fall back to the end of what remains, or later appends would leave a gap.
        pen = glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
        return rest;
    }
};

// Breaks the text into lines; maxWidth 0 (26.6) wraps nothing.
std::vector<Line> layoutLines(FT_Face face, const std::u32string& text, FT_Pos maxWidth) {
    // There is at least one line from the start, so lines.back() is valid and empty text still
    // gets the height of one line.
    std::vector<Line> lines(1);
    long lastSpace = -1;
    for (char32_t code : text) {
        if (code == '\n') {
            lines.emplace_back();
            lastSpace = -1;
            continue;
        }
        if (code == '\r') {
            continue;
        }
        const bool space = code == ' ';
        // FreeType returns 0 for a character the font lacks, which is its missing-glyph symbol.
        const FT_UInt index = FT_Get_Char_Index(face, code);
        const FT_Pos advance = FontLibrary::shared().getAdvance(face, index);
        Line& line = lines.back();
        // Spaces may hang over the edge, since visibleWidth ignores them at the end of a line. The
        // first glyph of a line is placed even when it is too wide, so no line is broken before it
        // has content.
        if (maxWidth > 0 && !space && !line.glyphs.empty() && line.pen + advance > maxWidth) {
            // Breaks after the last space, or right here when the line has none. With a maxWidth
            // of 2560 and advances of 640, "ab cd" overflows at d (2560 + 640); lastSpace is 2, so
            // splitAt(3) moves c down and d joins it.
            Line rest = line.splitAt(lastSpace >= 0 ? static_cast<size_t>(lastSpace) + 1
                                                    : line.glyphs.size());
            // push_back may move the lines in memory, so the reference line must not be used after
            // this; the code below asks for lines.back() again.
            lines.push_back(std::move(rest));
            // What moved down came after the last space, so the new line holds none yet.
            lastSpace = -1;
        }
        if (space) {
            lastSpace = static_cast<long>(lines.back().glyphs.size());
        }
        lines.back().append(index, advance, space);
    }
    return lines;
}

// One 8-bit coverage plane of the canvas.
struct Coverage {
    int width;
    int height;
    std::vector<uint8_t> alpha;

    Coverage(int w, int h) : width(w), height(h), alpha(static_cast<size_t>(w) * h, 0) {}

    void blit(const FT_Bitmap& bitmap, int left, int top) {
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // Rows and columns outside the canvas are skipped one by one, so text larger than a
            // fixed box is cut off at its edges.
            const int y = top + static_cast<int>(row);
            if (y < 0 || y >= height) {
                continue;
            }
            // pitch is signed and can differ from the width, so the row is made signed before
            // multiplying.
            const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = left + static_cast<int>(column);
                if (x >= 0 && x < width) {
                    uint8_t& target = alpha[static_cast<size_t>(y) * width + x];
                    // Taking the larger value keeps neighbouring glyphs from erasing each other
                    // where their bitmaps overlap, and cannot exceed 255.
                    target = std::max(target, source[column]);
                }
            }
        }
    }
};

void drawGlyph(FT_Face face, FT_UInt index, FT_Fixed strokeRadius, int x, int baseline,
               Coverage& out) {
    // A glyph without a bitmap leaves a blank, as its advance is already in the layout.
    if (const FT_BitmapGlyphRec* bitmap =
            FontLibrary::shared().getBitmap(face, index, strokeRadius)) {
        // top counts upwards from the baseline while rows count downwards: baseline 20 and top 14
        // start the bitmap at row 6.
        out.blit(bitmap->bitmap, x + bitmap->left, baseline - bitmap->top);
    }
}

// Where the lines go on the canvas.
struct Placement {
    int width = 0;
    int height = 0;
    int padding = 0;
    int lineHeight = 0;
    int ascender = 0;
    // Top of the first line; it can be negative when the text is taller than a fixed box.
    int textTop = 0;
};

int lineLeft(const Placement& place, const Line& line, TextAlignment alignment) {
    // Measured without trailing spaces, so a space left at a wrap does not shift centred or
    // right-aligned lines.
    const int width = fixedToPixels(line.visibleWidth());
    switch (alignment) {
        case TextAlignment::Left:
            return place.padding;
        case TextAlignment::Right:
            return place.width - place.padding - width;
        case TextAlignment::Center:
            break;
    }
    return (place.width - width) / 2;
}

Placement placeLines(FT_Face face, const std::vector<Line>& lines, const FontSpec& spec,
                     float scale) {
    Placement place;
    if (spec.stroke.enabled) {
        place.padding += static_cast<int>(std::ceil(spec.stroke.size * scale));
    }
    if (spec.shadow.enabled) {
        // The longer offset axis plus the blur is reserved on all four sides. Offset (2, -3) with
        // blur 1 at scale 2 reaches 4 points and adds 8 pixels of padding.
        const float reach =
            std::max(std::fabs(spec.shadow.offset.width), std::fabs(spec.shadow.offset.height)) +
            spec.shadow.blur;
        place.padding += static_cast<int>(std::ceil(reach * scale));
    }
    place.lineHeight = fixedToPixels(face->size->metrics.height);
    place.ascender = fixedToPixels(face->size->metrics.ascender);
    FT_Pos widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.visibleWidth());
    }
    const int textHeight = place.lineHeight * static_cast<int>(lines.size());
    // A given box fixes the side whatever the text needs: 50 points at scale 2 make 100 pixels.
    // Without one, content of 100 with padding 8 makes 116. The lower bound of 1 keeps the canvas
    // from being empty.
    const auto side = [&](float box, int content) {
        const int size =
            box > 0 ? static_cast<int>(std::ceil(box * scale)) : content + 2 * place.padding;
        return std::clamp(size, 1, kMaxCanvasSide);
    };
    place.width = side(spec.dimensions.width, fixedToPixels(widest));
    place.height = side(spec.dimensions.height, textHeight);
    switch (spec.verticalAlignment) {
        case VerticalTextAlignment::Top:
            place.textTop = place.padding;
            break;
        case VerticalTextAlignment::Center:
            place.textTop = (place.height - textHeight) / 2;
            break;
        case VerticalTextAlignment::Bottom:
            place.textTop = place.height - place.padding - textHeight;
            break;
    }
    return place;
}

void drawLines(FT_Face face, const std::vector<Line>& lines, const Placement& place,
               TextAlignment alignment, FT_Fixed strokeRadius, Coverage& out) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // With textTop 8, lineHeight 20 and ascender 15, the second line's baseline is row 43.
        const int baseline =
            place.textTop + static_cast<int>(i) * place.lineHeight + place.ascender;
        const int left = lineLeft(place, lines[i], alignment);
        for (const PlacedGlyph& glyph : lines[i].glyphs) {
            if (!glyph.space) {
                // Each position is rounded from the exact 26.6 sum, so rounding errors do not add
                // up along the line.
                drawGlyph(face, glyph.index, strokeRadius, left + fixedToPixels(glyph.x), baseline,
                          out);
            }
        }
    }
}

// The union of fill and stroke, moved by the offset, box-blurred and faded.
Coverage makeShadow(const Coverage& fill, const Coverage* stroke, const FontShadow& shadow,
                    float scale) {
    const int dx = static_cast<int>(std::lround(shadow.offset.width * scale));
    // The sign flips because a positive offset height moves the shadow up, while rows count down.
    const int dy = -static_cast<int>(std::lround(shadow.offset.height * scale));
    const int radius = static_cast<int>(std::lround(shadow.blur * scale));
    const float opacity = std::clamp(shadow.opacity, 0.0f, 1.0f);
    Coverage out(fill.width, fill.height);
    for (int y = 0; y < fill.height; ++y) {
        for (int x = 0; x < fill.width; ++x) {
            int sum = 0;
            int count = 0;
            // Averages a square of 2 * radius + 1 pixels a side, so the work per pixel grows with
            // the square of the radius: 49 reads at radius 3.
            for (int by = -radius; by <= radius; ++by) {
                for (int bx = -radius; bx <= radius; ++bx) {
                    const int sx = x - dx + bx;
                    const int sy = y - dy + by;
                    // Counted before the bounds test, so positions outside the canvas enter the
                    // average as empty.
                    ++count;
                    if (sx < 0 || sy < 0 || sx >= fill.width || sy >= fill.height) {
                        continue;
                    }
                    const size_t at = static_cast<size_t>(sy) * fill.width + sx;
                    sum += std::max(fill.alpha[at], stroke ? stroke->alpha[at] : uint8_t{0});
                }
            }
            // At radius 1, three full pixels among nine give 765 / 9 = 85; an opacity of 0.5 makes
            // that 42.5, stored as 43.
            out.alpha[static_cast<size_t>(y) * fill.width + x] =
                static_cast<uint8_t>(std::lround(static_cast<float>(sum) / count * opacity));
        }
    }
    return out;
}

// Paints a colour through a coverage plane over premultiplied RGBA.
void composite(std::vector<uint8_t>& rgba, const Coverage& coverage, const Color3B& color) {
    for (size_t i = 0; i < coverage.alpha.size(); ++i) {
        const unsigned a = coverage.alpha[i];
        if (a == 0) {
            continue;
        }
        uint8_t* pixel = rgba.data() + i * 4;
        // The fourth entry is 255 so that the loop's formula also accumulates alpha.
        const uint8_t source[] = {color.r, color.g, color.b, 255};
        for (int c = 0; c < 4; ++c) {
            // Adding 127 rounds to the nearest. The largest case, 255 * 255 + 127, still divides
            // to 255, so the byte cannot overflow.
            pixel[c] = static_cast<uint8_t>((source[c] * a + pixel[c] * (255 - a) + 127) / 255);
        }
    }
}

}  // namespace

Image* TextRasterizer::rasterize(std::string_view text, const FontSpec& spec,
                                 float pixelsPerPoint) {
    const float scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
    const auto pixelSize = static_cast<unsigned>(std::lround(spec.fontSize * scale));
    FT_Face face = FontLibrary::shared().getFace(spec.fontName, pixelSize);
    if (!face) {
        return nullptr;
    }
    // Points to 26.6 pixels; a width of 0 gives 0, which layoutLines takes as no wrapping.
    const auto maxWidth = static_cast<FT_Pos>(spec.dimensions.width * scale * 64);
    const std::vector<Line> lines = layoutLines(face, decodeUtf8(text), maxWidth);
    const Placement place = placeLines(face, lines, spec, scale);

    Coverage fill(place.width, place.height);
    drawLines(face, lines, place, spec.alignment, FontLibrary::kFilled, fill);
    std::optional<Coverage> stroke;
    if (spec.stroke.enabled && spec.stroke.size > 0) {
        stroke.emplace(place.width, place.height);
        drawLines(face, lines, place, spec.alignment,
                  static_cast<FT_Fixed>(spec.stroke.size * scale * 64), *stroke);
    }

    std::vector<uint8_t> rgba(static_cast<size_t>(place.width) * place.height * 4, 0);
    // The shadow is painted first and the fill last, so the fill covers the part of the stroke
    // that runs inside the glyph outlines.
    if (spec.shadow.enabled) {
        composite(rgba, makeShadow(fill, stroke ? &*stroke : nullptr, spec.shadow, scale),
                  Color3B::black());
    }
    if (stroke) {
        composite(rgba, *stroke, spec.stroke.color);
    }
    composite(rgba, fill, spec.fillColor);
    return Image::createWithRawData(rgba.data(), place.width, place.height, true);
}

}  // namespace engine
