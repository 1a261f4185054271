// Waits; a sequence uses it before a delayed step.
#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace engine {

class DelayTime : public FiniteTimeAction {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
};

}  // namespace engine
