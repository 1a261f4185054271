// Moves a node from where it is at the start to a position.
#pragma once

#include "engine/scene/MoveByAnimation.h"

namespace engine {

class MoveAnimation : public MoveByAnimation {
public:
    static MoveAnimation* create(float duration, const Point& position);

    bool init(float duration, const Point& position);
    void startWithTarget(RefObject* target) override;

private:
    Point end_;
};

}  // namespace engine
