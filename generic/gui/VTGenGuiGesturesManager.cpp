/*
 * Follows up to two touches and turns their movement into gesture events for one delegate. Touches
 * land in a first and a second slot, and the second is filled only while the first is. One finger
 * can tap, long-press or drag, while two fingers are analysed for the motion that dominates and
 * can then pan or pinch. Each gesture type has an entry in a state table that decides whether it
 * may begin, continue or end. An ended or cancelled type stays blocked until no tracked finger is
 * left. Events reach the delegate in the middle of a step, so later steps read the states again.
 */
#include "generic/gui/VTGenGuiGesturesManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "generic/puzzle/VTAppUtils.h"

using engine::Point;
using engine::Touch;

namespace {

// Distances are given per unit of device density: at density 2 a drag needs more than 20 units of
// movement.
constexpr float kDragThresholdPerDensity = 10;
// Twice the drag threshold, so a quick, short stroke can deliver a drag and still count as a tap.
constexpr float kTapMaxDistancePerDensity = 20;
// Shorter than the long-press delay, so the time allowed for a tap is over before the long press
// is due.
constexpr float kTapMaxDuration = 0.3f;
constexpr float kLongPressDelay = 0.35f;
// How far the finger distance must stray from what the scale predicts before a pinch begins.
constexpr float kPinchDeadZone = 8;
// Weight of the newest sample in the moving averages of two-finger motion.
constexpr float kSmoothingWeight = 0.4f;
// Translation and turning count half against spreading, so a small spread already reads as pinch.
constexpr float kTranslationWeight = 0.5f;
constexpr float kRotationWeight = 0.5f;
// One measure wins over another when it is this many times larger (or the other is 0).
constexpr float kDominanceRatio = 1.4f;
constexpr float kFingerCount = 2;

// One sample of two-finger motion, averaged per finger.
struct TwoFingerMotion {
    // Length of the mean finger movement, so it has no sign, unlike the two measures below.
    float translation = 0;
    // Movement along the line through the fingers: positive when they spread, negative when they
    // close.
    float radial = 0;
    // Movement across that line: its sign tells the direction of turning.
    float tangential = 0;
};

// Splits the current deltas into shared movement, spreading and turning. Fingers at (0,0) and
// (10,0) moving by (-2,0) and (2,0) give translation 0 and radial 2. If both move by (3,0)
// instead, the radial parts -3 and 3 cancel and the translation is 3.
TwoFingerMotion measureMotion(const Touch& first, const Touch& second) {
    const Point middle = first.getLocation().midpoint(second.getLocation());
    Point sumDelta;
    TwoFingerMotion motion;
    for (const Touch* touch : {&first, &second}) {
        const Point delta = touch->getDelta();
        sumDelta += delta;
        const Point outward = touch->getLocation() - middle;
        const float length = outward.length();
        // Both fingers on one point: no direction to split the motion along.
        if (length == 0) {
            continue;
        }
        const Point unit = outward / length;
        // The dot product with the unit vector gives the outward part, and the cross product below
        // gives the part at right angles to it.
        motion.radial += delta.x * unit.x + delta.y * unit.y;
        motion.tangential += delta.y * unit.x - delta.x * unit.y;
    }
    motion.translation = (sumDelta / kFingerCount).length();
    motion.radial /= kFingerCount;
    motion.tangential /= kFingerCount;
    return motion;
}

// Exponential moving average. Starting from 0, three samples of 10 give 4, 6.4 and 7.84, so a
// single jerky event cannot decide the kind of motion on its own.
float smooth(float average, float sample) {
    return (1 - kSmoothingWeight) * average + kSmoothingWeight * sample;
}

// The test for 0 comes first to avoid the division. It also means that a measure of 0 wins over
// another 0.
bool dominates(float measure, float other) {
    return other == 0 || measure / other > kDominanceRatio;
}

// Guards the state table, because the type is used directly as an array index.
bool isGestureType(VTGenGuiGestureType type) {
    return static_cast<int>(type) >= 0 &&
           static_cast<int>(type) < VTGenGuiGesturesManager::kGestureTypeCount;
}

}  // namespace

VTGenGuiGesturesManager* VTGenGuiGesturesManager::create(VTGenGuiGesturesDelegate* delegate) {
    return engine::createObject<VTGenGuiGesturesManager>(delegate);
}

VTGenGuiGesturesManager::VTGenGuiGesturesManager() {
    // Distances grow with the density of the screen, while the two durations are used as they are.
    const float density = VTAppUtils::getDeviceDensity();
    dragThreshold_ = kDragThresholdPerDensity * density;
    tapMaxDuration_ = kTapMaxDuration;
    tapMaxDistance_ = kTapMaxDistancePerDensity * density;
    longPressDelay_ = kLongPressDelay;
    // The array has no initialiser in the class, so it must be filled here before any state is
    // read.
    std::fill(std::begin(gestureStates_), std::end(gestureStates_), VTGenGuiGestureStateDisabled);
}

VTGenGuiGesturesManager::~VTGenGuiGesturesManager() {
    // The scheduler does not retain its targets: a pending long press must not outlive us.
    engine::Scheduler::shared().unschedule(this, &VTGenGuiGesturesManager::longPressFired);
}

bool VTGenGuiGesturesManager::init(VTGenGuiGesturesDelegate* delegate) {
    delegate_ = delegate;
    return true;
}

// Takes the first free slot. A second finger is refused while a one-finger drag is moving, and
// also after a fired long press has ended with another finger still down. Returning false leaves
// both slots and the pan and pinch values untouched.
bool VTGenGuiGesturesManager::touchBegan(Touch* touch, engine::RefObject*) {
    const double now = engine::Clock::current().now();
    if (!firstTouch_) {
        takeFirstTouch(touch, now);
    } else if (!secondTouch_ &&
               getState(VTGenGuiGestureTypeLongPress) != VTGenGuiGestureStateEnded &&
               getState(VTGenGuiGestureTypeDrag) != VTGenGuiGestureStateChanged) {
        takeSecondTouch(touch, now);
    } else {
        return false;
    }
    // Must follow the taking of the touch, since it reads the slots. It also lets a pan that is
    // still active go on from the new midpoint without a jump.
    resetPanAndPinch();
    return true;
}

void VTGenGuiGesturesManager::takeFirstTouch(Touch* touch, double now) {
    firstTouch_.reset(touch);
    firstTouchTime_ = now;
    firstTouchBeganLocation_ = touch->getLocation();
    // The timer starts only from Possible, so a disabled long press, or one cancelled earlier in
    // this touch sequence, stays quiet.
    if (longPressDelay_ > 0 &&
        getState(VTGenGuiGestureTypeLongPress) == VTGenGuiGestureStatePossible) {
        engine::Scheduler::shared().schedule(this, &VTGenGuiGesturesManager::longPressFired, 0, 0,
                                             longPressDelay_, false);
        // Written directly and not through deliver(), because Began here only marks a pending
        // timer and the delegate is not told.
        gestureStates_[VTGenGuiGestureTypeLongPress] = VTGenGuiGestureStateBegan;
    }
}

void VTGenGuiGesturesManager::takeSecondTouch(Touch* touch, double now) {
    secondTouch_.reset(touch);
    secondTouchTime_ = now;
    secondTouchBeganLocation_ = touch->getLocation();
    motionKind_ = MotionUndecided;
    // The averages start from rest, so an earlier pair of fingers has no influence on this one.
    smoothedTranslation_ = smoothedRadial_ = smoothedRotation_ = 0;
    const VTGenGuiGestureState longPress = getState(VTGenGuiGestureTypeLongPress);
    // Cancelling from Possible as well keeps the long press from starting later in the same
    // sequence. One that has already fired goes on.
    if (longPress == VTGenGuiGestureStatePossible || longPress == VTGenGuiGestureStateBegan) {
        cancelGesture(VTGenGuiGestureTypeLongPress);
    }
}

void VTGenGuiGesturesManager::resetPanAndPinch() {
    pinchScale_ = 1;
    if (!secondTouch_) {
        // With one finger there is no distance to measure, so both centres lie on the finger and
        // the base is 0.
        panLocation_ = pinchCenter_ = firstTouch_->getLocation();
        pinchBaseDistance_ = 0;
        return;
    }
    panLocation_ = pinchCenter_ = firstTouch_->getLocation().midpoint(secondTouch_->getLocation());
    // Measured between the points where the fingers went down, so what the first finger moved
    // before the second landed counts toward the pinch dead zone.
    pinchBaseDistance_ = firstTouch_->getStartLocation().distance(secondTouch_->getStartLocation());
}

void VTGenGuiGesturesManager::longPressFired(float) {
    // Began is the one state in which the timer is still wanted. After a lift or a cancel a late
    // call does nothing.
    if (!firstTouch_ || getState(VTGenGuiGestureTypeLongPress) != VTGenGuiGestureStateBegan) {
        return;
    }
    deliver(VTGenGuiGestureTypeLongPress, VTGenGuiGestureStateChanged,
            firstTouch_->getStartLocation());
}

void VTGenGuiGesturesManager::touchMoved(Touch*, engine::RefObject*) {
    if (!firstTouch_) {
        return;
    }
    if (secondTouch_) {
        moveTwoFingers();
    } else {
        moveOneFinger();
    }
}

void VTGenGuiGesturesManager::moveOneFinger() {
    const Point location = firstTouch_->getLocation();
    // The order matters. A continuing pan keeps a drag from starting, and the long press is
    // cancelled only while the drag is in Began, which updateDrag() turns into Changed in this
    // same call.
    if (!continuePanWithOneFinger(location)) {
        beginDragBeyondThreshold(location);
    }
    cancelLongPressForDrag();
    updateDrag(location);
}

// A pan that outlived its second finger follows the remaining one.
bool VTGenGuiGesturesManager::continuePanWithOneFinger(const Point& location) {
    if (!isActive(VTGenGuiGestureTypePan)) {
        return false;
    }
    if (panLocation_ != location) {
        panLocation_ = location;
        // Sends the finger's own delta and not the distance from the stored location. That
        // location may still be the midpoint of two fingers, and the difference would make the pan
        // jump.
        deliver(VTGenGuiGestureTypePan, VTGenGuiGestureStateChanged, panLocation_,
                firstTouch_->getDelta());
    }
    return true;
}

void VTGenGuiGesturesManager::beginDragBeyondThreshold(const Point& location) {
    // A pinch that outlived one of its fingers also blocks the drag. The distance must exceed the
    // threshold, as reaching it exactly is not enough.
    if (getState(VTGenGuiGestureTypeDrag) != VTGenGuiGestureStatePossible ||
        isActive(VTGenGuiGestureTypePinch) ||
        firstTouch_->getStartLocation().distance(location) <= dragThreshold_) {
        return;
    }
    // Began is placed at the previous location, so the Changed that follows covers the last step.
    // With a threshold of 10, a finger going from 0 to 6 and then to 13 gives Began at 6 and
    // Changed at 13 with a delta of 7.
    dragLocation_ = firstTouch_->getPreviousLocation();
    deliver(VTGenGuiGestureTypeDrag, VTGenGuiGestureStateBegan, dragLocation_);
}

// Only a pending long press gives way to a drag; one that already fired stays.
void VTGenGuiGesturesManager::cancelLongPressForDrag() {
    const VTGenGuiGestureState longPress = getState(VTGenGuiGestureTypeLongPress);
    if ((longPress == VTGenGuiGestureStatePossible || longPress == VTGenGuiGestureStateBegan) &&
        getState(VTGenGuiGestureTypeDrag) == VTGenGuiGestureStateBegan) {
        cancelGesture(VTGenGuiGestureTypeLongPress);
    }
}

void VTGenGuiGesturesManager::updateDrag(const Point& location) {
    // An unchanged location sends nothing, so touchMoved() calls caused by other touches do not
    // repeat the event.
    if (!isActive(VTGenGuiGestureTypeDrag) || dragLocation_ == location) {
        return;
    }
    dragLocation_ = location;
    deliver(VTGenGuiGestureTypeDrag, VTGenGuiGestureStateChanged, dragLocation_,
            firstTouch_->getDelta());
}

void VTGenGuiGesturesManager::moveTwoFingers() {
    // Nothing is analysed while both fingers are exactly where they were when they were taken.
    if (firstTouch_->getLocation() == firstTouchBeganLocation_ &&
        secondTouch_->getLocation() == secondTouchBeganLocation_) {
        return;
    }
    // The motion kind must be known before either gesture may begin. Each begin comes before its
    // update, so the first Changed can follow Began within the same move. Pan and pinch are
    // separate and may both be active.
    analyzeTouches();
    beginPan();
    beginPinch();
    updatePan();
    updatePinch();
}

void VTGenGuiGesturesManager::analyzeTouches() {
    const TwoFingerMotion motion = measureMotion(*firstTouch_, *secondTouch_);
    smoothedTranslation_ = smooth(smoothedTranslation_, motion.translation);
    smoothedRadial_ = smooth(smoothedRadial_, motion.radial);
    smoothedRotation_ = smooth(smoothedRotation_, motion.tangential);
    // The absolute value is taken after averaging, so spreading and closing, or turns in opposite
    // directions, cancel out in the averages.
    const float translation = std::fabs(smoothedTranslation_) * kTranslationWeight;
    const float radial = std::fabs(smoothedRadial_);
    const float rotation = std::fabs(smoothedRotation_) * kRotationWeight;
    // A kind must beat both others. Averages of 6 translation, 4 radial and 2 rotation weigh 3, 4
    // and 1. Since 4 / 3 is below 1.4, the motion is undecided, but a radial 5 would make it a
    // pinch. Rotation starts no gesture of its own, it only keeps the others from being chosen.
    if (dominates(translation, radial) && dominates(translation, rotation)) {
        motionKind_ = MotionPan;
    } else if (dominates(radial, translation) && dominates(radial, rotation)) {
        motionKind_ = MotionPinch;
    } else if (dominates(rotation, translation) && dominates(rotation, radial)) {
        motionKind_ = MotionRotate;
    } else {
        motionKind_ = MotionUndecided;
    }
}

void VTGenGuiGesturesManager::beginPan() {
    if (getState(VTGenGuiGestureTypePan) != VTGenGuiGestureStatePossible ||
        motionKind_ != MotionPan) {
        return;
    }
    // Starts from the previous midpoint, so updatePan() reports the movement of this very step as
    // the first delta.
    panLocation_ = firstTouch_->getPreviousLocation().midpoint(secondTouch_->getPreviousLocation());
    deliver(VTGenGuiGestureTypePan, VTGenGuiGestureStateBegan, panLocation_);
}

void VTGenGuiGesturesManager::beginPinch() {
    if (getState(VTGenGuiGestureTypePinch) != VTGenGuiGestureStatePossible ||
        motionKind_ != MotionPinch) {
        return;
    }
    const Point& first = firstTouch_->getLocation();
    const Point& second = secondTouch_->getLocation();
    // Set before the dead-zone test and not moved by updatePinch(), so the zoom keeps a fixed
    // centre while the same two fingers stay down.
    pinchCenter_ = first.midpoint(second);
    const float distance = first.distance(second);
    if (std::fabs(distance - pinchBaseDistance_ * pinchScale_) <= kPinchDeadZone) {
        return;
    }
    // Move the base across the dead zone toward the fingers, so the scale starts near 1.
    const float step = pinchBaseDistance_ <= distance ? -kPinchDeadZone : kPinchDeadZone;
    // With base 100, scale 1 and fingers 112 apart, the base becomes 108 and the first scale about
    // 1.04 instead of 1.12. Closing to 88 makes the base 92 and the scale about 0.96.
    pinchBaseDistance_ -= step / pinchScale_;
    deliver(VTGenGuiGestureTypePinch, VTGenGuiGestureStateBegan, pinchCenter_);
}

void VTGenGuiGesturesManager::updatePan() {
    if (!isActive(VTGenGuiGestureTypePan)) {
        return;
    }
    const Point middle = firstTouch_->getLocation().midpoint(secondTouch_->getLocation());
    if (middle == panLocation_) {
        return;
    }
    // The delta is the movement of the midpoint, so fingers moving evenly apart do not shift the
    // pan.
    const Point delta = middle - panLocation_;
    panLocation_ = middle;
    deliver(VTGenGuiGestureTypePan, VTGenGuiGestureStateChanged, panLocation_, delta);
}

void VTGenGuiGesturesManager::updatePinch() {
    if (!isActive(VTGenGuiGestureTypePinch)) {
        return;
    }
    const float distance = firstTouch_->getLocation().distance(secondTouch_->getLocation());
    const float previousScale = pinchScale_;
    // While the motion is no pinch, fingers 120 apart at scale 1.5 set the base to 80. When the
    // pinch resumes at that distance, the scale is still 1.5 and nothing jumps.
    if (motionKind_ == MotionPinch) {
        pinchScale_ = distance / pinchBaseDistance_;
    } else {
        // Panning or turning fingers hold the scale: the base follows their distance instead.
        pinchBaseDistance_ = distance / pinchScale_;
    }
    // Sends the ratio to the previous scale, so a receiver multiplies the factors. It is 1 while
    // the scale is held.
    deliver(VTGenGuiGestureTypePinch, VTGenGuiGestureStateChanged, pinchCenter_, Point::zero(),
            pinchScale_ / previousScale);
}

void VTGenGuiGesturesManager::touchEnded(Touch* touch, engine::RefObject*) {
    const double now = engine::Clock::current().now();
    if (firstTouch_ && touch == firstTouch_.get()) {
        // While another finger is down, drag, pan and pinch stay active and get their Ended event
        // when the last finger lifts.
        if (!secondTouch_) {
            endOneFingerGestures(now);
        }
        // Must run before the slot is released: cancelling needs a first touch, and the Ended
        // event takes its location from it.
        endLongPress();
        releaseFirstTouch();
    } else if (secondTouch_ && touch == secondTouch_.get()) {
        releaseSecondTouch();
    }
    resetStatesWhenNoTouch();
}

void VTGenGuiGesturesManager::touchCancelled(Touch* touch, engine::RefObject* event) {
    touchEnded(touch, event);
}

void VTGenGuiGesturesManager::endOneFingerGestures(double now) {
    const Point start = firstTouch_->getStartLocation();
    const Point location = firstTouch_->getLocation();
    const VTGenGuiGestureState tap = getState(VTGenGuiGestureTypeTap);
    // The tap is tested before the drag ends, and both may be delivered. For a finger that moved
    // up from the second slot, the time counts from its own landing.
    if ((tap == VTGenGuiGestureStatePossible || isActive(VTGenGuiGestureTypeTap)) &&
        now - firstTouchTime_ <= tapMaxDuration_ && start.distance(location) < tapMaxDistance_) {
        deliver(VTGenGuiGestureTypeTap, VTGenGuiGestureStateEnded, start);
    }
    if (isActive(VTGenGuiGestureTypeDrag)) {
        deliver(VTGenGuiGestureTypeDrag, VTGenGuiGestureStateEnded, dragLocation_,
                firstTouch_->getDelta());
    }
    if (isActive(VTGenGuiGestureTypePan)) {
        deliver(VTGenGuiGestureTypePan, VTGenGuiGestureStateEnded, panLocation_);
    }
    if (isActive(VTGenGuiGestureTypePinch)) {
        deliver(VTGenGuiGestureTypePinch, VTGenGuiGestureStateEnded, pinchCenter_);
    }
}

void VTGenGuiGesturesManager::endLongPress() {
    const VTGenGuiGestureState longPress = getState(VTGenGuiGestureTypeLongPress);
    if (longPress == VTGenGuiGestureStateBegan) {
        cancelGesture(VTGenGuiGestureTypeLongPress);
    } else if (longPress == VTGenGuiGestureStateChanged) {
        deliver(VTGenGuiGestureTypeLongPress, VTGenGuiGestureStateEnded,
                firstTouch_->getStartLocation());
    }
}

// The second finger, if any, carries on as the first.
void VTGenGuiGesturesManager::releaseFirstTouch() {
    // With no second finger these lines move empty values in and so free the first slot. The
    // values must be copied before releaseSecondTouch() clears them.
    firstTouch_ = std::move(secondTouch_);
    firstTouchTime_ = secondTouchTime_;
    firstTouchBeganLocation_ = secondTouchBeganLocation_;
    releaseSecondTouch();
}

void VTGenGuiGesturesManager::releaseSecondTouch() {
    secondTouch_.reset();
    secondTouchTime_ = 0;
    secondTouchBeganLocation_ = Point::zero();
}

void VTGenGuiGesturesManager::resetStatesWhenNoTouch() {
    // Waiting for the last finger keeps a gesture that ended or was cancelled from starting again
    // halfway through a sequence.
    if (firstTouch_ || secondTouch_) {
        return;
    }
    for (VTGenGuiGestureState& state : gestureStates_) {
        if (state != VTGenGuiGestureStateDisabled) {
            state = VTGenGuiGestureStatePossible;
        }
    }
}

void VTGenGuiGesturesManager::cancelGesture(VTGenGuiGestureType type) {
    // A disabled type stays disabled: cancelling must not enable it at the next lift.
    if (!firstTouch_ || !isGestureType(type) || getState(type) == VTGenGuiGestureStateDisabled) {
        return;
    }
    switch (type) {
        case VTGenGuiGestureTypeTap:
            // A tap has no running phase the delegate knows of, so it is blocked without an event.
            gestureStates_[type] = VTGenGuiGestureStateCancelled;
            return;
        case VTGenGuiGestureTypeLongPress:
            cancelLongPress();
            return;
        case VTGenGuiGestureTypeDrag:
            cancelOngoing(type, dragLocation_);
            return;
        case VTGenGuiGestureTypePan:
            cancelOngoing(type, panLocation_);
            return;
        case VTGenGuiGestureTypePinch:
            cancelOngoing(type, pinchCenter_);
            return;
    }
}

// A pending long press goes silently; one that fired is told it was cancelled.
void VTGenGuiGesturesManager::cancelLongPress() {
    const VTGenGuiGestureState state = getState(VTGenGuiGestureTypeLongPress);
    if (state == VTGenGuiGestureStateChanged) {
        deliver(VTGenGuiGestureTypeLongPress, VTGenGuiGestureStateCancelled,
                firstTouch_->getStartLocation());
        return;
    }
    if (state == VTGenGuiGestureStateBegan) {
        // Removes the timer too, so that it cannot fire into a later touch that has set the state
        // to Began again.
        engine::Scheduler::shared().unschedule(this, &VTGenGuiGesturesManager::longPressFired);
    }
    gestureStates_[VTGenGuiGestureTypeLongPress] = VTGenGuiGestureStateCancelled;
}

// Cancelling an idle gesture too blocks it until every finger is up.
void VTGenGuiGesturesManager::cancelOngoing(VTGenGuiGestureType type, const Point& location) {
    if (isActive(type)) {
        deliver(type, VTGenGuiGestureStateCancelled, location);
        return;
    }
    gestureStates_[type] = VTGenGuiGestureStateCancelled;
}

void VTGenGuiGesturesManager::enableGesture(VTGenGuiGestureType type, bool enabled) {
    if (!isGestureType(type)) {
        return;
    }
    if (!enabled) {
        // Cancelling first tells the delegate about a running gesture and stops a pending timer.
        // The next line then replaces Cancelled, which the last lift would turn back into
        // Possible.
        cancelGesture(type);
        gestureStates_[type] = VTGenGuiGestureStateDisabled;
        return;
    }
    // Enabling affects only a disabled type, so a repeated call neither interrupts a running
    // gesture nor revives a cancelled one.
    if (getState(type) == VTGenGuiGestureStateDisabled) {
        gestureStates_[type] = VTGenGuiGestureStatePossible;
    }
}

// Not used for the long press, whose Began only means that its timer is pending.
bool VTGenGuiGesturesManager::isActive(VTGenGuiGestureType type) const {
    const VTGenGuiGestureState state = getState(type);
    return state == VTGenGuiGestureStateBegan || state == VTGenGuiGestureStateChanged;
}

void VTGenGuiGesturesManager::deliver(VTGenGuiGestureType type, VTGenGuiGestureState state,
                                      const Point& location, const Point& delta, float scale) {
    gestureStates_[type] = state;
    delegate_->onTouchGesture(VTGenGuiGesture(type, state, location, delta, scale));
}
