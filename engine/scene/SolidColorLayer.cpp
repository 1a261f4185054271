/*
 * Fills the layer's content rectangle with one blended colour. The three-argument init keeps
 * colour, opacity and size in the node's own fields, and draw reads them back each time, so later
 * setter calls show without further work here.
 */
#include "engine/scene/SolidColorLayer.h"

#include "engine/render/DrawPrimitives.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderState.h"

namespace engine {

SolidColorLayer* SolidColorLayer::create(const Color3B& color, uint8_t opacity) {
    return create(color, opacity, RenderState::shared().getWinSize());
}

SolidColorLayer* SolidColorLayer::create(const Color3B& color, uint8_t opacity, const Size& size) {
    return createObject<SolidColorLayer>(color, opacity, size);
}

bool SolidColorLayer::init() {
    // Opacity 0 leaves the layer clear under the default blend until setOpacity is called.
    return init(Color3B::black(), 0, RenderState::shared().getWinSize());
}

bool SolidColorLayer::init(const Color3B& color, uint8_t opacity, const Size& size) {
    if (!TouchLayer::init()) {
        return false;
    }
    setColor(color);
    setOpacity(opacity);
    // Must follow the base init, whose fillWindow would otherwise replace this size.
    setContentSize(size);
    return true;
}

void SolidColorLayer::draw() {
    const Size& size = getContentSize();
    const Point corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    GlState& gl = GlState::shared();
    const BlendFunc previous = gl.getBlendFunc();
    gl.blendFunc(blend_);
    // Divided as a float: opacity 51 gives 0.2, where integer division would give 0.
    drawSolidPoly(corners, 4, Color4F(getColor(), getOpacity() / 255.0f));
    gl.blendFunc(previous);
}

}  // namespace engine
