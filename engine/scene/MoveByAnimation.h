// Moves a node by a distance from where it is at the start. Moves stack: what another action
// moved the node by meanwhile is kept, so a move and a move-by run side by side add up.
#pragma once

#include "engine/base/Point.h"
#include "engine/core/FiniteTimeAction.h"

namespace engine {

class MoveByAnimation : public FiniteTimeAction {
public:
    static MoveByAnimation* create(float duration, const Point& delta);

    bool init(float duration, const Point& delta);
    void startWithTarget(RefObject* target) override;
    void update(float progress) override;

protected:
    // The distance, measured from the start position (MoveAnimation sets it at start).
    void setDelta(const Point& delta) { delta_ = delta; }
    const Point& getStartPosition() const { return start_; }

private:
    Point delta_;
    Point start_;
    Point previous_;
};

}  // namespace engine
