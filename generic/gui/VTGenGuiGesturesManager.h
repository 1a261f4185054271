// Turns the touches a board view forwards into tap, long-press, drag, two-finger pan and pinch
// gestures for its delegate. Tracks at most two fingers; the long press is a one-shot timer on
// the scheduler. Everything runs on the engine's thread.
#pragma once

#include "engine/base/Point.h"
#include "engine/base/RefObject.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Touch.h"
#include "generic/gui/VTGenGuiGesture.h"
#include "generic/gui/VTGenGuiGesturesDelegate.h"

class VTGenGuiGesturesManager : public engine::RefObject {
public:
    static constexpr int kGestureTypeCount = 5;

    // All gesture types start disabled.
    static VTGenGuiGesturesManager* create(VTGenGuiGesturesDelegate* delegate);

    VTGenGuiGesturesManager();
    ~VTGenGuiGesturesManager() override;

    // The delegate is not retained and must be set before the first touch.
    bool init(VTGenGuiGesturesDelegate* delegate);

    // True when the touch is taken as the first or second finger.
    bool touchBegan(engine::Touch* touch, engine::RefObject* event);
    // Re-examines both tracked touches, whichever one moved.
    void touchMoved(engine::Touch* touch, engine::RefObject* event);
    void touchEnded(engine::Touch* touch, engine::RefObject* event);
    // A cancelled touch ends like a lifted one and can still complete a tap.
    void touchCancelled(engine::Touch* touch, engine::RefObject* event);

    void cancelGesture(VTGenGuiGestureType type);
    void enableGesture(VTGenGuiGestureType type, bool enabled);

    engine::Touch* getFirstTouch() const { return firstTouch_.get(); }

private:
    enum MotionKind { MotionUndecided = 0, MotionPan = 1, MotionPinch = 2, MotionRotate = 3 };

    void longPressFired(float dt);
    void analyzeTouches();

    void takeFirstTouch(engine::Touch* touch, double now);
    void takeSecondTouch(engine::Touch* touch, double now);
    void resetPanAndPinch();

    void moveOneFinger();
    bool continuePanWithOneFinger(const engine::Point& location);
    void beginDragBeyondThreshold(const engine::Point& location);
    void cancelLongPressForDrag();
    void updateDrag(const engine::Point& location);

    void moveTwoFingers();
    void beginPan();
    void beginPinch();
    void updatePan();
    void updatePinch();

    void endOneFingerGestures(double now);
    void endLongPress();
    void releaseFirstTouch();
    void releaseSecondTouch();
    void resetStatesWhenNoTouch();

    void cancelLongPress();
    void cancelOngoing(VTGenGuiGestureType type, const engine::Point& location);

    VTGenGuiGestureState getState(VTGenGuiGestureType type) const { return gestureStates_[type]; }
    bool isActive(VTGenGuiGestureType type) const;
    // Sets the state first, so that a delegate calling back in sees it.
    void deliver(VTGenGuiGestureType type, VTGenGuiGestureState state,
                 const engine::Point& location, const engine::Point& delta = engine::Point::zero(),
                 float scale = 1);

    VTGenGuiGesturesDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Touch> firstTouch_;
    engine::RefPtr<engine::Touch> secondTouch_;
    double firstTouchTime_ = 0;
    double secondTouchTime_ = 0;
    engine::Point firstTouchBeganLocation_;
    engine::Point secondTouchBeganLocation_;
    float dragThreshold_;
    float tapMaxDuration_;
    float tapMaxDistance_;
    float longPressDelay_;
    engine::Point dragLocation_;
    engine::Point panLocation_;
    engine::Point pinchCenter_;
    float pinchBaseDistance_ = 0;
    float pinchScale_ = 1;
    int motionKind_ = MotionUndecided;
    float smoothedTranslation_ = 0;
    float smoothedRadial_ = 0;
    float smoothedRotation_ = 0;
    VTGenGuiGestureState gestureStates_[kGestureTypeCount];
};
