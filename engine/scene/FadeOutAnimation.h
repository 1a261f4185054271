// Fades a node out: its opacity goes from fully opaque (255) to 0.
#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace engine {

class FadeOutAnimation : public FiniteTimeAction {
public:
    static FadeOutAnimation* create(float duration);

    bool init(float duration) { return initWithDuration(duration); }
    void update(float progress) override;
};

}  // namespace engine
