/*
 * Plays several actions as one by turning its own progress into theirs. init collects the actions
 * and takes the longest duration as its own; start, stop and update are then passed to each action
 * in list order.
 */
#include "engine/scene/ParallelAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

ParallelAnimation* ParallelAnimation::create(std::initializer_list<FiniteTimeAction*> actions) {
    return createObject<ParallelAnimation>(std::vector<FiniteTimeAction*>(actions));
}

ParallelAnimation* ParallelAnimation::create(const ObjectArray* actions) {
    if (!actions) {
        log(LogPriority::Error, "engine", "a parallel animation without a list of actions");
        return nullptr;
    }
    std::vector<FiniteTimeAction*> list;
    for (RefObject* object : *actions) {
        auto* action = as<FiniteTimeAction>(object);
        if (!action) {
            log(LogPriority::Error, "engine", "a parallel animation of something not an action");
            return nullptr;
        }
        list.push_back(action);
    }
    return createObject<ParallelAnimation>(list);
}

bool ParallelAnimation::init(const std::vector<FiniteTimeAction*>& actions) {
    float duration = 0;
    for (FiniteTimeAction* action : actions) {
        // One null action fails the whole init, while an empty list gives a duration of 0.
        if (!action) {
            return false;
        }
        actions_.emplace_back(action);
        duration = std::max(duration, action->getDuration());
    }
    return initWithDuration(duration);
}

void ParallelAnimation::startWithTarget(RefObject* target) {
    FiniteTimeAction::startWithTarget(target);
    for (const auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void ParallelAnimation::stop() {
    for (const auto& action : actions_) {
        action->stop();
    }
    FiniteTimeAction::stop();
}

void ParallelAnimation::update(float progress) {
    const float now = progress * getDuration();
    for (const auto& action : actions_) {
        const float duration = action->getDuration();
        // Elapsed time becomes each action's own progress, capped at 1: with actions of 1 and 4
        // seconds, progress 0.5 is 2 seconds and gives them 1 and 0.5. A zero duration gets 1
        // without a division, and at the end each action gets exactly 1, whatever the rounding.
        action->update(duration > 0 && progress < 1 ? std::min(1.0f, now / duration) : 1.0f);
    }
}

}  // namespace engine
