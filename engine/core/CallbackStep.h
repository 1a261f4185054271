// An instant step that calls a function when a sequence reaches it.
#pragma once

#include <functional>

#include "engine/core/FiniteTimeAction.h"

namespace engine {

class CallbackStep : public FiniteTimeAction {
public:
    static CallbackStep* create(std::function<void()> callback);
    template <class T>
    static CallbackStep* create(T* target, void (T::*method)()) {
        return create([target, method] { (target->*method)(); });
    }

    bool init(std::function<void()> callback);
    void update(float progress) override;

private:
    std::function<void()> callback_;
    bool called_ = false;
};

}  // namespace engine
