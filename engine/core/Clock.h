// Every "now" of the system: the play clock, tap timing, timers and animations read it. The real
// clock is the time of day; a virtual clock only moves when told, so runs are exact and repeatable.
#pragma once

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch, with fractions.
    virtual double now() const = 0;

    // The installed clock (the real one unless another is installed).
    static const Clock& current();
    // Installs a clock the caller keeps alive; null goes back to the real clock.
    static void install(const Clock* clock);
    // The whole seconds of now.
    static long long nowSeconds();
};

class RealClock : public Clock {
public:
    double now() const override;
};

class VirtualClock : public Clock {
public:
    // Starts at the given time, or at the real time of day when none is given.
    VirtualClock();
    explicit VirtualClock(double start) : now_(start) {}

    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

private:
    double now_;
};

}  // namespace engine
