// The mouse as fingers, for the hosts on this machine that have no touch screen to hand: the left
// button is one finger, a right-drag two fingers panning side by side, and a wheel step a pinch
// of two fingers around the pointer. Points are window points, origin top-left; the touches go
// to the stage.
#pragma once

#include "engine/base/Point.h"

class MouseFingers {
public:
    enum class Button { Left, Right };

    void press(Button button, const engine::Point& point);
    void move(const engine::Point& point);
    void release(Button button, const engine::Point& point);
    // Two fingers around the point spread (or close) by the factor.
    static void pinch(const engine::Point& point, float factor);
    // The pinch factor of wheel steps, positive away from the user.
    static float wheelFactor(float steps);

private:
    bool fingerDown_ = false;
    bool panning_ = false;
    engine::Point panPoint_;
};
