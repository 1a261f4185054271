// Scales a node from its scale at the start to the given one.
#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace engine {

class ScaleAnimation : public FiniteTimeAction {
public:
    static ScaleAnimation* create(float duration, float scale);
    static ScaleAnimation* create(float duration, float scaleX, float scaleY);

    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(RefObject* target) override;
    void update(float progress) override;

private:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

}  // namespace engine
