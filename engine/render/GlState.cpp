#include "engine/render/GlState.h"

#include "engine/render/RenderConstants.h"

namespace engine {

GlState& GlState::shared() {
    static GlState state;
    return state;
}

void GlState::invalidate() {
    program_.reset();
    texture_.reset();
    blend_.reset();
    attribs_.reset();
    lineWidth_.reset();
}

void GlState::contextLost() {
    ++generation_;
    invalidate();
}

void GlState::useProgram(GLuint program) {
    if (program_ == program) {
        return;
    }
    program_ = program;
    glUseProgram(program);
}

void GlState::deleteProgram(GLuint program) {
    if (program_ == program) {
        program_.reset();
    }
    glDeleteProgram(program);
}

void GlState::bindTexture2D(GLuint texture) {
    if (texture_ == texture) {
        return;
    }
    texture_ = texture;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlState::deleteTexture(GLuint texture) {
    if (texture_ == texture) {
        texture_.reset();
    }
    glDeleteTextures(1, &texture);
}

void GlState::blendFunc(GLenum src, GLenum dst) {
    const BlendFunc blend{src, dst};
    if (blend_ == blend) {
        return;
    }
    blend_ = blend;
    glBlendFunc(src, dst);
}

void GlState::enableVertexAttribs(unsigned flags) {
    for (unsigned slot = 0; slot < kVertexAttribCount; ++slot) {
        const unsigned bit = 1u << slot;
        const bool wanted = (flags & bit) != 0;
        if (attribs_ && wanted == ((*attribs_ & bit) != 0)) {
            continue;
        }
        if (wanted) {
            glEnableVertexAttribArray(slot);
        } else {
            glDisableVertexAttribArray(slot);
        }
    }
    attribs_ = flags;
}

void GlState::enable(GLenum capability) {
    glEnable(capability);
}

void GlState::disable(GLenum capability) {
    glDisable(capability);
}

void GlState::scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    glScissor(x, y, width, height);
}

void GlState::lineWidth(GLfloat width) {
    if (lineWidth_ == width) {
        return;
    }
    lineWidth_ = width;
    glLineWidth(width);
}

void GlState::restoreDefaults() {
    invalidate();
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    blendFunc(BlendFunc::premultiplied());
    useProgram(0);
    bindTexture2D(0);
    enableVertexAttribs(kVertexAttribFlagNone);
    lineWidth(1);
}

}  // namespace engine
