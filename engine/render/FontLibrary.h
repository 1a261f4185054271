// FreeType and the font faces opened so far, by file, for the text rasteriser.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>

namespace engine {

class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of an asset name or path, sized to pixelSize; null (and logged) when the font
    // cannot be found or read.
    FT_Face getFace(const std::string& fontName, unsigned pixelSize);
    FT_Library getLibrary() const { return library_; }

private:
    FontLibrary();
    FT_Face openFace(const std::string& fontName);

    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

}  // namespace engine
