/*
 * Sets the node's position at each update to its start plus a share of the distance.
 */
#include "engine/scene/MoveByAnimation.h"

#include "engine/scene/SceneNode.h"

namespace engine {

MoveByAnimation* MoveByAnimation::create(float duration, const Point& delta) {
    return createObject<MoveByAnimation>(duration, delta);
}

bool MoveByAnimation::init(float duration, const Point& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveByAnimation::startWithTarget(RefObject* target) {
    FiniteTimeAction::startWithTarget(target);
    if (auto* node = as<SceneNode>(target)) {
        start_ = previous_ = node->getPosition();
    }
}

void MoveByAnimation::update(float progress) {
    if (auto* node = as<SceneNode>(getTarget())) {
        // A move made by others shifts the start: with start 0, delta 100 and previous 50, a node
        // found at 60 moves the start to 10, and progress 0.6 then gives 70.
        start_ += node->getPosition() - previous_;
        previous_ = start_ + delta_ * progress;
        node->setPosition(previous_);
    }
}

}  // namespace engine
