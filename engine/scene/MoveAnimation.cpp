/*
 * Turns a destination into the distance that MoveByAnimation then covers.
 */
#include "engine/scene/MoveAnimation.h"

namespace engine {

MoveAnimation* MoveAnimation::create(float duration, const Point& position) {
    return createObject<MoveAnimation>(duration, position);
}

bool MoveAnimation::init(float duration, const Point& position) {
    end_ = position;
    return MoveByAnimation::init(duration, Point());
}

void MoveAnimation::startWithTarget(RefObject* target) {
    // The base call comes first, as it records the start position that the distance is measured
    // from.
    MoveByAnimation::startWithTarget(target);
    setDelta(end_ - getStartPosition());
}

}  // namespace engine
