#include "engine/core/CallbackStep.h"

namespace engine {

CallbackStep* CallbackStep::create(std::function<void()> callback) {
    return createObject<CallbackStep>(std::move(callback));
}

bool CallbackStep::init(std::function<void()> callback) {
    callback_ = std::move(callback);
    return initWithDuration(0);
}

void CallbackStep::update(float) {
    if (called_ || !callback_) {
        return;
    }
    called_ = true;
    // The callback may release what owns this step; keep the function alive while it runs.
    std::function<void()> callback = callback_;
    callback();
}

}  // namespace engine
