// The programs of the engine by name: "ShaderPosition_uColor" for the drawing primitives and
// "ShaderPositionTextureColor" for sprites. After a context loss reloadDefaultShaders links
// them again as new program objects, so a caller that cached a program notices the change.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class ShaderCache {
public:
    static ShaderCache& shared();

    // Null when no program has the name. The default programs are linked on first use.
    ShaderProgram* getProgram(std::string_view name);
    // The cache keeps the program for the rest of the process.
    void addProgram(ShaderProgram* program, std::string_view name);
    // Links the default programs (again, after a context loss) as new objects.
    void reloadDefaultShaders();

private:
    friend class NeverDestroyed<ShaderCache>;
    ShaderCache() = default;
    bool loadDefaultShader(const char* name, const char* vertex, const char* fragment);

    std::map<std::string, RefPtr<ShaderProgram>, std::less<>> programs_;
    bool defaultsLoaded_ = false;
};

}  // namespace engine
