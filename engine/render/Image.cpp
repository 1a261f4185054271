/*
 * Holds RGBA8 pixels in memory and moves them between PNG data, raw bytes and the framebuffer. The
 * create functions return null when their init fails. PNG pixels are premultiplied on the way in,
 * and encodePng divides the alpha out again when the flag says so, which makes that flag part of
 * the data's meaning. drawImage blends two premultiplied images on the CPU.
 */
#include "engine/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {

void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * alpha + 127) / 255);
        }
    }
}

std::vector<uint8_t> unpremultiplied(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out(rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned alpha = out[i + 3];
        // At alpha 0 the colour cannot be recovered and there is nothing to divide by, so the
        // pixel is left as it is. Otherwise 100 at alpha 128 gives 25564 / 128 = 199, so a round
        // trip from 200 can lose a step. The cap at 255 catches colours larger than their alpha.
        for (size_t c = 0; c < 3 && alpha > 0; ++c) {
            out[i + c] =
                static_cast<uint8_t>(std::min(255u, (out[i + c] * 255 + alpha / 2) / alpha));
        }
    }
    return out;
}

}  // namespace

Image* Image::createWithPngFile(const std::string& path) {
    std::optional<std::string> bytes = FileStore::getInstance().getStringFromFile(path);
    if (!bytes) {
        log(LogPriority::Error, "engine", "cannot read image %s", path.c_str());
        return nullptr;
    }
    return createWithPngData(*bytes);
}

Image* Image::createWithPngData(std::string_view bytes) {
    Image* image = createObject<Image>();
    return image && image->initWithPngData(bytes) ? image : nullptr;
}

Image* Image::createWithRawData(const uint8_t* rgba, int width, int height,
                                bool premultipliedAlpha) {
    Image* image = createObject<Image>();
    return image && image->initWithRawData(rgba, width, height, premultipliedAlpha) ? image
                                                                                    : nullptr;
}

Image* Image::createFromFramebuffer(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // Widening to size_t before multiplying keeps the byte count of a large image from overflowing
    // an int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Image* image = createWithRawData(pixels.data(), width, height, true);
    if (image) {
        // GL returns the bottom row first, while an Image keeps the top row first.
        image->flipVertically();
    }
    return image;
}

bool Image::initWithPngData(std::string_view bytes) {
    std::optional<DecodedPng> decoded = PngCodec::decode(bytes);
    if (!decoded) {
        return false;
    }
    width_ = decoded->width;
    height_ = decoded->height;
    data_ = std::move(decoded->rgba);
    // The flag is set together with this step, since encodePng relies on it to undo the
    // multiplication.
    premultiply(data_);
    premultipliedAlpha_ = true;
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height, bool premultipliedAlpha) {
    if (!rgba || width <= 0 || height <= 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    premultipliedAlpha_ = premultipliedAlpha;
    // The pixels are copied, so the caller keeps its buffer, which must hold width x height x 4
    // bytes.
    data_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

RefObject* Image::copyWithZone(CopyZone*) const {
    Image* copy = newObject<Image>();
    copy->width_ = width_;
    copy->height_ = height_;
    copy->premultipliedAlpha_ = premultipliedAlpha_;
    // The vector is copied too, so drawing into one image does not show in the other.
    copy->data_ = data_;
    return copy;
}

Pixel Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    const uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::drawImage(const Image& picture, int x, int y) {
    constexpr int kFull = 255;
    constexpr size_t kPixelBytes = 4;
    // Starting at -y skips the rows above this image: with y = -3 the first row drawn is the
    // picture's row 3. Columns are cut the same way.
    for (int row = std::max(0, -y); row < picture.height_ && y + row < height_; ++row) {
        for (int col = std::max(0, -x); col < picture.width_ && x + col < width_; ++col) {
            const uint8_t* source =
                picture.data_.data() + (static_cast<size_t>(row) * picture.width_ + col) * 4;
            uint8_t* target = data_.data() + (static_cast<size_t>(y + row) * width_ + x + col) * 4;
            const int keep = kFull - source[3];
            uint32_t below = 0;
            std::memcpy(&below, target, kPixelBytes);
            // Over an empty pixel, or as an opaque one, the picture's pixel is the result.
            if (below == 0 || keep == 0) {
                std::memcpy(target, source, kPixelBytes);
                continue;
            }
            for (size_t channel = 0; channel < kPixelBytes; ++channel) {
                // Source plus what it lets through of the target: 128 at alpha 128 over 200 gives
                // 128 + 25527 / 255 = 228. The sum stays within a byte because a premultiplied
                // colour is never above its alpha.
                target[channel] = static_cast<uint8_t>(
                    source[channel] + (target[channel] * keep + kFull / 2) / kFull);
            }
        }
    }
}

void Image::flipVertically() {
    const size_t stride = static_cast<size_t>(width_) * 4;
    // The rows are swapped in pairs from the outside in; the middle row of an odd height stays
    // put, and an empty image never enters the loop.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(data_.begin() + top * stride, data_.begin() + (top + 1) * stride,
                         data_.begin() + bottom * stride);
    }
}

void Image::makeOpaque() {
    for (size_t alpha = 3; alpha < data_.size(); alpha += 4) {
        data_[alpha] = 255;
    }
    // The colours are left as they were, so a premultiplied (100, 0, 0, 128) becomes (100, 0, 0,
    // 255), as if drawn over black. At full alpha there is nothing to divide out when encoding.
    premultipliedAlpha_ = false;
}

std::optional<std::string> Image::encodePng() const {
    const std::vector<uint8_t> straight = premultipliedAlpha_ ? unpremultiplied(data_) : data_;
    return PngCodec::encode(width_, height_, straight.data());
}

bool Image::saveToPng(const std::string& path) const {
    std::optional<std::string> bytes = encodePng();
    if (!bytes) {
        log(LogPriority::Error, "engine", "cannot encode image for %s", path.c_str());
        return false;
    }
    return FileStore::getInstance().writeFile(path, *bytes);
}

}  // namespace engine
