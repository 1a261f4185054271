/*
 * Drives the shared scheduler with a hand-moved clock and checks when timers and per-frame updates
 * fire, which dt they receive and what next due time is reported. Callbacks leave their trace in
 * the ticker's list or in a local variable. The scheduler outlives each test, so targets are
 * unscheduled before they go out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

using namespace engine;

namespace {

struct Ticker {
    std::vector<float> fired;
    void tick(float dt) { fired.push_back(dt); }
    // No frame has a dt of -1, so this entry tells the two callbacks apart in the shared list.
    void other(float) { fired.push_back(-1); }
};

// Frames come as the stage makes them: the clock moves on, then the scheduler is ticked.
class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() { Clock::install(&clock); }
    ~SchedulerTest() override {
        // The body runs before the members are destroyed, so the ticker and the clock still exist
        // while the shared objects let go of them.
        scheduler.unscheduleAllForTarget(&ticker);
        Clock::install(nullptr);
    }
    void tick(float dt) {
        clock.advance(dt);
        scheduler.update(dt);
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            tick(dt);
        }
    }
    VirtualClock clock{1000};
    Scheduler& scheduler = Scheduler::shared();
    Ticker ticker;
};

}  // namespace

TEST_F(SchedulerTest, OneShotTimerFiresOnceAfterItsDelay) {
    scheduler.scheduleOnce(&ticker, &Ticker::tick, 0.35f);
    // 13 frames of 0.025 s make 0.325 s, short of the delay; two more make 0.375 s. Going one
    // frame past 0.35 keeps rounding in the summed floats from deciding the result.
    frames(13, 0.025f);
    EXPECT_TRUE(ticker.fired.empty());
    frames(2, 0.025f);
    ASSERT_EQ(ticker.fired.size(), 1u);
    EXPECT_NEAR(ticker.fired[0], 0.35f, 0.03f);
    EXPECT_FALSE(scheduler.isScheduled(&ticker, &Ticker::tick));
    frames(40, 0.025f);
    EXPECT_EQ(ticker.fired.size(), 1u);
}

TEST_F(SchedulerTest, RepeatingTimerFiresEveryIntervalAndCatchesUp) {
    scheduler.schedule(&ticker, &Ticker::tick, 0.1f, Scheduler::kRepeatForever, 0.1f, false);
    // Firings fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes five.
    frames(10, 0.05f);  // 0.5 s
    EXPECT_EQ(ticker.fired.size(), 5u);
    tick(0.3f);  // a long frame owes three firings
    EXPECT_EQ(ticker.fired.size(), 8u);
}

TEST_F(SchedulerTest, RepeatCountAndEveryFrameInterval) {
    // An interval of 0 fires once per frame. The third of the five frames uses up the repeat
    // count, and the last two add nothing.
    scheduler.schedule(&ticker, &Ticker::tick, 0, 2, 0, false);
    frames(5, 0.1f);
    EXPECT_EQ(ticker.fired.size(), 3u);  // the first firing and two repeats
}

TEST_F(SchedulerTest, UnscheduleOneOrAllAndPause) {
    scheduler.schedule(&ticker, &Ticker::tick, 0, Scheduler::kRepeatForever, 0, false);
    scheduler.schedule(&ticker, &Ticker::other, 0, Scheduler::kRepeatForever, 0, false);
    tick(0.1f);
    EXPECT_EQ(ticker.fired, (std::vector<float>{0.1f, -1}));
    scheduler.unschedule(&ticker, &Ticker::tick);
    tick(0.1f);
    // Two entries from the first frame plus one from the callback that is still scheduled.
    EXPECT_EQ(ticker.fired.size(), 3u);
    scheduler.pauseTarget(&ticker);
    EXPECT_TRUE(scheduler.isTargetPaused(&ticker));
    tick(0.1f);
    EXPECT_EQ(ticker.fired.size(), 3u);
    // Resumed first, so that the silence in the last frame comes from the unscheduling and not
    // from the pause.
    scheduler.resumeTarget(&ticker);
    scheduler.unscheduleAllForTarget(&ticker);
    tick(0.1f);
    EXPECT_EQ(ticker.fired.size(), 3u);
}

TEST_F(SchedulerTest, TimerUnschedulingItselfWhileFiring) {
    int calls = 0;
    scheduler.schedule(
        &ticker, "self",
        [&](float) {
            ++calls;
            // Removes the timer while the scheduler is still inside its callback; the two later
            // frames must not call it again.
            scheduler.unschedule(&ticker, "self");
        },
        0, Scheduler::kRepeatForever, 0, false);
    frames(3, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UpdatesRunEveryFrameByPriorityBeforeTimers) {
    std::vector<int> order;
    // Only the addresses matter here: they serve as the targets of the two updates.
    int late = 0, early = 0;
    // Scheduled first but with priority 5, so it must run after the update with priority -5: the
    // lower number goes first, whatever the order of scheduling.
    scheduler.scheduleUpdate(
        &late, [&](float) { order.push_back(2); }, 5, false);
    scheduler.scheduleUpdate(
        &early, [&](float) { order.push_back(1); }, -5, false);
    scheduler.schedule(
        &ticker, "timer", [&](float) { order.push_back(3); }, 0, 0, 0, false);
    tick(0.1f);
    // The targets are locals and the fixture clears only the ticker, so both must be unscheduled
    // before the test returns.
    scheduler.unscheduleUpdate(&late);
    scheduler.unscheduleUpdate(&early);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A host that draws only when needed leaves long gaps between frames: a timer scheduled in one
// waits its delay from when it was scheduled, and says when that is.
TEST_F(SchedulerTest, TimerScheduledBetweenDistantFramesCountsFromItsScheduling) {
    tick(0.1f);
    EXPECT_EQ(scheduler.getNextDueTime(), std::nullopt);
    // Time passes without an update, so the timer below is scheduled 9.8 s after the last frame.
    clock.advance(9.8f);
    scheduler.scheduleOnce(&ticker, &Ticker::tick, 0.5f);
    EXPECT_DOUBLE_EQ(*scheduler.getNextDueTime(), clock.now() + 0.5);
    clock.advance(0.1f);
    // Only 0.1 s of this dt lies after the scheduling. Counting all 9.9 s would fire the 0.5 s
    // timer at once; instead 0.4 s remain.
    scheduler.update(9.9f);  // the frame's dt: the whole gap
    EXPECT_TRUE(ticker.fired.empty());
    EXPECT_NEAR(*scheduler.getNextDueTime(), clock.now() + 0.4, 1e-5);
    frames(4, 0.1f);
    ASSERT_EQ(ticker.fired.size(), 1u);
    // The callback gets the time since scheduling, 0.1 + 4 x 0.1 = 0.5 s, and not the long gap.
    EXPECT_NEAR(ticker.fired[0], 0.5f, 1e-5);
}

TEST_F(SchedulerTest, NextDueTimeLeavesOutPausedTimersAndMeansNowForPerFrameUpdates) {
    scheduler.scheduleOnce(&ticker, &Ticker::tick, 2);
    scheduler.pauseTarget(&ticker);
    EXPECT_EQ(scheduler.getNextDueTime(), std::nullopt);
    scheduler.resumeTarget(&ticker);
    EXPECT_DOUBLE_EQ(*scheduler.getNextDueTime(), clock.now() + 2);
    int updates = 0;
    scheduler.scheduleUpdate(
        &updates, [&](float) { ++updates; }, 0, false);
    // A per-frame update is due at once and so comes ahead of the timer that is 2 s away.
    EXPECT_DOUBLE_EQ(*scheduler.getNextDueTime(), clock.now());
    scheduler.unscheduleUpdate(&updates);
}
