/*
 * Opens fonts from asset data through FreeType and turns their glyphs into advances and coverage
 * bitmaps, keeping the results in maps. getFace comes first: it opens the font if needed and sets
 * the pixel size on the face. getAdvance and getBitmap then work at whatever size the face has at
 * that moment, looking up a key of face, size, glyph and stroke radius before they load a glyph.
 */
#include "engine/render/FontLibrary.h"

#include FT_STROKER_H

#include "engine/base/NeverDestroyed.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Every size the board zooms to has its own glyphs; past this many the cache starts again.
constexpr size_t kMaxCachedGlyphs = 4096;

}  // namespace

FontLibrary& FontLibrary::shared() {
    static NeverDestroyed<FontLibrary> library;
    return *library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        log(LogPriority::Error, "engine", "FreeType cannot start");
        library_ = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // Glyphs go before the faces, and the faces before the library that made them. The font bytes
    // are a member, so they outlive this body and the faces can still read them.
    forgetGlyphs();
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
    // One face serves all sizes of a font, so this also resizes the face that earlier callers
    // hold.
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
    std::optional<std::string> data = FileStore::getInstance().getAssetData(fontName);
    FT_Face face = nullptr;
    if (data) {
        // FreeType reads these bytes without copying them, so the face is opened on the string
        // inside the map, whose address stays put, and not on the local one.
        const std::string& kept = fontData_[fontName] = std::move(*data);
        if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(kept.data()),
                               static_cast<FT_Long>(kept.size()), 0, &face) != 0) {
            fontData_.erase(fontName);
            face = nullptr;
        }
    }
    if (!face) {
        log(LogPriority::Error, "engine", "cannot open font %s", fontName.c_str());
        return nullptr;
    }
    faces_[fontName] = face;
    return face;
}

FontLibrary::GlyphKey FontLibrary::keyOf(FT_Face face, FT_UInt index, FT_Fixed strokeRadius) {
    return {face, face->size->metrics.x_ppem, face->size->metrics.y_ppem, index, strokeRadius};
}

FT_Pos FontLibrary::getAdvance(FT_Face face, FT_UInt index) {
    const GlyphKey key = keyOf(face, index, kFilled);
    auto found = advances_.find(key);
    if (found != advances_.end()) {
        return found->second;
    }
    const FT_Pos advance =
        FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 ? face->glyph->advance.x : 0;
    // A glyph that fails to load is kept with advance 0, so it is not tried again until the cache
    // is emptied.
    advances_.emplace(key, advance);
    return advance;
}

const FT_BitmapGlyphRec* FontLibrary::getBitmap(FT_Face face, FT_UInt index,
                                                FT_Fixed strokeRadius) {
    const GlyphKey key = keyOf(face, index, strokeRadius);
    auto found = bitmaps_.find(key);
    if (found == bitmaps_.end()) {
        // Emptied before the new glyph goes in, so the pointer returned below is not among those
        // freed.
        if (bitmaps_.size() >= kMaxCachedGlyphs) {
            forgetGlyphs();
        }
        found = bitmaps_.emplace(key, renderBitmap(face, index, strokeRadius)).first;
    }
    return reinterpret_cast<const FT_BitmapGlyphRec*>(found->second);
}

FT_Glyph FontLibrary::renderBitmap(FT_Face face, FT_UInt index, FT_Fixed strokeRadius) const {
    FT_Glyph glyph = nullptr;
    // The stroker works on outlines, so bitmaps embedded in the font are refused.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return nullptr;
    }
    bool ready = true;
    // Without a stroker the glyph is drawn filled.
    FT_Stroker stroker = nullptr;
    if (strokeRadius != kFilled && FT_Stroker_New(library_, &stroker) == 0) {
        FT_Stroker_Set(stroker, strokeRadius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The final 1 makes FreeType replace the old glyph with the result and free it, so a
        // single FT_Done_Glyph is enough if a step fails. A radius of 64 is one pixel.
        ready = FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0;
        FT_Stroker_Done(stroker);
    }
    if (!ready || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return nullptr;
    }
    return glyph;
}

void FontLibrary::forgetGlyphs() {
    for (auto& entry : bitmaps_) {
        if (entry.second) {
            FT_Done_Glyph(entry.second);
        }
    }
    bitmaps_.clear();
    advances_.clear();
}

}  // namespace engine
