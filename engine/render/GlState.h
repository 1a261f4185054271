// The one cache of OpenGL state: the program in use, the bound texture, the blend function, the
// enabled vertex attributes and the line width. Every GL state change of the engine and of the
// nodes that draw themselves goes through here, so redundant calls are skipped and the cache can
// be forgotten in one place when the context is recreated.
#pragma once

#include <GLES2/gl2.h>

#include <optional>

#include "engine/render/BlendFunc.h"

namespace engine {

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

    void blendFunc(GLenum src, GLenum dst);
    void blendFunc(const BlendFunc& blend) { blendFunc(blend.src, blend.dst); }
    // The blend function last set (the engine default when not known).
    BlendFunc getBlendFunc() const { return blend_.value_or(BlendFunc::premultiplied()); }

    // Enables exactly the attributes whose kVertexAttribFlag bits are set.
    void enableVertexAttribs(unsigned flags);

    // Capabilities and the scissor box are passed through as they are given.
    void enable(GLenum capability);
    void disable(GLenum capability);
    void scissor(GLint x, GLint y, GLsizei width, GLsizei height);
    void lineWidth(GLfloat width);

    // The engine's defaults: blending on with premultiplied alpha, no depth test, no scissor.
    void restoreDefaults();

private:
    GlState() = default;

    // Empty: not known, the next call reaches GL.
    unsigned generation_ = 0;
    std::optional<GLuint> program_;
    std::optional<GLuint> texture_;
    std::optional<BlendFunc> blend_;
    std::optional<unsigned> attribs_;
    std::optional<GLfloat> lineWidth_;
};

}  // namespace engine
