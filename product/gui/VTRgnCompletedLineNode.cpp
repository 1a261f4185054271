// The completed-line triangle.
#include "product/gui/VTRgnCompletedLineNode.h"

#include "engine/render/BlendFunc.h"
#include "product/gui/VTRgnWhiteTexel.h"

namespace {

// Distance of the triangle from the frame's edges.
constexpr float kMargin = 2;

}  // namespace

VTRgnCompletedLineNode* VTRgnCompletedLineNode::create(const engine::Rect& frame,
                                                       const engine::Color3B& color, bool isRow) {
    return engine::createObject<VTRgnCompletedLineNode>(frame, color, isRow);
}

// Works out the three corners once, in the same coordinates as the frame; drawing only reads them,
// so a later change of frame needs new points.
bool VTRgnCompletedLineNode::init(const engine::Rect& frame, const engine::Color3B& color,
                                  bool isRow) {
    if (!SceneNode::init()) {
        return false;
    }
    frame_ = frame;
    setColor(color);
    const float m = kMargin;
    if (isRow) {
        // A row's triangle points right. For a frame from 0 to 20 on both axes the corners are (2,
        // 16), (2, 4) and (18, 10).
        markerPoints_ = {{{frame.getMinX() + m, frame.getMaxY() - 2 * m},
                          {frame.getMinX() + m, frame.getMinY() + 2 * m},
                          {frame.getMaxX() - m, frame.getMidY()}}};
    } else {
        // A column's triangle points down, towards smaller y: the same frame gives (4, 18), (16,
        // 18) and (10, 2).
        markerPoints_ = {{{frame.getMinX() + 2 * m, frame.getMaxY() - m},
                          {frame.getMaxX() - 2 * m, frame.getMaxY() - m},
                          {frame.getMidX(), frame.getMinY() + m}}};
    }
    return true;
}

void VTRgnCompletedLineNode::draw() {
    engine::Texture* whiteTexel = VTRgnWhiteTexel::texture();
    // Without the white texel's texture there is nothing to draw with, so the marker is left out
    // of this frame.
    if (!whiteTexel) {
        return;
    }
    engine::QuadRenderer& renderer = engine::QuadRenderer::shared();
    // The corners are already in this node's coordinates, hence the identity transform.
    addTriangleTo(renderer, engine::AffineTransform::identity(), *whiteTexel);
    renderer.flush(whiteTexel, engine::BlendFunc::premultiplied());
}

// Only queues the triangle, so a caller can gather several markers into one draw, each with its
// own transform. The caller must flush afterwards with the texture passed as whiteTexel.
void VTRgnCompletedLineNode::addTriangleTo(engine::QuadRenderer& renderer,
                                           const engine::AffineTransform& transform,
                                           const engine::Texture& whiteTexel) const {
    const auto corner = [&](const engine::Point& point) {
        // The colour is read at this moment, so a later setColor shows the next time the triangle
        // is added.
        return VTRgnWhiteTexel::vertex(transform.apply(point), getColor(), whiteTexel);
    };
    renderer.addTriangle(corner(markerPoints_[0]), corner(markerPoints_[1]),
                         corner(markerPoints_[2]));
}
