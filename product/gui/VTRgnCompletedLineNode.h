// The triangle that marks a completed row (pointing right) or column (pointing down) in the clue
// pane. Its shape is fixed by init; the colour, the node's own, can change at any time.
#pragma once

#include <array>

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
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

private:
    engine::Rect frame_;
    std::array<engine::Point, 3> markerPoints_{};
};
