/*
 * Compiles and links a vertex and a fragment shader into one program and keeps its matrix uniform
 * current. Binding and deletion go through GlState, which also supplies the context generation
 * that tells whether the GL name still belongs to the present context. A draw calls use, then
 * setUniformsForBuiltins, which uploads only when the version in RenderState has moved on.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderConstants.h"
#include "engine/render/RenderState.h"

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zero byte is reserved, so an object without a log gives an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Starting from GL_FALSE makes a query that writes nothing count as a failed compile.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        log(LogPriority::Error, "engine", "shader does not compile: %s",
            infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram* ShaderProgram::create(const std::string& vertexSource,
                                     const std::string& fragmentSource) {
    return createObject<ShaderProgram>(vertexSource, fragmentSource);
}

ShaderProgram::~ShaderProgram() {
    // After a context loss the same number may name another program in the new context, so only a
    // name of the current generation is deleted.
    if (program_ && generation_ == GlState::shared().getContextGeneration()) {
        GlState::shared().deleteProgram(program_);
    }
}

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both shaders are compiled before this test, so errors in both get logged. A failed one is 0,
    // which glDeleteShader ignores.
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    generation_ = GlState::shared().getContextGeneration();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Attribute bindings take effect only at link time, so they have to come before glLinkProgram.
    glBindAttribLocation(program_, kVertexAttribPosition, kAttributeNamePosition);
    glBindAttribLocation(program_, kVertexAttribColor, kAttributeNameColor);
    glBindAttribLocation(program_, kVertexAttribTexCoords, kAttributeNameTexCoord);
    glLinkProgram(program_);
    // The shaders are still attached, so GL only marks them here and frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log(LogPriority::Error, "engine", "program does not link: %s",
            infoLog(program_, true).c_str());
        // program_ stays set, which leaves deleting the unlinked program to the destructor.
        return false;
    }
    mvpLocation_ = glGetUniformLocation(program_, kUniformMvpMatrix);
    samplerLocation_ = glGetUniformLocation(program_, kUniformSampler);
    if (samplerLocation_ >= 0) {
        // glUniform1i writes to the program in use, hence use first. The value is texture unit 0
        // and stays with the program, so draws need not set it again.
        use();
        glUniform1i(samplerLocation_, 0);
    }
    return true;
}

GLint ShaderProgram::getUniformLocation(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void ShaderProgram::use() const {
    GlState::shared().useProgram(program_);
}

// matrixVersion_ starts at 0 and RenderState counts from 1, so the first call uploads. A program
// without the matrix uniform has location -1 and is skipped.
void ShaderProgram::setUniformsForBuiltins() {
    const RenderState& state = RenderState::shared();
    if (mvpLocation_ < 0 || matrixVersion_ == state.getMatrixVersion()) {
        return;
    }
    matrixVersion_ = state.getMatrixVersion();
    use();
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, state.getModelviewProjection().data());
}

}  // namespace engine
