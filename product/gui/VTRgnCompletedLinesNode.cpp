/*
 * Draws a run of neighbouring markers with one flush of the shared quad renderer. The holder's
 * transform goes on the render state's matrix stack, each visible marker adds its triangle under
 * its own transform, and a final flush draws what is left.
 */
#include "product/gui/VTRgnCompletedLinesNode.h"

#include "engine/render/BlendFunc.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderState.h"
#include "product/gui/VTRgnCompletedLineNode.h"
#include "product/gui/VTRgnWhiteTexel.h"

VTRgnCompletedLinesNode* VTRgnCompletedLinesNode::create() {
    return engine::createObject<VTRgnCompletedLinesNode>();
}

// Children of other kinds are visited as usual, the markers before them drawn first.
void VTRgnCompletedLinesNode::visit() {
    // Both this test and the visibility test come before the matrix push, so the early return
    // leaves the stack balanced.
    engine::Texture* whiteTexel = VTRgnWhiteTexel::texture();
    if (!isVisible() || !whiteTexel) {
        return;
    }
    engine::RenderState& state = engine::RenderState::shared();
    state.pushMatrix();
    state.multiplyMatrix(nodeToParentTransform());
    engine::QuadRenderer& renderer = engine::QuadRenderer::shared();
    const auto flush = [&] { renderer.flush(whiteTexel, engine::BlendFunc::premultiplied()); };
    for (engine::SceneNode* child : getChildren()) {
        if (auto* marker = engine::as<VTRgnCompletedLineNode>(child)) {
            if (marker->isVisible()) {
                marker->addTriangleTo(renderer, marker->nodeToParentTransform(), *whiteTexel);
            }
            continue;
        }
        // Flushing first keeps the children's order on screen.
        flush();
        child->visit();
    }
    flush();
    state.popMatrix();
}
