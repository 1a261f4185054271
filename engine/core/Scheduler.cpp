/*
 * Drives two lists of shared entries: per-frame updates sorted by priority, and timers in the
 * order they were scheduled. update() walks a copy of each list, so callbacks may change the lists
 * freely; the copy keeps an entry alive and its removed flag tells the walk to skip it. Timers
 * gather elapsed seconds there and fireDueTimer() compares them with nextFire. getNextDueTime()
 * turns the same numbers back into clock time, counting from the last update.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Clock.h"

namespace engine {

namespace {

// Flags entries before dropping them: a snapshot being walked in update() still holds them, and
// the flag is all that stops their callbacks there.
template <class List, class Predicate>
void markRemoved(List& list, Predicate predicate) {
    for (auto& entry : list) {
        if (predicate(*entry)) {
            entry->removed = true;
        }
    }
    list.remove_if([](const auto& entry) { return entry->removed; });
}

template <class List>
std::vector<typename List::value_type> snapshot(const List& list) {
    return {list.begin(), list.end()};
}

}  // namespace

Scheduler& Scheduler::shared() {
    static NeverDestroyed<Scheduler> scheduler;
    return *scheduler;
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback,
                         float interval, unsigned repeat, float delay, bool paused) {
    unschedule(target, key);
    // The delay becomes the first nextFire, so with a delay of 0 the timer is due at the first
    // update that reaches it unpaused.
    auto timer = std::make_shared<Timer>(Timer{target, key, std::move(callback), interval, repeat,
                                               delay, 0, 0, paused, Clock::current().now()});
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    markRemoved(timers_, [&](const Timer& t) { return t.target == target && t.key == key; });
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return timer->target == target && timer->key == key && !timer->removed;
    });
}

void Scheduler::scheduleUpdate(const void* target, Callback callback, int priority, bool paused) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<Update>(Update{target, std::move(callback), priority, paused});
    // Stops at the first higher priority, so equal priorities run in scheduling order: a new 0
    // among -1, 0, 5 goes just before the 5.
    auto position = std::find_if(updates_.begin(), updates_.end(), [priority](const auto& other) {
        return other->priority > priority;
    });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    markRemoved(updates_, [target](const Update& u) { return u.target == target; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    markRemoved(timers_, [target](const Timer& t) { return t.target == target; });
}

// Marks only the entries present now; one scheduled later on the target follows its own paused
// argument. A paused timer gathers no elapsed time.
void Scheduler::pauseTarget(const void* target) {
    for (auto& timer : timers_) {
        timer->paused = timer->paused || timer->target == target;
    }
    for (auto& entry : updates_) {
        entry->paused = entry->paused || entry->target == target;
    }
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& timer : timers_) {
        timer->paused = timer->paused && timer->target != target;
    }
    for (auto& entry : updates_) {
        entry->paused = entry->paused && entry->target != target;
    }
}

// The target's first timer answers, then its update; a target with neither counts as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto& timer : timers_) {
        if (timer->target == target) {
            return timer->paused;
        }
    }
    for (const auto& entry : updates_) {
        if (entry->target == target) {
            return entry->paused;
        }
    }
    return false;
}

void Scheduler::update(float dt) {
    const double now = Clock::current().now();
    lastUpdate_ = now;
    // Callbacks schedule and unschedule freely; walk snapshots and skip what was removed.
    for (const auto& entry : snapshot(updates_)) {
        if (!entry->removed && !entry->paused) {
            entry->callback(dt);
        }
    }
    // This copy is taken after the updates ran, so a timer they schedule is reached in the same
    // frame. Its scheduledAt may then be later than now, hence the floor of 0.
    for (const auto& timer : snapshot(timers_)) {
        if (timer->removed || timer->paused) {
            continue;
        }
        // A frame that comes long after the one before (the host waited while nothing moved)
        // owes a timer scheduled in between only the time since then.
        const float sinceScheduled = static_cast<float>(std::max(0.0, now - timer->scheduledAt));
        // With dt 5 and a timer scheduled 0.2 seconds ago, the first frame adds 0.2; later frames
        // add the full dt.
        timer->elapsed += timer->ticked ? dt : std::min(dt, sinceScheduled);
        timer->ticked = true;
        fireDueTimer(*timer);
    }
}

// Elapsed time is complete up to the last update, so the rest counts from there: nextFire 3,
// elapsed 2.5 and an update at 10 give 10.5. A timer not yet ticked counts from when it was
// scheduled.
double Scheduler::dueTime(const Timer& timer) const {
    const double remaining = timer.nextFire - timer.elapsed;
    if (!timer.ticked || !lastUpdate_) {
        return timer.scheduledAt + remaining;
    }
    return *lastUpdate_ + remaining;
}

std::optional<double> Scheduler::getNextDueTime() const {
    const bool perFrame = std::any_of(updates_.begin(), updates_.end(), [](const auto& entry) {
        return !entry->removed && !entry->paused && entry->priority != kSystemPriority;
    });
    if (perFrame) {
        return Clock::current().now();
    }
    std::optional<double> next;
    for (const auto& timer : timers_) {
        if (!timer->removed && !timer->paused) {
            const double due = dueTime(*timer);
            next = next ? std::min(*next, due) : due;
        }
    }
    return next;
}

void Scheduler::fireDueTimer(Timer& timer) {
    // A long frame can owe several firings of a timer with an interval; an every-frame timer
    // fires once.
    while (!timer.removed && !timer.paused && timer.elapsed >= timer.nextFire) {
        // With delay and interval 1, enough repeats and 3.5 seconds elapsed, the timer fires three
        // times: the first callback gets 3.5, the other two 0.
        const float sinceLast = timer.elapsed - timer.lastFire;
        timer.lastFire = timer.elapsed;
        const bool last = timer.remainingRepeats == 0;
        // Removal comes before the last callback, so the callback finds the key free and can
        // schedule it again. The caller's snapshot keeps the timer alive meanwhile.
        if (last) {
            timer.removed = true;
            timers_.remove_if([&timer](const auto& entry) { return entry.get() == &timer; });
        } else if (timer.remainingRepeats != kRepeatForever) {
            --timer.remainingRepeats;
        }
        // Advances from the planned time, not from elapsed, so late frames don't push later
        // firings back.
        timer.nextFire += timer.interval;
        // Keep the callback alive while it runs: it may unschedule its own timer.
        Callback callback = timer.callback;
        callback(sinceLast);
        // An interval of 0 leaves nextFire where it was, and the loop would never end without this
        // return.
        if (last || timer.interval <= 0) {
            return;
        }
    }
}

}  // namespace engine
