// How a text is rasterised: the font, its size, the box and the alignment in it, the fill colour
// and the optional shadow and stroke. Sizes are in points.
#pragma once

#include <string>

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/TextAlignment.h"

namespace engine {

struct FontShadow {
    bool enabled = false;
    // Points right and up.
    Size offset;
    float blur = 0;
    float opacity = 0;
};

struct FontStroke {
    bool enabled = false;
    Color3B color = Color3B::white();
    float size = 0;
};

struct FontSpec {
    // An asset name ("fonts/Arial Narrow.ttf") or a path.
    std::string fontName;
    int fontSize = 12;
    TextAlignment alignment = TextAlignment::Center;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    // A width of 0 sets each line on its own, a height of 0 fits the lines; otherwise lines wrap
    // at the width and everything outside the box is cut off.
    Size dimensions;
    Color3B fillColor = Color3B::white();
    FontShadow shadow;
    FontStroke stroke;
};

}  // namespace engine
