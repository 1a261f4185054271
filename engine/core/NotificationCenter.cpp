/*
 * Keeps a list of observers for each name, and a post calls them in the order they registered. The
 * entries are shared pointers: a running post works on its own copy of the list while handlers
 * change the real one, and the removed flag carries a removal over to that copy. No lock is taken,
 * so calls from several threads need outside ordering.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

#include "engine/base/NeverDestroyed.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NeverDestroyed<NotificationCenter> center;
    return *center;
}

void NotificationCenter::addObserver(const void* target, std::string_view name, Handler handler) {
    if (hasObserver(target, name)) {
        return;
    }
    // The map's transparent comparison finds a string_view without building a string; only a new
    // name is copied.
    auto list = observers_.find(name);
    if (list == observers_.end()) {
        list = observers_.emplace(std::string(name), ObserverList()).first;
    }
    list->second.push_back(std::make_shared<Observer>(Observer{target, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* target, std::string_view name) {
    auto list = observers_.find(name);
    if (list == observers_.end()) {
        return;
    }
    auto& entries = list->second;
    for (auto& observer : entries) {
        if (observer->target == target) {
            // Marked before erasing, because a snapshot may still hold this observer after the
            // list drops it.
            observer->removed = true;
        }
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const auto& observer) { return observer->removed; }),
                  entries.end());
    if (entries.empty()) {
        observers_.erase(list);
    }
}

size_t NotificationCenter::removeAllObservers(const void* target) {
    // Names are collected first, since removeObserver may erase the map entry the loop stands on.
    // A target has one observer per name, so their number is also the count of observers removed.
    std::vector<std::string> names;
    for (const auto& [name, entries] : observers_) {
        for (const auto& observer : entries) {
            if (observer->target == target) {
                names.push_back(name);
                break;
            }
        }
    }
    for (const std::string& name : names) {
        removeObserver(target, name);
    }
    return names.size();
}

void NotificationCenter::postNotification(std::string_view name, RefObject* object) {
    auto list = observers_.find(name);
    if (list == observers_.end()) {
        return;
    }
    // Observers change the lists while they run; walk a snapshot and skip the removed.
    const ObserverList snapshot = list->second;
    // The snapshot also keeps a handler alive while it runs, even when it removes its own
    // observer.
    for (const auto& observer : snapshot) {
        if (!observer->removed) {
            observer->handler(object);
        }
    }
}

bool NotificationCenter::hasObserver(const void* target, std::string_view name) const {
    auto list = observers_.find(name);
    if (list == observers_.end()) {
        return false;
    }
    return std::any_of(list->second.begin(), list->second.end(),
                       [target](const auto& observer) { return observer->target == target; });
}

size_t NotificationCenter::getObserverCount(std::string_view name) const {
    auto list = observers_.find(name);
    return list == observers_.end() ? 0 : list->second.size();
}

}  // namespace engine
