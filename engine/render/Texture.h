// A GL texture with its size in pixels and points, its sampling and whether its colours carry
// premultiplied alpha. It remembers what it was made from (a PNG file, a text, or nothing but its
// size), so the texture registry can rebuild it in a new context.
#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <string_view>

#include "engine/base/RefObject.h"
#include "engine/base/Size.h"
#include "engine/render/FontSpec.h"
#include "engine/render/Image.h"

namespace engine {

class Texture : public RefObject {
public:
    // Null (and logged) when the image is missing or larger than the driver allows.
    static Texture* createWithImage(Image* image);
    // A PNG asset by name (FileStore::getAssetData).
    static Texture* createWithPngAsset(const std::string& name);
    static Texture* createWithText(std::string_view text, const FontSpec& font);
    // Transparent pixels, for rendering into.
    static Texture* createEmpty(int pixelsWide, int pixelsHigh);
    // The driver's limit on either side, in pixels; 0 without a current context.
    static int getMaxTextureSize();
    ~Texture() override;

    bool init() { return true; }
    bool initWithImage(const Image* image);
    bool initWithPngAsset(const std::string& name);
    bool initWithText(std::string_view text, const FontSpec& font);
    bool initEmpty(int pixelsWide, int pixelsHigh);

    GLuint getName() const { return name_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    // In points: pixels over the content scale factor at creation.
    Size getContentSize() const { return contentSize_; }

    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    void setHasPremultipliedAlpha(bool premultiplied) { premultipliedAlpha_ = premultiplied; }
    // Linear (smooth) or nearest (crisp) sampling.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntiAliased() const { return antiAliased_; }

    // A texture rendered offscreen has GL's rows, bottom first; an image registered for it is a
    // top-down picture and is flipped when the texture is rebuilt.
    void setRowsBottomUp(bool bottomUp) { rowsBottomUp_ = bottomUp; }

    // Makes a new GL texture in the current context from the registered image, else from the
    // source it was made from; a texture with neither comes back transparent.
    void reload(const Image* registered);
    // Replaces a rectangle of pixels (RGBA8, rows from the first texture row on) with the
    // image's pixels there; false when the rectangle is not inside the texture.
    bool updatePixels(const Image& image, int x, int y, int width, int height);

private:
    enum class Source { None, PngAsset, Text };

    bool upload(const Image* image, bool flip);
    bool allocate(int pixelsWide, int pixelsHigh, const uint8_t* pixels);
    void applyFilter();
    bool reloadFromSource();

    GLuint name_ = 0;
    unsigned generation_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSize_;
    bool premultipliedAlpha_ = false;
    bool antiAliased_ = true;
    bool rowsBottomUp_ = false;
    Source source_ = Source::None;
    std::string sourceAsset_;
    std::string sourceText_;
    FontSpec sourceFont_;
};

}  // namespace engine
