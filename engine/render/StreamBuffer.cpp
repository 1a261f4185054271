#include "engine/render/StreamBuffer.h"

#include "engine/render/GlState.h"

namespace engine {

StreamBuffer::~StreamBuffer() {
    if (name_ && generation_ == GlState::shared().getContextGeneration()) {
        GlState::shared().deleteBuffer(name_);
    }
}

void StreamBuffer::upload(const void* data, size_t bytes) {
    GlState& gl = GlState::shared();
    if (!name_ || generation_ != gl.getContextGeneration()) {
        // A name of an earlier context means nothing in this one.
        glGenBuffers(1, &name_);
        generation_ = gl.getContextGeneration();
    }
    gl.bindArrayBuffer(name_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace engine
