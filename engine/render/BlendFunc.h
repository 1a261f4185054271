// A source and destination blend factor pair, as glBlendFunc takes them.
#pragma once

#include <GLES2/gl2.h>

namespace engine {

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc& other) const {
        return src == other.src && dst == other.dst;
    }
    constexpr bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    // The engine's default: colours carry premultiplied alpha.
    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc straightAlpha() { return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}; }
    // The source colour times the inverse of what is already drawn.
    static constexpr BlendFunc inverseDestination() { return {GL_ONE_MINUS_DST_COLOR, GL_ZERO}; }
    // The default for a texture with or without premultiplied alpha.
    static constexpr BlendFunc forTexture(bool premultipliedAlpha) {
        return premultipliedAlpha ? premultiplied() : straightAlpha();
    }
};

}  // namespace engine
