// The web host's pictures, drawn by the page's Canvas 2D (library_pictures.js): each request goes
// to the page as its kind and its arguments, and the pixels that come back (premultiplied RGBA,
// rows from the top) are the request's reply, as a device host gives it.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Color4F.h"

class WebPictures {
public:
    WebPictures() = delete;

    // False when the page has no such picture (a drawable it does not know).
    static bool paint(std::string_view kind, const nlohmann::json& arguments);
    // A colour as the page's pictures take it: red, green, blue and alpha from 0 to 1.
    static nlohmann::json colour(const engine::Color4F& colour);
};
