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
        start_ = node->getPosition();
    }
}

void MoveByAnimation::update(float progress) {
    if (auto* node = as<SceneNode>(getTarget())) {
        node->setPosition(start_ + delta_ * progress);
    }
}

}  // namespace engine
