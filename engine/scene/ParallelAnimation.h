// Runs actions side by side on one target; it lasts as long as the longest of them, and each
// of the others holds its end state once it is over.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefPtr.h"
#include "engine/core/FiniteTimeAction.h"

namespace engine {

class ParallelAnimation : public FiniteTimeAction {
public:
    static ParallelAnimation* create(std::initializer_list<FiniteTimeAction*> actions);
    // Every element must be a finite-time action; null (and logged) otherwise.
    static ParallelAnimation* create(const ObjectArray* actions);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(RefObject* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
};

}  // namespace engine
