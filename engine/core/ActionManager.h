// Runs actions on their targets, one step per frame (ticked by the scheduler before any other
// update). A target and its actions are retained while any of them runs. An action's first step
// counts only the time since it started (on the engine's clock), however long the frame.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Action.h"

namespace engine {

class ActionManager {
public:
    static ActionManager& shared();

    // Starts the action on the target. A target that is not running yet (a node outside the
    // scene) adds its actions paused.
    void addAction(Action* action, RefObject* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const RefObject* target);
    void removeAllActionsFromTarget(const RefObject* target);
    Action* getActionByTag(int tag, const RefObject* target) const;
    size_t getNumberOfRunningActionsInTarget(const RefObject* target) const;

    void pauseTarget(const RefObject* target);
    void resumeTarget(const RefObject* target);
    bool isTargetPaused(const RefObject* target) const;
    // An action runs on a target that is not paused: the next frame moves it on.
    bool hasRunningActions() const;

    void update(float dt);

private:
    friend class NeverDestroyed<ActionManager>;
    ActionManager();

    struct Entry {
        RefPtr<RefObject> target;
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };

    std::shared_ptr<Entry> find(const RefObject* target) const;
    // Detaches the action; the entry goes when its last action does.
    void detach(const std::shared_ptr<Entry>& entry, Action* action);

    std::list<std::shared_ptr<Entry>> entries_;
    // The clock when each action added since the last update started.
    std::map<const Action*, double> started_;
};

}  // namespace engine
