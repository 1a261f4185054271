/*
 * Steps the actions of each target once per update and drops those that are done. Actions are
 * grouped in one entry per target, which carries the pause flag and retains both sides. Every
 * removal goes through detach(), whether a caller asks for it or update() finds the action
 * finished. Start times are kept apart from the entries and used up by the next update.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

namespace engine {

ActionManager& ActionManager::shared() {
    static NeverDestroyed<ActionManager> manager;
    return *manager;
}

ActionManager::ActionManager() {
    Scheduler::shared().scheduleUpdate(
        this, [this](float dt) { update(dt); }, Scheduler::kSystemPriority, false);
}

// Compares addresses and returns null for an unknown target. addAction() looks here before making
// an entry, so a target has at most one.
std::shared_ptr<ActionManager::Entry> ActionManager::find(const RefObject* target) const {
    for (const auto& entry : entries_) {
        if (entry->target.get() == target) {
            return entry;
        }
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, RefObject* target, bool paused) {
    if (!action || !target) {
        return;
    }
    auto entry = find(target);
    if (!entry) {
        entry = std::make_shared<Entry>();
        entry->target.reset(target);
        // The paused argument counts only for a new entry; a target that already has actions keeps
        // its present state.
        entry->paused = paused;
        entries_.push_back(entry);
    }
    entry->actions.emplace_back(action);
    started_[action] = Clock::current().now();
    action->startWithTarget(target);
}

void ActionManager::detach(const std::shared_ptr<Entry>& entry, Action* action) {
    auto& actions = entry->actions;
    auto found = std::find_if(actions.begin(), actions.end(),
                              [action](const auto& held) { return held.get() == action; });
    // removeAction() tries every entry, and update() may find that an action removed itself during
    // its step, so a missing action is normal.
    if (found == actions.end()) {
        return;
    }
    // Keep both alive until the lists are consistent: releasing can destroy the target, whose
    // destructor comes back here.
    RefPtr<Action> keptAction = *found;
    actions.erase(found);
    // The key is a bare address that a later action could be given, so the record must not outlive
    // the action's place here.
    started_.erase(action);
    RefPtr<RefObject> keptTarget = entry->target;
    if (actions.empty()) {
        entries_.remove(entry);
    }
    // The target is still held by keptTarget, so stop() can use it. An action whose target is
    // already cleared is not stopped again.
    if (keptAction->getTarget()) {
        keptAction->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    // Walks a copy, because detach() removes an entry from entries_ when its last action goes.
    for (const auto& entry : std::list<std::shared_ptr<Entry>>(entries_)) {
        detach(entry, action);
    }
}

void ActionManager::removeActionByTag(int tag, const RefObject* target) {
    if (Action* action = getActionByTag(tag, target)) {
        detach(find(target), action);
    }
}

void ActionManager::removeAllActionsFromTarget(const RefObject* target) {
    auto entry = find(target);
    if (!entry) {
        return;
    }
    // Reads the list afresh on each pass, since stopping an action may change it; the local entry
    // stays valid after it has left entries_.
    while (!entry->actions.empty()) {
        detach(entry, entry->actions.back().get());
    }
}

Action* ActionManager::getActionByTag(int tag, const RefObject* target) const {
    auto entry = find(target);
    // Untagged actions carry kInvalidTag, so looking for that value must find nothing rather than
    // the first untagged one.
    if (!entry || tag == Action::kInvalidTag) {
        return nullptr;
    }
    for (const auto& action : entry->actions) {
        if (action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const RefObject* target) const {
    auto entry = find(target);
    return entry ? entry->actions.size() : 0;
}

void ActionManager::pauseTarget(const RefObject* target) {
    if (auto entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(const RefObject* target) {
    if (auto entry = find(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const RefObject* target) const {
    auto entry = find(target);
    return entry && entry->paused;
}

bool ActionManager::hasRunningActions() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const auto& entry) { return !entry->paused && !entry->actions.empty(); });
}

void ActionManager::update(float dt) {
    const double now = Clock::current().now();
    std::map<const Action*, double> started;
    // Taking the whole map makes a recorded start count for one update only, even when the target
    // is paused and its action is not stepped.
    started.swap(started_);
    // Actions add and remove actions (and targets) while they step: walk snapshots and check that
    // each is still held before stepping it.
    const std::list<std::shared_ptr<Entry>> entries = entries_;
    for (const auto& entry : entries) {
        if (entry->paused) {
            continue;
        }
        // The copied pointers retain the actions, so one that is removed during its own step still
        // exists for the isDone() call after it.
        const std::vector<RefPtr<Action>> actions = entry->actions;
        for (const auto& action : actions) {
            auto& held = entry->actions;
            const bool stillHeld = std::any_of(
                held.begin(), held.end(), [&](const auto& a) { return a.get() == action.get(); });
            // The pause flag is read again for each action because an earlier one may have paused
            // this target.
            if (!stillHeld || entry->paused) {
                continue;
            }
            const auto start = started.find(action.get());
            const float since = start == started.end()
                                    ? dt
                                    : static_cast<float>(std::max(0.0, now - start->second));
            // With a dt of 0.5 and a start 0.2 before now, the step is 0.2; without a recorded
            // start it is the full dt. A start later than now counts as 0, so time never runs
            // backwards.
            action->step(std::min(dt, since));
            if (action->isDone()) {
                detach(entry, action.get());
            }
        }
    }
}

}  // namespace engine
