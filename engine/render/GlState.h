// The one cache of OpenGL state: the program in use, the bound texture and array buffer, the
// blend function, the enabled vertex attributes, the line width and the scissor test. Every GL
// state change of the engine and of the nodes that draw themselves goes through here, so redundant
// calls are skipped and the cache can be forgotten in one place when the context is recreated.
#pragma once

#include <GLES2/gl2.h>

#include <optional>
#include <vector>

#include "engine/base/Color4F.h"
#include "engine/base/NeverDestroyed.h"
#include "engine/render/BlendFunc.h"

namespace engine {

// A rectangle of window pixels, as glScissor takes it.
struct PixelBox {
    GLint x = 0, y = 0;
    GLsizei width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelBox intersection(const PixelBox& other) const;
    bool operator==(const PixelBox& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    bool operator!=(const PixelBox& other) const { return !(*this == other); }
};

class GlState {
public:
    static GlState& shared();

    // Forgets everything cached: the next call of each kind reaches GL.
    void invalidate();
    // The context the cached state and every GL object belonged to is gone. Objects of an
    // earlier generation must not delete their names: in a new context they mean nothing, or
    // something else.
    void contextLost();
    unsigned getContextGeneration() const { return generation_; }

    void useProgram(GLuint program);
    void deleteProgram(GLuint program);
    void bindTexture2D(GLuint texture);
    void deleteTexture(GLuint texture);
    void bindArrayBuffer(GLuint buffer);
    void deleteBuffer(GLuint buffer);

    void blendFunc(GLenum src, GLenum dst);
    void blendFunc(const BlendFunc& blend) { blendFunc(blend.src, blend.dst); }
    // The blend function last set (the engine default when not known).
    BlendFunc getBlendFunc() const { return blend_.value_or(BlendFunc::premultiplied()); }

    // Enables exactly the attributes whose kVertexAttribFlag bits are set.
    void enableVertexAttribs(unsigned flags);

    // Capabilities are passed through as they are given, but for the scissor test, which is
    // tracked with its box.
    void enable(GLenum capability);
    void disable(GLenum capability);
    void setScissorTest(bool enabled);
    void scissor(GLint x, GLint y, GLsizei width, GLsizei height);
    // The scissor box in force, in window pixels; empty while nothing is clipped.
    std::optional<PixelBox> getScissorBox() const;
    // While a copy of the viewport is drawn into a texture: every scissor box is cut to `limit`
    // (clipping stays on to it) and moved from the window onto the texture, whose origin is the
    // viewport's, and blending keeps an alpha the texture can be drawn with, premultiplied.
    // Copies nest: each ends the innermost.
    void beginViewportCopy(const PixelBox& limit, GLint originX, GLint originY);
    void endViewportCopy();
    void lineWidth(GLfloat width);
    GLfloat getLineWidth() const { return lineWidth_.value_or(1); }

    // The engine's defaults: blending on with premultiplied alpha, no depth test, no scissor.
    // Ends a viewport copy.
    void restoreDefaults();
    // The area GL draws into, in window pixels.
    void viewport(const PixelBox& box);
    // Fills the whole colour buffer.
    void clear(const Color4F& color);

private:
    friend class NeverDestroyed<GlState>;
    GlState() = default;
    void applyBlend(const BlendFunc& blend) const;
    void applyScissor() const;

    // Empty: not known, the next call reaches GL.
    unsigned generation_ = 0;
    std::optional<GLuint> program_;
    std::optional<GLuint> texture_;
    std::optional<GLuint> arrayBuffer_;
    std::optional<BlendFunc> blend_;
    std::optional<unsigned> attribs_;
    std::optional<GLfloat> lineWidth_;
    bool scissorEnabled_ = false;
    PixelBox scissorBox_;
    // Viewport copies in progress, the innermost last; each limit lies within the one before.
    struct ViewportCopy {
        PixelBox limit;
        GLint originX = 0;
        GLint originY = 0;
    };
    std::vector<ViewportCopy> copies_;
};

}  // namespace engine
