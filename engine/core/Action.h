// Something done to a target over time, stepped by the action manager each frame.
#pragma once

#include "engine/base/RefObject.h"

namespace engine {

class Action : public RefObject {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(RefObject* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    virtual void step(float) {}
    // Progress from 0 to 1.
    virtual void update(float) {}

    RefObject* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Not retained: the action manager keeps the target alive while the action runs.
    RefObject* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

}  // namespace engine
