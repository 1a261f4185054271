/*
 * Turns an image, a PNG asset, a text or a bare size into a GL texture and can make it again in a
 * new context. Pixels pass through upload, which notes the alpha kind, to allocate, which checks
 * the size, fills the GL storage and enrols the texture in TextureRegistry. PNG and text textures
 * record their source after a successful upload, and reload returns to it when no registered image
 * is given. The context generation kept beside the GL name tells whether that name still holds.
 */
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

Texture* Texture::createWithImage(Image* image) {
    Texture* texture = createObject<Texture>();
    return texture->initWithImage(image) ? texture : nullptr;
}

Texture* Texture::createWithPngAsset(const std::string& name) {
    Texture* texture = createObject<Texture>();
    return texture->initWithPngAsset(name) ? texture : nullptr;
}

Texture* Texture::createWithText(std::string_view text, const FontSpec& font) {
    Texture* texture = createObject<Texture>();
    return texture->initWithText(text, font) ? texture : nullptr;
}

Texture* Texture::createEmpty(int pixelsWide, int pixelsHigh) {
    Texture* texture = createObject<Texture>();
    return texture->initEmpty(pixelsWide, pixelsHigh) ? texture : nullptr;
}

int Texture::getMaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

Texture::~Texture() {
    TextureRegistry::shared().untrack(this);
    // GL names belong to a context. After a context change the same number may stand for another
    // texture, so a name from an older generation is dropped without a delete.
    if (name_ && generation_ == GlState::shared().getContextGeneration()) {
        GlState::shared().deleteTexture(name_);
    }
}

bool Texture::initWithImage(const Image* image) {
    if (!image) {
        log(LogPriority::Error, "engine", "texture from a missing image");
        return false;
    }
    // No source is recorded here, so a reload without a registered image leaves this texture
    // transparent.
    return upload(image, false);
}

bool Texture::initWithPngAsset(const std::string& name) {
    const std::optional<std::string> bytes = FileStore::getInstance().getAssetData(name);
    if (!bytes) {
        log(LogPriority::Error, "engine", "image %s not found", name.c_str());
        return false;
    }
    RefPtr<Image> image(Image::createWithPngData(*bytes));
    if (!image || !upload(image.get(), false)) {
        return false;
    }
    source_ = Source::PngAsset;
    sourceAsset_ = name;
    return true;
}

bool Texture::initWithText(std::string_view text, const FontSpec& font) {
    // The text is drawn at the current content scale, so a reload after a change of scale can give
    // another pixel size.
    RefPtr<Image> image(
        TextRasterizer::rasterize(text, font, RenderState::shared().getContentScaleFactor()));
    if (!image || !upload(image.get(), false)) {
        return false;
    }
    source_ = Source::Text;
    sourceText_ = std::string(text);
    sourceFont_ = font;
    return true;
}

bool Texture::initEmpty(int pixelsWide, int pixelsHigh) {
    premultipliedAlpha_ = true;
    return allocate(pixelsWide, pixelsHigh, nullptr);
}

bool Texture::upload(const Image* image, bool flip) {
    premultipliedAlpha_ = image->hasPremultipliedAlpha();
    if (!flip) {
        return allocate(image->getWidth(), image->getHeight(), image->getData().data());
    }
    // The flip works on a copy because a registered image is used again at the next reload and has
    // to stay top-down.
    RefPtr<Image> flipped = RefPtr<Image>::adopt(static_cast<Image*>(image->copy()));
    flipped->flipVertically();
    return allocate(image->getWidth(), image->getHeight(), flipped->getData().data());
}

bool Texture::allocate(int pixelsWide, int pixelsHigh, const uint8_t* pixels) {
    // Without a current context the limit is 0, so every size is refused.
    const int limit = getMaxTextureSize();
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > limit || pixelsHigh > limit) {
        log(LogPriority::Error, "engine", "texture of %d x %d pixels is not possible (limit %d)",
            pixelsWide, pixelsHigh, limit);
        return false;
    }
    // Storage left undefined by GL is cleared, so an empty texture is transparent.
    std::vector<uint8_t> clear;
    if (!pixels) {
        clear.assign(static_cast<size_t>(pixelsWide) * pixelsHigh * 4, 0);
        pixels = clear.data();
    }
    // A name of the current generation is reused and its storage replaced. Otherwise a new one is
    // generated, and the old one is not deleted because it went with its context.
    if (!name_ || generation_ != GlState::shared().getContextGeneration()) {
        glGenTextures(1, &name_);
        generation_ = GlState::shared().getContextGeneration();
    }
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    const float scale = RenderState::shared().getContentScaleFactor();
    // For example, 200 x 100 pixels at scale 2 give 100 x 50 points.
    contentSize_ = Size(pixelsWide / scale, pixelsHigh / scale);
    GlState::shared().bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with edge clamping and a
    // filter without mipmaps; applyFilter sets such a filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilter();
    TextureRegistry::shared().track(this);
    return true;
}

void Texture::setAntiAliasTexParameters() {
    antiAliased_ = true;
    applyFilter();
}

void Texture::setAliasTexParameters() {
    antiAliased_ = false;
    applyFilter();
}

void Texture::applyFilter() {
    // Without a name the choice just stays in antiAliased_, and allocate applies it later.
    if (!name_) {
        return;
    }
    const GLint filter = antiAliased_ ? GL_LINEAR : GL_NEAREST;
    GlState::shared().bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Texture::updatePixels(const Image& image, int x, int y, int width, int height) {
    if (!name_ || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pixelsWide_ ||
        y + height > pixelsHigh_ || image.getWidth() != pixelsWide_ ||
        image.getHeight() != pixelsHigh_) {
        return false;
    }
    GlState::shared().bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto stride = static_cast<size_t>(pixelsWide_) * 4;
    for (int row = y; row < y + height; ++row) {
        // ES 2 has no unpack row length, so the rectangle goes up row by row. In a texture 100
        // pixels wide, x = 10 and row = 5 start at byte 5 * 400 + 40 = 2040.
        const uint8_t* first = image.getData().data() + row * stride + static_cast<size_t>(x) * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, first);
    }
    return true;
}

void Texture::reload(const Image* registered) {
    const bool premultiplied = premultipliedAlpha_;
    const bool rebuilt = registered ? upload(registered, rowsBottomUp_) : reloadFromSource();
    if (!rebuilt) {
        // Falls back to cleared storage of the previous size. source_ stays as it was, so a later
        // reload tries it again.
        allocate(pixelsWide_, pixelsHigh_, nullptr);
    }
    // The flag may have been set by hand (a rendered texture); it survives the rebuild.
    premultipliedAlpha_ = premultiplied;
}

bool Texture::reloadFromSource() {
    switch (source_) {
        case Source::PngAsset:
            return initWithPngAsset(sourceAsset_);
        case Source::Text:
            return initWithText(sourceText_, sourceFont_);
        case Source::None:
            break;
    }
    return false;
}

}  // namespace engine
