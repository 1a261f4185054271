// Delivers touches to the touch layers of a scene. A new touch is offered to the enabled layers
// of the running scene in order (priority, then the layer drawn on top first) until one that
// swallows claims it; its moves, end or cancellation go to the layers that claimed it, as long as
// they stay enabled and running.
#pragma once

#include <map>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/TouchLayer.h"

namespace engine {

class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    void touchBegan(SceneNode* root, Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    // Forgets every claim (the scene is going).
    void clear() { claims_.clear(); }
    size_t getClaimCount(const Touch* touch) const;

    // The layers that would be offered a new touch, in the order they would be.
    static std::vector<TouchLayer*> findTargets(SceneNode* root);

private:
    friend class NeverDestroyed<TouchDispatcher>;
    TouchDispatcher() = default;
    enum class Phase { Moved, Ended, Cancelled };
    void deliver(Touch* touch, Phase phase);

    struct Claim {
        RefPtr<Touch> touch;
        std::vector<RefPtr<TouchLayer>> layers;
    };
    std::map<const Touch*, Claim> claims_;
};

}  // namespace engine
