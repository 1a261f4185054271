// The render layer's fixed names: vertex attribute slots, shader programs and uniforms.
#pragma once

namespace engine {

// Attribute slots, bound by name before every program is linked.
constexpr unsigned kVertexAttribPosition = 0;
constexpr unsigned kVertexAttribColor = 1;
constexpr unsigned kVertexAttribTexCoords = 2;
constexpr unsigned kVertexAttribCount = 3;

// Flags for GlState::enableVertexAttribs.
constexpr unsigned kVertexAttribFlagNone = 0;
constexpr unsigned kVertexAttribFlagPosition = 1u << kVertexAttribPosition;
constexpr unsigned kVertexAttribFlagColor = 1u << kVertexAttribColor;
constexpr unsigned kVertexAttribFlagTexCoords = 1u << kVertexAttribTexCoords;
constexpr unsigned kVertexAttribFlagPositionColorTexCoords =
    kVertexAttribFlagPosition | kVertexAttribFlagColor | kVertexAttribFlagTexCoords;

constexpr const char* kAttributeNamePosition = "a_position";
constexpr const char* kAttributeNameColor = "a_color";
constexpr const char* kAttributeNameTexCoord = "a_texCoord";

// Programs of the shader cache.
constexpr const char* kShaderPositionUColor = "ShaderPosition_uColor";
constexpr const char* kShaderPositionTextureColor = "ShaderPositionTextureColor";

constexpr const char* kUniformMvpMatrix = "u_MVPMatrix";
constexpr const char* kUniformColor = "u_color";
constexpr const char* kUniformPointSize = "u_pointSize";
constexpr const char* kUniformSampler = "u_texture";

}  // namespace engine
