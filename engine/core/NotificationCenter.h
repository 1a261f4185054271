// Process-wide observers keyed by notification name. Posting is synchronous: every observer of
// the name runs inside the post. Observers may add or remove observers while a post runs: one
// removed before its turn is not called, one added is called from the next post on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefObject.h"

namespace engine {

class NotificationCenter {
public:
    using Handler = std::function<void(RefObject* object)>;

    static NotificationCenter& shared();

    // A target registers a name once; a second registration of the same name is ignored.
    template <class T>
    void addObserver(T* target, void (T::*handler)(RefObject*), std::string_view name) {
        addObserver(static_cast<const void*>(target), name,
                    [target, handler](RefObject* object) { (target->*handler)(object); });
    }
    void addObserver(const void* target, std::string_view name, Handler handler);

    void removeObserver(const void* target, std::string_view name);
    // Returns how many observers were removed.
    size_t removeAllObservers(const void* target);

    void postNotification(std::string_view name, RefObject* object = nullptr);

    bool hasObserver(const void* target, std::string_view name) const;
    size_t getObserverCount(std::string_view name) const;

private:
    friend class NeverDestroyed<NotificationCenter>;
    NotificationCenter() = default;

    struct Observer {
        const void* target;
        Handler handler;
        bool removed = false;
    };
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    std::map<std::string, ObserverList, std::less<>> observers_;
};

}  // namespace engine
