// A scene node that answers whether a world point falls on its own content rectangle, optionally
// shrunk or grown by a margin on every side. The base of the region board's touchable nodes.
#pragma once

#include "engine/base/Point.h"
#include "engine/scene/SceneNode.h"

class VTRgnBaseNode : public engine::SceneNode {
public:
    static VTRgnBaseNode* create();

    bool init() override;

    virtual float getHitAreaExpansion() const { return hitAreaExpansion_; }
    // A positive expansion shrinks the touchable rectangle on every side, a negative one grows it.
    virtual void setHitAreaExpansion(float expansion) { hitAreaExpansion_ = expansion; }
    // Edges included.
    virtual bool hitTestWithWorldPos(const engine::Point& worldPoint) const;

private:
    float hitAreaExpansion_ = 0;
};
