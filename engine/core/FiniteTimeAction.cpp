/*
 * Adds up time steps and hands update the share of the duration passed, capped at 1.
 */
#include "engine/core/FiniteTimeAction.h"

#include <algorithm>

namespace engine {

bool FiniteTimeAction::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void FiniteTimeAction::startWithTarget(RefObject* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

void FiniteTimeAction::step(float dt) {
    stepped_ = true;
    elapsed_ += dt;
    // With duration 2, steps of 0.5 and 3 give 0.25, then 1.
    update(duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f);
}

}  // namespace engine
