// The triangle that marks a completed row (pointing right) or column (pointing down) in the clue
// pane. Its shape is fixed by init; the colour, the node's own, can change at any time. It draws
// with the white texel, so that a holder can draw many markers of different colours together.
#pragma once

#include <array>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneNode.h"

class VTRgnCompletedLineNode : public engine::SceneNode {
public:
    static VTRgnCompletedLineNode* create(const engine::Rect& frame, const engine::Color3B& color,
                                          bool isRow);

    // Stored only: the triangle stays where init put it.
    virtual engine::Rect getFrame() const { return frame_; }
    virtual void setFrame(const engine::Rect& frame) { frame_ = frame; }
    using SceneNode::init;
    virtual bool init(const engine::Rect& frame, const engine::Color3B& color, bool isRow);

    void draw() override;
    // Adds the triangle, moved by the transform, to the renderer's next flush with the white
    // texel's texture.
    void addTriangleTo(engine::QuadRenderer& renderer, const engine::AffineTransform& transform,
                       const engine::Texture& whiteTexel) const;

private:
    engine::Rect frame_;
    std::array<engine::Point, 3> markerPoints_{};
};
