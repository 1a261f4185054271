/*
 * Gathers sprites as loose triangles in one vertex list and hands the whole list to GL when
 * flushed. Everything added between two flushes shares one texture, one blend function and one
 * matrix. The matrix is read during flush, so the modelview the vertices were meant for must still
 * be current then. The list ends up empty whether or not anything could be drawn.
 */
#include "engine/render/QuadRenderer.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/base/NeverDestroyed.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderConstants.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// An offset into the bound array buffer, in the pointer GL takes it as.
const void* bufferOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

}  // namespace

QuadRenderer& QuadRenderer::shared() {
    static NeverDestroyed<QuadRenderer> renderer;
    return *renderer;
}

// Without an index buffer the two corners on the diagonal are stored twice: ten quads make 60
// vertices.
void QuadRenderer::addQuad(const SpriteQuad& quad) {
    // Two triangles sharing the diagonal from bottom-right to top-left.
    vertices_.insert(vertices_.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft,
                                       quad.topLeft, quad.bottomRight, quad.topRight});
}

void QuadRenderer::addTriangle(const SpriteVertex& a, const SpriteVertex& b,
                               const SpriteVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
}

void QuadRenderer::flush(const Texture* texture, const BlendFunc& blend) {
    if (vertices_.empty()) {
        return;
    }
    ShaderProgram* program = ShaderCache::shared().getProgram(kShaderPositionTextureColor);
    // The vertices are dropped, as they would otherwise be drawn by the next flush with its
    // texture.
    if (!program || !texture) {
        vertices_.clear();
        return;
    }
    GlState& gl = GlState::shared();
    program->use();
    program->setUniformsForBuiltins();
    gl.bindTexture2D(texture->getName());
    gl.blendFunc(blend);
    gl.enableVertexAttribs(kVertexAttribFlagPositionColorTexCoords);
    // Must come before the attribute pointers, because each of them refers to the array buffer
    // bound when it is set.
    buffer_.upload(vertices_.data(), vertices_.size() * sizeof(SpriteVertex));
    constexpr GLsizei stride = sizeof(SpriteVertex);
    glVertexAttribPointer(kVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(offsetof(SpriteVertex, x)));
    glVertexAttribPointer(kVertexAttribTexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(offsetof(SpriteVertex, u)));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(kVertexAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          bufferOffset(offsetof(SpriteVertex, r)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    RenderState::shared().addDrawCalls(1);
    vertices_.clear();
}

}  // namespace engine
