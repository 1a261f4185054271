// Per-frame updates and timers on targets. The stage calls update(dt) once a frame: per-frame
// updates run first, by priority (the action manager's at the lowest), then the timers that are
// due. Targets are not retained; whoever schedules on a target unschedules before it goes.
// Frames need not come at a steady rate: a timer's first frame counts only the time since it was
// scheduled (on the engine's clock), and the scheduler tells when its next timer falls due.
#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/NeverDestroyed.h"

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    static constexpr int kSystemPriority = INT_MIN;

    static Scheduler& shared();

    // A timer fires first after delay seconds, then every interval seconds (0: every frame),
    // repeat more times (kRepeatForever: until unscheduled). The callback gets the seconds since
    // the timer last fired (or was scheduled). Scheduling a key again on the target replaces it.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat, float delay, bool paused);
    template <class T>
    void schedule(T* target, void (T::*selector)(float), float interval, unsigned repeat,
                  float delay, bool paused) {
        schedule(
            static_cast<const void*>(target), selectorKey(selector),
            [target, selector](float dt) { (target->*selector)(dt); }, interval, repeat, delay,
            paused);
    }
    template <class T>
    void scheduleOnce(T* target, void (T::*selector)(float), float delay) {
        schedule(target, selector, 0, 0, delay, false);
    }
    void unschedule(const void* target, const std::string& key);
    template <class T>
    void unschedule(T* target, void (T::*selector)(float)) {
        unschedule(static_cast<const void*>(target), selectorKey(selector));
    }
    bool isScheduled(const void* target, const std::string& key) const;
    template <class T>
    bool isScheduled(T* target, void (T::*selector)(float)) const {
        return isScheduled(static_cast<const void*>(target), selectorKey(selector));
    }

    // Called every frame with the frame's dt, lower priorities first.
    void scheduleUpdate(const void* target, Callback callback, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void unscheduleAllForTarget(const void* target);
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

    // When the next timer falls due, on the engine's clock: now for a per-frame update (but the
    // engine's own at kSystemPriority, the action manager's, which says itself whether it has
    // work), empty when nothing is scheduled or all of it is paused.
    std::optional<double> getNextDueTime() const;

    // Member functions are told apart by the bytes of their pointers.
    template <class Selector>
    static std::string selectorKey(Selector selector) {
        std::string key(sizeof(selector), '\0');
        std::memcpy(key.data(), &selector, sizeof(selector));
        return key;
    }

private:
    friend class NeverDestroyed<Scheduler>;
    Scheduler() = default;

    struct Timer {
        const void* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned remainingRepeats;
        float nextFire;  // seconds of elapsed time at which it fires next
        float elapsed = 0;
        float lastFire = 0;
        bool paused;
        double scheduledAt;
        bool ticked = false;
        bool removed = false;
    };
    struct Update {
        const void* target;
        Callback callback;
        int priority;
        bool paused;
        bool removed = false;
    };

    void fireDueTimer(Timer& timer);
    double dueTime(const Timer& timer) const;

    std::list<std::shared_ptr<Timer>> timers_;
    std::list<std::shared_ptr<Update>> updates_;
    // The engine's clock at the last update; empty before the first.
    std::optional<double> lastUpdate_;
};

}  // namespace engine
