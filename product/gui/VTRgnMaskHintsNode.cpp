// The clue-pane veil with its uncovered band.
#include "product/gui/VTRgnMaskHintsNode.h"

#include <algorithm>

#include "engine/base/Color4F.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/GlState.h"

namespace {

constexpr engine::Color4F kVeilColor(1, 1, 1, 0.8f);

float clamp(float value, float low, float high) {
    return std::min(high, std::max(low, value));
}

// The corners go round the outline, not in strip order.
void fillQuad(const engine::Point& a, const engine::Point& b, const engine::Point& c,
              const engine::Point& d) {
    const engine::Point corners[] = {a, b, c, d};
    engine::drawSolidPoly(corners, 4, kVeilColor);
}

}  // namespace

void VTRgnMaskHintsNode::setFrame(const engine::Rect& frame) {
    frame_ = frame;
    // draw reads these four edges and not frame_, so they have to change with it.
    minX_ = frame.getMinX();
    minY_ = frame.getMinY();
    maxX_ = frame.getMaxX();
    maxY_ = frame.getMaxY();
    setNeedsRedraw();
}

void VTRgnMaskHintsNode::draw() {
    engine::GlState& gl = engine::GlState::shared();
    // The veil's colour is not multiplied by its alpha, so it needs this blending; the end of the
    // method switches to premultiplied.
    gl.blendFunc(engine::BlendFunc::straightAlpha());
    if (isRows_) {
        // Above the band and below it.
        const float a = clamp(center_ + margin_, minY_, maxY_);
        // With y from 0 to 100, a centre of 95 and a margin of 10, the upper quad shrinks to
        // nothing at 100 and the lower one ends at 85. A band wholly outside the frame leaves the
        // whole pane veiled.
        const float b = clamp(center_ - margin_, minY_, maxY_);
        fillQuad({minX_, maxY_}, {minX_, a}, {maxX_, a}, {maxX_, maxY_});
        fillQuad({minX_, minY_}, {minX_, b}, {maxX_, b}, {maxX_, minY_});
    } else {
        // Left of the band and right of it.
        const float a = clamp(center_ - margin_, minX_, maxX_);
        const float b = clamp(center_ + margin_, minX_, maxX_);
        fillQuad({minX_, maxY_}, {a, maxY_}, {a, minY_}, {minX_, minY_});
        fillQuad({maxX_, maxY_}, {b, maxY_}, {b, minY_}, {maxX_, minY_});
    }
    gl.blendFunc(engine::BlendFunc::premultiplied());
}
