/*
 * Keeps the published colours in one process-wide optional, replaced whole by each publish; an
 * empty one withdraws them.
 */
#include "generic/puzzle/FamilyColors.h"

#include "engine/base/NeverDestroyed.h"

namespace {

std::optional<FamilyColors>& published() {
    static engine::NeverDestroyed<std::optional<FamilyColors>> colors;
    return *colors;
}

}  // namespace

const std::optional<FamilyColors>& FamilyColors::shared() {
    return published();
}

void FamilyColors::publish(std::optional<FamilyColors> colors) {
    published() = colors;
}

// Each cast keeps the low eight bits: 0x11223344 gives 0x11, 0x22 and 0x33.
engine::Color3B FamilyColors::rgbOf(uint32_t rgba) {
    return engine::Color3B(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                           static_cast<uint8_t>(rgba >> 8));
}
