// A linked GLES 2 program with the engine's attribute slots bound and its built-in matrix
// uniform, which setUniformsForBuiltins brings up to date with the render state.
#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/base/RefObject.h"

namespace engine {

class ShaderProgram : public RefObject {
public:
    // Null (and the compiler's message logged) when a shader does not compile or link.
    static ShaderProgram* create(const std::string& vertexSource,
                                 const std::string& fragmentSource);
    ~ShaderProgram() override;

    bool init(const std::string& vertexSource, const std::string& fragmentSource);

    GLuint getProgram() const { return program_; }
    GLint getUniformLocation(const char* name) const;
    void use() const;
    // Uploads the modelview-projection matrix when it changed since this program last saw it.
    void setUniformsForBuiltins();

private:
    GLuint program_ = 0;
    unsigned generation_ = 0;
    GLint mvpLocation_ = -1;
    GLint samplerLocation_ = -1;
    unsigned long matrixVersion_ = 0;
};

}  // namespace engine
