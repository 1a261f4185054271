// An item of a Menu: a node that calls back when tapped. The target is not retained; it must
// outlive the item or the item must be given another callback.
#pragma once

#include <functional>

#include "engine/scene/SceneNode.h"

namespace engine {

class MenuItem : public SceneNode {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create();
    static MenuItem* create(Callback callback);
    template <class T, class Receiver>
    static MenuItem* create(T* target, void (Receiver::*method)()) {
        return create(bindTarget(target, method));
    }
    template <class T, class Receiver>
    static MenuItem* create(T* target, void (Receiver::*method)(RefObject*)) {
        return create(bindTarget(target, method));
    }

    bool init() override;
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    template <class T, class Receiver>
    static Callback bindTarget(T* target, void (Receiver::*method)()) {
        return [target, method](MenuItem*) { (target->*method)(); };
    }
    template <class T, class Receiver>
    static Callback bindTarget(T* target, void (Receiver::*method)(RefObject*)) {
        return [target, method](MenuItem* sender) { (target->*method)(sender); };
    }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
