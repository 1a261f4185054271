// PNG to and from RGBA8 pixels (rows top to bottom, straight alpha), with libpng.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class PngCodec {
public:
    PngCodec() = delete;

    // Any PNG colour type and depth becomes 8-bit RGBA; empty (and the reason logged) when the
    // bytes are not a readable PNG.
    static std::optional<DecodedPng> decode(std::string_view bytes);
    static std::optional<std::string> encode(int width, int height, const uint8_t* rgba);
};

}  // namespace engine
