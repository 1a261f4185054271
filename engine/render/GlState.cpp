/*
 * Remembers what was last sent to OpenGL and skips calls that would change nothing. For the
 * program, texture, array buffer, blend function, attributes and line width, an empty optional
 * means unknown and lets the next call through. The scissor works differently: the wanted box and
 * switch are stored, and applyScissor works out what GL gets from them and from the innermost
 * viewport copy. Starting or ending a copy therefore sends the scissor again and forgets the blend
 * function.
 */
#include "engine/render/GlState.h"

#include <algorithm>

#include "engine/base/NeverDestroyed.h"
#include "engine/render/RenderConstants.h"

namespace engine {

PixelBox PixelBox::intersection(const PixelBox& other) const {
    const GLint left = std::max(x, other.x);
    const GLint bottom = std::max(y, other.y);
    const GLint right = std::min(x + width, other.x + other.width);
    const GLint top = std::min(y + height, other.y + other.height);
    // Boxes that do not meet give a size of 0, not a negative one, which glScissor would reject.
    // For example {0, 0, 10, 10} and {6, 4, 10, 10} give {6, 4, 4, 6}.
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

GlState& GlState::shared() {
    static NeverDestroyed<GlState> state;
    return *state;
}

void GlState::invalidate() {
    program_.reset();
    texture_.reset();
    arrayBuffer_.reset();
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
    // GL may hand a deleted name out again. If the cache still held it, selecting the new object
    // of that name would be skipped; the texture and buffer deletions below follow the same rule.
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

void GlState::bindArrayBuffer(GLuint buffer) {
    if (arrayBuffer_ == buffer) {
        return;
    }
    arrayBuffer_ = buffer;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void GlState::deleteBuffer(GLuint buffer) {
    if (arrayBuffer_ == buffer) {
        arrayBuffer_.reset();
    }
    glDeleteBuffers(1, &buffer);
}

void GlState::blendFunc(GLenum src, GLenum dst) {
    const BlendFunc blend{src, dst};
    if (blend_ == blend) {
        return;
    }
    blend_ = blend;
    applyBlend(blend);
}

void GlState::applyBlend(const BlendFunc& blend) const {
    if (!copies_.empty()) {
        // Drawn over transparent texels, the colour comes out premultiplied; so must the alpha.
        glBlendFuncSeparate(blend.src, blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    }
    glBlendFunc(blend.src, blend.dst);
}

void GlState::enableVertexAttribs(unsigned flags) {
    for (unsigned slot = 0; slot < kVertexAttribCount; ++slot) {
        const unsigned bit = 1u << slot;
        const bool wanted = (flags & bit) != 0;
        // Going from bits 011 to 101 leaves slot 0 alone, disables slot 1 and enables slot 2.
        // While the old flags are unknown, each slot is set.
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
    if (capability == GL_SCISSOR_TEST) {
        setScissorTest(true);
        return;
    }
    glEnable(capability);
}

void GlState::disable(GLenum capability) {
    if (capability == GL_SCISSOR_TEST) {
        setScissorTest(false);
        return;
    }
    glDisable(capability);
}

void GlState::setScissorTest(bool enabled) {
    scissorEnabled_ = enabled;
    applyScissor();
}

void GlState::scissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    scissorBox_ = {x, y, width, height};
    applyScissor();
}

std::optional<PixelBox> GlState::getScissorBox() const {
    if (copies_.empty()) {
        return scissorEnabled_ ? std::optional<PixelBox>(scissorBox_) : std::nullopt;
    }
    const PixelBox& limit = copies_.back().limit;
    // A box of size 0 still clips everything away, unlike nullopt, which means no clipping. Inside
    // a copy the limit holds even with the test switched off.
    return scissorEnabled_ ? scissorBox_.intersection(limit) : limit;
}

void GlState::applyScissor() const {
    const std::optional<PixelBox> box = getScissorBox();
    if (!box) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const GLint originX = copies_.empty() ? 0 : copies_.back().originX;
    const GLint originY = copies_.empty() ? 0 : copies_.back().originY;
    // With the origin at (100, 50), a window box at (150, 60) lands at (50, 10) in the texture.
    glScissor(box->x - originX, box->y - originY, box->width, box->height);
    glEnable(GL_SCISSOR_TEST);
}

void GlState::beginViewportCopy(const PixelBox& limit, GLint originX, GLint originY) {
    copies_.push_back(
        {copies_.empty() ? limit : limit.intersection(copies_.back().limit), originX, originY});
    // The same factors need a different GL call inside a copy than outside, so the cached pair
    // must not suppress the next blendFunc.
    blend_.reset();
    applyScissor();
}

void GlState::endViewportCopy() {
    if (!copies_.empty()) {
        copies_.pop_back();
    }
    blend_.reset();
    applyScissor();
}

void GlState::lineWidth(GLfloat width) {
    if (lineWidth_ == width) {
        return;
    }
    lineWidth_ = width;
    glLineWidth(width);
}

void GlState::restoreDefaults() {
    // Forgetting comes first so that the setters below reach GL, and the copies are dropped before
    // blendFunc so that it takes the plain form.
    invalidate();
    copies_.clear();
    scissorEnabled_ = false;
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

void GlState::viewport(const PixelBox& box) {
    glViewport(box.x, box.y, box.width, box.height);
}

void GlState::clear(const Color4F& color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
