// The cross that marks a wrong cell: the two diagonals of its frame, inset. The shape is fixed by
// init; the colour is the node's own.
#pragma once

#include <array>

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/scene/SceneNode.h"

class VTRgnErrorNode : public engine::SceneNode {
public:
    static VTRgnErrorNode* create(const engine::Rect& frame, const engine::Color3B& color);

    // Stored only: the cross stays where init put it.
    virtual engine::Rect getFrame() const { return frame_; }
    virtual void setFrame(const engine::Rect& frame) { frame_ = frame; }
    using SceneNode::init;
    virtual bool init(const engine::Rect& frame, const engine::Color3B& color);

    void draw() override;

private:
    engine::Rect frame_;
    // Two segments.
    std::array<engine::Point, 4> markerPoints_{};
};
