/*
 * Translates mouse events into touches on the stage. press, move and release share the two flags,
 * so a move or release without its press sends nothing, while pinch keeps no state and plays a
 * whole gesture in one call.
 */
#include "host/shared/MouseFingers.h"

#include <cmath>

#include "engine/stage/Stage.h"

using engine::Point;
using engine::Stage;

namespace {

constexpr int kMouseFinger = 0;
// The finger numbers of the three gestures do not overlap, so a pinch can run while a button is
// held without taking over its finger.
constexpr int kPanFingers[2] = {1, 2};
constexpr int kPinchFingers[2] = {3, 4};
// Each finger sits 40 to one side of the pointer; the pair stays 80 apart while it moves, so a
// drag pans without scaling.
constexpr float kPanFingerOffset = 40;
constexpr float kPinchFingerOffset = 100;
constexpr float kWheelStepFactor = 1.1f;
constexpr int kPinchSteps = 5;

const Point kPanOffset(kPanFingerOffset, 0);

}  // namespace

void MouseFingers::press(Button button, const Point& point) {
    Stage& stage = Stage::getInstance();
    if (button == Button::Left) {
        fingerDown_ = true;
        stage.handleTouchBegan(kMouseFinger, point);
        return;
    }
    panning_ = true;
    panPoint_ = point;
    stage.handleTouchBegan(kPanFingers[0], point - kPanOffset);
    stage.handleTouchBegan(kPanFingers[1], point + kPanOffset);
}

void MouseFingers::move(const Point& point) {
    Stage& stage = Stage::getInstance();
    if (fingerDown_) {
        stage.handleTouchMoved(kMouseFinger, point);
    }
    if (panning_) {
        stage.handleTouchMoved(kPanFingers[0], point - kPanOffset);
        stage.handleTouchMoved(kPanFingers[1], point + kPanOffset);
        panPoint_ = point;
    }
}

void MouseFingers::release(Button button, const Point& point) {
    Stage& stage = Stage::getInstance();
    if (button == Button::Left && fingerDown_) {
        fingerDown_ = false;
        stage.handleTouchEnded(kMouseFinger, point);
    } else if (button == Button::Right && panning_) {
        panning_ = false;
        // The fingers lift where they last were, not at the release point, so lifting adds no
        // movement to the pan.
        stage.handleTouchEnded(kPanFingers[1], panPoint_ + kPanOffset);
        stage.handleTouchEnded(kPanFingers[0], panPoint_ - kPanOffset);
    }
}

void MouseFingers::pinch(const Point& point, float factor) {
    Stage& stage = Stage::getInstance();
    const Point start(kPinchFingerOffset, 0);
    stage.handleTouchBegan(kPinchFingers[0], point - start);
    stage.handleTouchBegan(kPinchFingers[1], point + start);
    Point reached = start;
    for (int i = 1; i <= kPinchSteps; ++i) {
        // Grows evenly from the start offset, not from the last step: with factor 1.1 the offset
        // goes 102, 104, 106, 108, 110, with factor 0.5 it goes 90, 80, 70, 60, 50.
        reached = start * (1 + (factor - 1) * static_cast<float>(i) / kPinchSteps);
        stage.handleTouchMoved(kPinchFingers[0], point - reached);
        stage.handleTouchMoved(kPinchFingers[1], point + reached);
    }
    stage.handleTouchEnded(kPinchFingers[1], point + reached);
    stage.handleTouchEnded(kPinchFingers[0], point - reached);
}

float MouseFingers::wheelFactor(float steps) {
    // Steps multiply: 2 give 1.21, 0 gives 1 and -1 gives about 0.91, which undoes one step
    // forward.
    return std::pow(kWheelStepFactor, steps);
}
