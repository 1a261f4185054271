/*
 * Turns PNG bytes into 8-bit RGBA rows and such rows back into PNG bytes, with libpng reading and
 * writing memory through small callbacks. Both directions create the libpng structs, set a jump
 * point, install the callbacks and then process the whole picture. A failure inside libpng or in a
 * callback ends in reportError, which logs it and jumps back to that point; there the structs are
 * destroyed and an empty result is returned. The vectors and strings are declared before setjmp
 * because jumping over their destructors would be undefined.
 */
#include "engine/render/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Images larger than this on a side are refused rather than allocated.
constexpr png_uint_32 kMaxImageSide = 16384;

// offset never passes bytes.size(), because the callback below checks what is left before it
// advances.
struct ReadCursor {
    std::string_view bytes;
    size_t offset = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // Compares with the remainder, since offset + length could overflow. With 100 bytes and offset
    // 96, a request for 8 finds 4 left and fails.
    if (cursor->bytes.size() - cursor->offset < length) {
        // png_error does not return, so the copy below runs only when enough bytes are left.
        png_error(png, "truncated data");
    }
    std::memcpy(out, cursor->bytes.data() + cursor->offset, length);
    cursor->offset += length;
}

void writeToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// Needed although a string has nothing to flush: given null, libpng falls back to its own flush,
// which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

void reportError(png_structp png, png_const_charp message) {
    log(LogPriority::Error, "engine", "png: %s", message);
    // libpng requires that an error handler does not return to it.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Every decoded layout becomes 8-bit RGBA.
void requestRgba8(png_structp png, png_infop info) {
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (depth == 16) {
        png_set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    // Opaque alpha is added only when neither the colour type nor a tRNS chunk supplies one;
    // otherwise a row would not come out at four bytes per pixel.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    // Must precede the update, so that png_read_image merges the passes of an interlaced picture.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

}  // namespace

std::optional<DecodedPng> PngCodec::decode(std::string_view bytes) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8)) {
        log(LogPriority::Error, "engine", "png: not a PNG image");
        return std::nullopt;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, reportError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    ReadCursor cursor{bytes};
    DecodedPng image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &cursor, readFromMemory);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Checked before anything is allocated: the largest accepted picture takes 16384 * 16384 * 4
    // bytes, 1 GiB, and both sides fit an int.
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
        png_error(png, "image size out of range");
    }
    requestRgba8(png, info);
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    // The row pointers are taken after rgba has its final size, as a later resize could move the
    // pixels away from them.
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = image.rgba.data() + static_cast<size_t>(y) * width * 4;
    }
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so data cut off after the last pixel row still counts as a
    // failure.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

std::optional<std::string> PngCodec::encode(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        return std::nullopt;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, reportError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    std::string out;
    std::vector<png_const_bytep> rows(static_cast<size_t>(height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, writeToString, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        rows[static_cast<size_t>(y)] = rgba + static_cast<size_t>(y) * width * 4;
    }
    // The cast only satisfies libpng's signature; it reads the rows without changing them.
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace engine
