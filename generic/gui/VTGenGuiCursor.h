// The board cursor: a scene node whose position, whoever sets it, is kept inside the window (less
// an optional margin). The board moves it by position and asks whether a position had to be
// clamped, which tells it the cursor was pushed against the window edge.
#pragma once

#include "engine/base/Point.h"
#include "engine/scene/SceneNode.h"

class VTGenGuiCursor : public engine::SceneNode {
public:
    static VTGenGuiCursor* create();

    // Bounded, no margin.
    bool init() override;

    virtual bool getIsBounded() const { return isBounded_; }
    virtual void setIsBounded(bool bounded) { isBounded_ = bounded; }
    virtual float getBoundingOffset() const { return boundingOffset_; }
    // The distance kept from every window edge.
    virtual void setBoundingOffset(float offset) { boundingOffset_ = offset; }

    using SceneNode::setPosition;
    // Stores the clamped position.
    void setPosition(const engine::Point& position) override;

    // The position, in the parent's space, clamped into the window; unchanged for an unparented
    // or unbounded cursor.
    engine::Point calculatePosition(const engine::Point& position) const;
    // True when the position needs no clamping.
    bool testPosition(const engine::Point& position) const;
    // The window bounds are fixed while the board zooms and pans beneath: a position that was
    // valid may no longer be.
    bool testCurrentPosition() const;

private:
    bool isBounded_ = false;
    float boundingOffset_ = 0;
};
