/*
 * Sends a picture request to the page as text and passes the returned pixels on to
 * nativeInitBitmapDC, all within one call.
 */
#include "host/web/WebPictures.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "generic/puzzle/BitmapDC.h"

extern "C" {
// library_pictures.js: the pixels in memory the caller frees, null for an unknown picture.
uint8_t* tessera_web_paint(const char* kind, const char* arguments, int* width, int* height);
}

bool WebPictures::paint(std::string_view kind, const nlohmann::json& arguments) {
    int width = 0;
    int height = 0;
    uint8_t* pixels =
        tessera_web_paint(std::string(kind).c_str(), arguments.dump().c_str(), &width, &height);
    if (!pixels) {
        return false;
    }
    // Four bytes per pixel: 100 by 50 makes 20000. The sides are widened before multiplying, so
    // the product is not computed in int.
    nativeInitBitmapDC(width, height, pixels,
                       static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    std::free(pixels);
    return true;
}

nlohmann::json WebPictures::colour(const engine::Color4F& colour) {
    return nlohmann::json::array({colour.r, colour.g, colour.b, colour.a});
}
