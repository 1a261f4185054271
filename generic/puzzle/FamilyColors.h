// The product's two colours, each 0xRRGGBBAA: the accent and the background. The application
// publishes them when it is made; the views, a level below it, read them here.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Color3B.h"

struct FamilyColors {
    uint32_t color = 0;
    uint32_t colorMid = 0;

    // What the application published; nothing while there is no application.
    static const std::optional<FamilyColors>& shared();
    static void publish(std::optional<FamilyColors> colors);

    // The red, green and blue bytes of a 0xRRGGBBAA colour.
    static engine::Color3B rgbOf(uint32_t rgba);
    static uint8_t alphaOf(uint32_t rgba) { return static_cast<uint8_t>(rgba & 0xFF); }
};
