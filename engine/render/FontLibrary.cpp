#include "engine/render/FontLibrary.h"

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"

namespace engine {

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        log(LogPriority::Error, "engine", "FreeType cannot start");
        library_ = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    for (auto& entry : faces_) {
        FT_Done_Face(entry.second);
    }
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

FT_Face FontLibrary::getFace(const std::string& fontName, unsigned pixelSize) {
    auto found = faces_.find(fontName);
    FT_Face face = found != faces_.end() ? found->second : openFace(fontName);
    if (!face || pixelSize == 0) {
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        log(LogPriority::Error, "engine", "font %s has no size %u", fontName.c_str(), pixelSize);
        return nullptr;
    }
    return face;
}

FT_Face FontLibrary::openFace(const std::string& fontName) {
    if (!library_) {
        return nullptr;
    }
    const std::string path = FileStore::getInstance().fullPathForFilename(fontName);
    FT_Face face = nullptr;
    if (path.empty() || FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
        log(LogPriority::Error, "engine", "cannot open font %s", fontName.c_str());
        return nullptr;
    }
    faces_[fontName] = face;
    return face;
}

}  // namespace engine
