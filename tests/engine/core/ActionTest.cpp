/*
 * Runs timed actions on the shared action manager under a virtual clock, so that no test waits for
 * real time. Each tick advances the clock and then updates the manager, which steps the actions of
 * each target that is not paused. Callbacks count their calls and probes record progress from 0 to
 * 1, which shows both when an action ran and how far it got.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/CallbackStep.h"
#include "engine/core/Clock.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Sequence.h"

using namespace engine;

namespace {

// Records the progress values it is updated with.
class Probe : public FiniteTimeAction {
public:
    // The vector belongs to the test and must outlive the action, which writes to it on every
    // update.
    static Probe* create(float duration, std::vector<float>* seen) {
        Probe* probe = createObject<Probe>(duration);
        probe->seen_ = seen;
        return probe;
    }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float progress) override { seen_->push_back(progress); }

private:
    std::vector<float>* seen_ = nullptr;
};

// Frames come as the stage makes them: the clock moves on, then the actions step.
class ActionTest : public ::testing::Test {
protected:
    ActionTest() { Clock::install(&clock); }
    // The manager is shared by all tests, so actions left over would run later with callbacks and
    // a clock that no longer exist. They go before the clock is taken out.
    ~ActionTest() override {
        manager.removeAllActionsFromTarget(target);
        Clock::install(nullptr);
    }
    void tick(float dt) {
        clock.advance(dt);
        manager.update(dt);
    }
    VirtualClock clock{1000};
    ActionManager& manager = ActionManager::shared();
    RefObject* target = createObject<RefObject>();
};

}  // namespace

TEST_F(ActionTest, DelayThenCallbackRunsAtTheDelay) {
    int calls = 0;
    manager.addAction(
        Sequence::create({DelayTime::create(0.75f), CallbackStep::create([&] { ++calls; })}),
        target, false);
    // 29 frames of 0.025 make 0.725 seconds, short of the delay. The 30th reaches 0.75 only up to
    // float rounding, so two more frames are allowed before the callback must have run.
    for (int frame = 0; frame < 29; ++frame) {
        tick(0.025f);
    }
    EXPECT_EQ(calls, 0);
    tick(0.025f);
    tick(0.025f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(target), 0u);
}

TEST_F(ActionTest, SequenceRunsChildrenInTurnAndFinishesSkippedOnes) {
    std::vector<float> first, second;
    // The children share a sequence of two seconds; after half a second the first is at 0.5 and
    // the second has not been updated at all.
    manager.addAction(Sequence::create({Probe::create(1, &first), Probe::create(1, &second)}),
                      target, false);
    tick(0.5f);
    EXPECT_EQ(first, (std::vector<float>{0.5f}));
    EXPECT_TRUE(second.empty());
    tick(2.0f);  // jumps past both: each still ends at 1
    EXPECT_EQ(first, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(second, (std::vector<float>{1}));
}

TEST_F(ActionTest, TaggedActionCanBeFoundAndRemovedBeforeItRuns) {
    int calls = 0;
    auto* delayed =
        Sequence::create({DelayTime::create(1), CallbackStep::create([&] { ++calls; })});
    delayed->setTag(7);
    manager.addAction(delayed, target, false);
    EXPECT_EQ(manager.getActionByTag(7, target), delayed);
    manager.removeActionByTag(7, target);
    // Two seconds pass the delay of one, so the callback would have run had the removal failed.
    tick(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager.getActionByTag(7, target), nullptr);
}

TEST_F(ActionTest, PausedTargetWaitsUntilResumed) {
    int calls = 0;
    // The last argument adds the action paused: even a callback that takes no time waits for the
    // target to resume.
    manager.addAction(CallbackStep::create([&] { ++calls; }), target, true);
    tick(1);
    EXPECT_EQ(calls, 0);
    manager.resumeTarget(target);
    tick(1);
    EXPECT_EQ(calls, 1);
}

// The callback removes the very sequence that is calling it, so the manager has to cope with a
// removal in the middle of a step. Had the sequence gone on, the count would be 11.
TEST_F(ActionTest, CallbackMayStopItsOwnSequence) {
    int calls = 0;
    manager.addAction(Sequence::create({CallbackStep::create([&] {
                                            ++calls;
                                            manager.removeAllActionsFromTarget(target);
                                        }),
                                        CallbackStep::create([&] { calls += 10; })}),
                      target, false);
    tick(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, RunningTargetIsRetainedUntilItsLastActionEnds) {
    RefObject* held = createObject<RefObject>();
    const unsigned references = held->getReferenceCount();
    manager.addAction(DelayTime::create(1), held, false);
    // The manager holds one reference to the target while an action runs, and gives it back in the
    // same update that ends the action.
    EXPECT_EQ(held->getReferenceCount(), references + 1);
    tick(1);
    EXPECT_EQ(held->getReferenceCount(), references);
}

// A host that draws only when needed leaves long gaps between frames: an action started in one
// moves on by the time since it started, not by the whole gap.
TEST_F(ActionTest, ActionStartedBetweenDistantFramesStepsFromItsStart) {
    std::vector<float> seen;
    tick(0.1f);
    EXPECT_FALSE(manager.hasRunningActions());
    clock.advance(9.75f);
    // Added 9.75 seconds after the last frame and 0.25 before the next, so the first step is 0.25
    // and not the 10 passed to update(). From the second step on the action follows the frames
    // again: 0.25 + 0.25 = 0.5.
    manager.addAction(Probe::create(1, &seen), target, false);
    EXPECT_TRUE(manager.hasRunningActions());
    clock.advance(0.25f);
    manager.update(10);  // the frame's dt: the whole gap
    EXPECT_EQ(seen, (std::vector<float>{0.25f}));
    tick(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(ActionTest, PausedActionsDoNotCountAsRunning) {
    manager.addAction(DelayTime::create(1), target, true);
    EXPECT_FALSE(manager.hasRunningActions());
    manager.resumeTarget(target);
    EXPECT_TRUE(manager.hasRunningActions());
}
