// A GL array buffer that every draw fills anew with the vertices it draws. Client-side vertex
// arrays are not part of WebGL, and drivers favour buffers; the data is handed over as a stream
// (GL_STREAM_DRAW), replaced whole each time, so the driver may give the buffer fresh storage
// rather than wait for the draw before.
#pragma once

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Binds the buffer as the array buffer with the bytes as its contents: attribute pointers
    // set next are offsets into them.
    void upload(const void* data, size_t bytes);

private:
    GLuint name_ = 0;
    unsigned generation_ = 0;
};

}  // namespace engine
