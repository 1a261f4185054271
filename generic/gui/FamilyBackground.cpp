/*
 * Splits the packed colour into RGB and alpha, which the layer takes separately, and then sets the
 * inverting blend function.
 */
#include "generic/gui/FamilyBackground.h"

#include "engine/render/BlendFunc.h"
#include "generic/puzzle/FamilyColors.h"

engine::SolidColorLayer* createFamilyBackgroundLayer(uint32_t colorMid) {
    engine::SolidColorLayer* layer = engine::SolidColorLayer::create(
        FamilyColors::rgbOf(colorMid), FamilyColors::alphaOf(colorMid));
    layer->setBlendFunc(engine::BlendFunc::inverseDestination());
    return layer;
}
