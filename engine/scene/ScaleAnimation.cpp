/*
 * Moves each axis of a node's scale in a straight line from its starting value to its end value.
 */
#include "engine/scene/ScaleAnimation.h"

#include "engine/scene/SceneNode.h"

namespace engine {

ScaleAnimation* ScaleAnimation::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleAnimation* ScaleAnimation::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleAnimation>(duration, scaleX, scaleY);
}

bool ScaleAnimation::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleAnimation::startWithTarget(RefObject* target) {
    FiniteTimeAction::startWithTarget(target);
    if (auto* node = as<SceneNode>(target)) {
        // Read at the start, not at creation, so the action continues from the scale the node has
        // by then.
        startX_ = node->getScaleX();
        startY_ = node->getScaleY();
    }
}

void ScaleAnimation::update(float progress) {
    if (auto* node = as<SceneNode>(getTarget())) {
        // From 1 to 3, progress 0.25 gives 1.5; a scale set by others meanwhile is overwritten.
        node->setScaleX(startX_ + (endX_ - startX_) * progress);
        node->setScaleY(startY_ + (endY_ - startY_) * progress);
    }
}

}  // namespace engine
