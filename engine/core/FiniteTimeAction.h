// An action that lasts a fixed time; each step advances its elapsed time and calls update with
// the progress. One of duration 0 completes at its first step.
#pragma once

#include "engine/core/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    bool initWithDuration(float duration);

    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }

    void startWithTarget(RefObject* target) override;
    void step(float dt) override;
    bool isDone() const override { return stepped_ && elapsed_ >= duration_; }

private:
    float duration_ = 0;
    float elapsed_ = 0;
    bool stepped_ = false;
};

}  // namespace engine
