// The layer behind every screen: the family's background colour, drawn as the inverse of what is
// beneath it.
#pragma once

#include <cstdint>

#include "engine/scene/SolidColorLayer.h"

// colorMid is 0xRRGGBBAA.
engine::SolidColorLayer* createFamilyBackgroundLayer(uint32_t colorMid);
