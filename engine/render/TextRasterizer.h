// Rasterises UTF-8 text with FreeType into a premultiplied Image: lines broken at '\n' and, in a
// box of fixed width, wrapped at spaces (or anywhere inside a word too long for a line), aligned
// in the box, with optional stroke and shadow under the fill.
#pragma once

#include <string_view>

#include "engine/render/FontSpec.h"
#include "engine/render/Image.h"

namespace engine {

class TextRasterizer {
public:
    TextRasterizer() = delete;

    // pixelsPerPoint scales the font and the box. Null (and logged) when the font cannot be used.
    static Image* rasterize(std::string_view text, const FontSpec& spec, float pixelsPerPoint);
};

}  // namespace engine
