// A decoded bitmap: RGBA8 pixels, rows from top to bottom, with or without premultiplied alpha.
// Made from a PNG file or bytes, from raw pixels, or from the framebuffer being drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/RefObject.h"

namespace engine {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Pixel& o) const { return !(*this == o); }
};

class Image : public RefObject {
public:
    // PNGs are premultiplied as they are read, as textures expect.
    static Image* createWithPngFile(const std::string& path);
    static Image* createWithPngData(std::string_view bytes);
    // width × height × 4 bytes; null when the sizes do not match.
    static Image* createWithRawData(const uint8_t* rgba, int width, int height,
                                    bool premultipliedAlpha);
    // The rectangle of the framebuffer now bound, in pixels from its bottom-left corner.
    static Image* createFromFramebuffer(int x, int y, int width, int height);

    bool init() { return true; }
    bool initWithPngData(std::string_view bytes);
    bool initWithRawData(const uint8_t* rgba, int width, int height, bool premultipliedAlpha);
    RefObject* copyWithZone(CopyZone* zone) const override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<uint8_t>& getData() const { return data_; }
    bool hasPremultipliedAlpha() const { return premultipliedAlpha_; }
    // A transparent pixel when outside the image.
    Pixel getPixel(int x, int y) const;
    // Nothing happens outside the image.
    void setPixel(int x, int y, const Pixel& pixel) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return;
        }
        uint8_t* p = data_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
        p[0] = pixel.r;
        p[1] = pixel.g;
        p[2] = pixel.b;
        p[3] = pixel.a;
    }
    // Draws the premultiplied picture over this premultiplied one with its top-left corner at
    // (x, y), as a texel-for-pixel sprite of it would blend; what falls outside is left out.
    void drawImage(const Image& picture, int x, int y);
    void flipVertically();
    // Every pixel as drawn, fully opaque, as a window shows the framebuffer.
    void makeOpaque();

    // Straight alpha, as PNG stores it.
    std::optional<std::string> encodePng() const;
    // Written atomically; false (and the reason logged) on failure.
    bool saveToPng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool premultipliedAlpha_ = false;
    std::vector<uint8_t> data_;
};

}  // namespace engine
