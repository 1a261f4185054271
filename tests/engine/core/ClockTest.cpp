/*
 * Checks that a virtual clock moves only by advance(), whole seconds drop the fraction, and
 * installing null brings real time back.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using namespace engine;

TEST(Clock, VirtualClockMovesOnlyWhenTold) {
    VirtualClock clock(1000.5);
    Clock::install(&clock);
    EXPECT_DOUBLE_EQ(Clock::current().now(), 1000.5);
    EXPECT_EQ(Clock::nowSeconds(), 1000);
    clock.advance(5);
    EXPECT_EQ(Clock::nowSeconds(), 1005);
    Clock::install(nullptr);
    EXPECT_GT(Clock::current().now(), 1.0e9);  // the real time of day
}
