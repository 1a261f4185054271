/*
 * Holds the GLSL sources of the default programs and hands out linked programs by name. The first
 * lookup builds the defaults, and each one that links replaces the entry of its name. The
 * attribute and uniform names in the sources must match those in RenderConstants.h, because
 * ShaderProgram binds the slots and finds its uniforms by them.
 */
#include "engine/render/ShaderCache.h"

#include "engine/base/NeverDestroyed.h"
#include "engine/render/RenderConstants.h"

namespace engine {

namespace {

// u_pointSize starts at 0 after linking and is not set by ShaderProgram, so code that draws points
// has to upload it.
constexpr const char* kPositionUColorVertex = R"(
attribute vec4 a_position;
uniform mat4 u_MVPMatrix;
uniform float u_pointSize;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
}
)";

constexpr const char* kPositionUColorFragment = R"(
precision mediump float;
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

// QuadRenderer supplies only x and y for a_position; GL fills in z = 0 and w = 1, which the matrix
// product relies on.
constexpr const char* kPositionTextureColorVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kPositionTextureColorFragment = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

}  // namespace

ShaderCache& ShaderCache::shared() {
    static NeverDestroyed<ShaderCache> cache;
    return *cache;
}

ShaderProgram* ShaderCache::getProgram(std::string_view name) {
    if (!defaultsLoaded_) {
        reloadDefaultShaders();
    }
    // The map's transparent std::less<> lets the view be looked up without building a string.
    auto found = programs_.find(name);
    return found == programs_.end() ? nullptr : found->second.get();
}

void ShaderCache::addProgram(ShaderProgram* program, std::string_view name) {
    // A program that failed to build leaves the existing entry of that name in place.
    if (!program) {
        return;
    }
    program->markPersistent();
    programs_[std::string(name)].reset(program);
}

// The && stops at the first failure and leaves the flag false, so the next getProgram starts again
// with the first program.
void ShaderCache::reloadDefaultShaders() {
    // Without a context nothing links; the next use tries again.
    defaultsLoaded_ =
        loadDefaultShader(kShaderPositionUColor, kPositionUColorVertex, kPositionUColorFragment) &&
        loadDefaultShader(kShaderPositionTextureColor, kPositionTextureColorVertex,
                          kPositionTextureColorFragment);
}

bool ShaderCache::loadDefaultShader(const char* name, const char* vertex, const char* fragment) {
    ShaderProgram* program = ShaderProgram::create(vertex, fragment);
    addProgram(program, name);
    return program != nullptr;
}

}  // namespace engine
