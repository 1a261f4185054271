/*
 * Turns the progress of the whole into seconds, and those into each child's own progress from 0 to
 * 1. finished_ counts the children done; started_ equals it, or is one ahead while a child runs.
 * startWithTarget() resets both, update() moves them on, and stop() uses them to find a running
 * child.
 */
#include "engine/core/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createObject<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float duration = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            return false;
        }
        actions_.emplace_back(action);
        duration += action->getDuration();
    }
    return initWithDuration(duration);
}

void Sequence::startWithTarget(RefObject* target) {
    FiniteTimeAction::startWithTarget(target);
    finished_ = 0;
    started_ = 0;
}

void Sequence::stop() {
    if (finished_ < started_) {
        actions_[finished_]->stop();
    }
    FiniteTimeAction::stop();
}

void Sequence::update(float progress) {
    // With children of 1 and 3 seconds, progress 0.5 is second 2: the first child gets 1 and
    // stops, the second gets (2 - 1) / 3.
    const float now = progress * getDuration();
    float start = 0;
    for (size_t i = 0; i < finished_; ++i) {
        start += actions_[i]->getDuration();
    }
    // A step can finish several children at once; a child's callback can stop this sequence.
    while (finished_ < actions_.size() && target_) {
        RefPtr<FiniteTimeAction> child = actions_[finished_];
        if (progress < 1 && now < start) {
            return;
        }
        if (started_ == finished_) {
            child->startWithTarget(target_);
            ++started_;
        }
        const float duration = child->getDuration();
        // A child without duration completes at once, which also avoids dividing by zero.
        const float childProgress =
            (progress >= 1 || duration <= 0) ? 1.0f : std::min(1.0f, (now - start) / duration);
        child->update(childProgress);
        if (childProgress < 1) {
            return;
        }
        child->stop();
        ++finished_;
        start += duration;
    }
}

}  // namespace engine
