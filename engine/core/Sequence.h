// Runs its actions one after another; each starts when the one before it ends.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/FiniteTimeAction.h"

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(RefObject* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    size_t finished_ = 0;
    size_t started_ = 0;
};

}  // namespace engine
