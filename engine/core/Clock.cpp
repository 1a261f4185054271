/*
 * Keeps one process-wide pointer to a clock and reads the time through it, using a shared real
 * clock while the pointer is null.
 */
#include "engine/core/Clock.h"

#include <sys/time.h>

#include <cmath>

#include "engine/base/NeverDestroyed.h"

namespace engine {

namespace {

const RealClock& realClock() {
    static NeverDestroyed<RealClock> clock;
    return *clock;
}

const Clock*& installedClock() {
    static const Clock* clock = nullptr;
    return clock;
}

}  // namespace

const Clock& Clock::current() {
    const Clock* clock = installedClock();
    return clock ? *clock : realClock();
}

void Clock::install(const Clock* clock) {
    installedClock() = clock;
}

long long Clock::nowSeconds() {
    // Floor rounds down, not toward zero: a virtual clock at -0.5 gives -1, where a bare cast
    // would give 0.
    return static_cast<long long>(std::floor(current().now()));
}

double RealClock::now() const {
    timeval time{};
    gettimeofday(&time, nullptr);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1000000.0;
}

VirtualClock::VirtualClock() : now_(std::floor(RealClock().now())) {}

}  // namespace engine
