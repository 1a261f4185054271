// FreeType, the font faces opened so far, by file, and the glyphs loaded so far, for the text
// rasteriser: the clue strips draw the same few digits hundreds of times.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <map>
#include <string>
#include <tuple>

#include "engine/base/NeverDestroyed.h"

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

    // The radius of a glyph drawn filled rather than stroked.
    static constexpr FT_Fixed kFilled = -1;

    // At the face's current size: the advance of a glyph (26.6), and its coverage bitmap,
    // bordered by a stroke of the radius (26.6 pixels) or filled. The bitmap is null when the
    // glyph cannot be drawn, and stays valid until the next call.
    FT_Pos getAdvance(FT_Face face, FT_UInt index);
    const FT_BitmapGlyphRec* getBitmap(FT_Face face, FT_UInt index, FT_Fixed strokeRadius);

private:
    // A glyph of a face at one size, filled or stroked.
    struct GlyphKey {
        FT_Face face;
        FT_UShort xPpem;
        FT_UShort yPpem;
        FT_UInt index;
        FT_Fixed strokeRadius;
        bool operator<(const GlyphKey& other) const {
            return std::tie(face, xPpem, yPpem, index, strokeRadius) <
                   std::tie(other.face, other.xPpem, other.yPpem, other.index, other.strokeRadius);
        }
    };

    friend class NeverDestroyed<FontLibrary>;
    FontLibrary();
    FT_Face openFace(const std::string& fontName);
    static GlyphKey keyOf(FT_Face face, FT_UInt index, FT_Fixed strokeRadius);
    FT_Glyph renderBitmap(FT_Face face, FT_UInt index, FT_Fixed strokeRadius) const;
    void forgetGlyphs();

    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
    // The bytes each face reads from, kept as long as the face.
    std::map<std::string, std::string> fontData_;
    std::map<GlyphKey, FT_Pos> advances_;
    // Bitmap glyphs, owned; null for glyphs that cannot be drawn.
    std::map<GlyphKey, FT_Glyph> bitmaps_;
};

}  // namespace engine
