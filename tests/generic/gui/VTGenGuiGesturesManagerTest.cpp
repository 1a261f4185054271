/*
 * Drives the gesture manager with made-up fingers and checks the exact sequence of events its
 * delegate receives. The fixture puts the manager on a virtual clock and a recording host, so
 * thresholds and delays are met to the point without real waiting. A test presses, moves, waits
 * and lifts through the fixture helpers; the manager reports to the recording delegate, whose list
 * is then compared either by type and state alone or with locations, deltas and scales. Fingers
 * must be pressed before they are moved, and a pending long press can fire only inside a wait. The
 * delegate can also call back into the manager during a delivery, which covers re-entrant
 * cancelling and disabling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Touch.h"
#include "generic/gui/VTGenGuiGesture.h"
#include "generic/gui/VTGenGuiGesturesDelegate.h"
#include "generic/gui/VTGenGuiGesturesManager.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::Point;
using engine::RefPtr;
using engine::Touch;

namespace {

constexpr VTGenGuiGestureType Tap = VTGenGuiGestureTypeTap;
constexpr VTGenGuiGestureType LongPress = VTGenGuiGestureTypeLongPress;
constexpr VTGenGuiGestureType Drag = VTGenGuiGestureTypeDrag;
constexpr VTGenGuiGestureType Pan = VTGenGuiGestureTypePan;
constexpr VTGenGuiGestureType Pinch = VTGenGuiGestureTypePinch;
constexpr VTGenGuiGestureType kAllTypes[] = {Tap, LongPress, Drag, Pan, Pinch};

// Possible and Disabled get no short name because no expected event here carries them.
constexpr VTGenGuiGestureState Began = VTGenGuiGestureStateBegan;
constexpr VTGenGuiGestureState Changed = VTGenGuiGestureStateChanged;
constexpr VTGenGuiGestureState Ended = VTGenGuiGestureStateEnded;
constexpr VTGenGuiGestureState Cancelled = VTGenGuiGestureStateCancelled;

// Past the long-press delay (0.35 s) and the tap duration (0.3 s).
constexpr double kLongWait = 0.4;
// A start time whose sums with float durations are exact.
constexpr double kStartTime = 1024;
// Relative, for the points and scales a delegate receives.
constexpr float kTolerance = 1e-5f;

// Count is deduced from the table, so the bound follows its length. A value outside the table
// prints as "?", which keeps a failure message readable even for an enum value nobody named.
template <size_t Count>
const char* nameOf(int value, const char* const (&names)[Count]) {
    return value >= 0 && static_cast<size_t>(value) < Count ? names[value] : "?";
}

const char* typeName(VTGenGuiGestureType type) {
    // The enum value is the index, so the entries must stay in the enum's numeric order.
    static const char* const names[] = {"Tap", "LongPress", "Drag", "Pan", "Pinch"};
    return nameOf(type, names);
}

const char* stateName(VTGenGuiGestureState state) {
    static const char* const names[] = {"Possible", "Began",     "Changed",
                                        "Ended",    "Cancelled", "Disabled"};
    return nameOf(state, names);
}

// Only what happened, for sequences where the places do not matter.
struct Kind {
    VTGenGuiGestureType type;
    VTGenGuiGestureState state;
    // Needed for comparing whole Kinds vectors with EXPECT_EQ.
    bool operator==(const Kind& other) const { return type == other.type && state == other.state; }
};
using Kinds = std::vector<Kind>;

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << typeName(kind.type) << " " << stateName(kind.state);
}

// Builds an expected event. The defaults are compared too: leaving out delta and scale claims that
// the event carries a zero delta and a factor of 1.
VTGenGuiGesture gesture(VTGenGuiGestureType type, VTGenGuiGestureState state, Point location,
                        Point delta = Point::zero(), float scale = 1) {
    return VTGenGuiGesture(type, state, location, delta, scale);
}

// The tolerance is absolute up to a magnitude of 1 and relative above it: an expected 0 allows
// 0.00001, an expected 200 allows 0.002. The second argument is the one that sets the scale.
bool near(float a, float b) {
    return std::fabs(a - b) <= kTolerance * std::max(1.0f, std::fabs(b));
}

class RecordingDelegate final : public VTGenGuiGesturesDelegate {
public:
    void onTouchGesture(const VTGenGuiGesture& gesture) override {
        // Recorded before the hook runs, so an event that the hook provokes lands after the one
        // that provoked it. The expected order Began, Cancelled depends on this.
        gestures.push_back(gesture);
        if (onGesture) {
            // The hook gets the parameter and not the stored copy: a nested delivery may grow the
            // vector and move its elements.
            onGesture(gesture);
        }
    }

    // Drops locations, deltas and scales but keeps the order of delivery.
    Kinds kinds() const {
        Kinds result;
        for (const VTGenGuiGesture& gesture : gestures) {
            result.push_back({gesture.type, gesture.state});
        }
        return result;
    }
    std::vector<VTGenGuiGesture> ofType(VTGenGuiGestureType type) const {
        std::vector<VTGenGuiGesture> result;
        for (const VTGenGuiGesture& gesture : gestures) {
            if (gesture.type == type) {
                result.push_back(gesture);
            }
        }
        return result;
    }

    std::vector<VTGenGuiGesture> gestures;
    // Runs after each recorded gesture: the place to call back into the manager.
    std::function<void(const VTGenGuiGesture&)> onGesture;
};

}  // namespace

// Stands in the global namespace beside VTGenGuiGesture, where the vector comparison finds it by
// argument-dependent lookup. Type and state must match exactly, the floats only within the
// tolerance.
static bool operator==(const VTGenGuiGesture& a, const VTGenGuiGesture& b) {
    return a.type == b.type && a.state == b.state && near(a.location.x, b.location.x) &&
           near(a.location.y, b.location.y) && near(a.delta.x, b.delta.x) &&
           near(a.delta.y, b.delta.y) && near(a.scale, b.scale);
}

// Global for the same reason as the comparison above: GoogleTest looks for it next to the type.
static void PrintTo(const VTGenGuiGesture& gesture, std::ostream* out) {
    *out << typeName(gesture.type) << " " << stateName(gesture.state) << " at ("
         << gesture.location.x << ", " << gesture.location.y << ") delta (" << gesture.delta.x
         << ", " << gesture.delta.y << ") scale " << gesture.scale;
}

namespace {

// A manager with every type enabled, as the board sets it up, on a virtual
// clock and a host of density 2 (drag threshold 20, tap distance 40).
class GesturesManagerTest : public ::testing::Test {
protected:
    // The virtual clock goes in before the first manager exists, so no manager of this fixture
    // ever starts on another clock.
    GesturesManagerTest() : clock_(kStartTime) {
        engine::Clock::install(&clock_);
        recreateManager(2);
    }
    // The manager goes first, while the clock is still installed. The clock is then taken out
    // because clock_ dies with the fixture and must not stay reachable through the global.
    ~GesturesManagerTest() override {
        manager_.reset();
        engine::Clock::install(nullptr);
    }

    void recreateManager(float density) {
        // Set ahead of the construction, so the new manager cannot meet the old density whenever
        // it reads it.
        host_->density = density;
        // Owned here alone, so that resetting it destroys it.
        manager_ = RefPtr<VTGenGuiGesturesManager>::adopt(
            engine::newObject<VTGenGuiGesturesManager>(&delegate_));
        for (VTGenGuiGestureType type : kAllTypes) {
            manager_->enableGesture(type, true);
        }
    }

    // Ids count up from 1 and are not reused within a test, so two fingers cannot be mistaken for
    // one another.
    Touch* newTouch(Point location) { return Touch::create(++lastTouchId_, location); }
    bool begin(Touch* touch) { return manager_->touchBegan(touch, nullptr); }
    // For fingers the manager has to accept. Where a refusal is expected, tests call begin with
    // newTouch directly.
    Touch* press(Point location) {
        Touch* touch = newTouch(location);
        EXPECT_TRUE(begin(touch)) << "finger at (" << location.x << ", " << location.y << ")";
        return touch;
    }
    // The touch carries its own location, so it has to be moved before the manager hears of it.
    // Swapped, the manager would read the previous place.
    void move(Touch* touch, Point location) {
        touch->moveTo(location);
        manager_->touchMoved(touch, nullptr);
    }
    // Both fingers move in one step, as one frame of the engine reports them.
    void moveBoth(Touch* first, Point firstLocation, Touch* second, Point secondLocation) {
        // Both places are set before the single report. Reported one at a time, a parallel shift
        // would first look like a change of distance. Just the second finger is handed over, so
        // the manager must read the first one's place from the touch it tracks.
        first->moveTo(firstLocation);
        second->moveTo(secondLocation);
        manager_->touchMoved(second, nullptr);
    }
    void lift(Touch* touch) { manager_->touchEnded(touch, nullptr); }
    void wait(double seconds) {
        // The clock advances before the scheduler runs, so a timer that fires in this step already
        // sees the later time.
        clock_.advance(seconds);
        engine::Scheduler::shared().update(static_cast<float>(seconds));
    }

    // Fingers 100 points apart on a horizontal line.
    struct FingerPair {
        Touch* first;
        Touch* second;
    };
    // A braced list is evaluated left to right, which guarantees that the left finger is pressed
    // first.
    FingerPair pressTwo() { return {press({100, 100}), press({200, 100})}; }
    // Each finger moves outward by spread (inward when negative).
    void spread(const FingerPair& fingers, float spread) {
        // The midpoint stays put and the distance changes by twice the amount: 10 takes fingers at
        // 100 and 200 to 90 and 210, so 100 becomes 120.
        const Point out(spread, 0);
        moveBoth(fingers.first, fingers.first->getLocation() - out, fingers.second,
                 fingers.second->getLocation() + out);
    }
    // Keeps the distance and moves the midpoint by the full amount, the plain form of a pan.
    void shift(const FingerPair& fingers, Point by) {
        moveBoth(fingers.first, fingers.first->getLocation() + by, fingers.second,
                 fingers.second->getLocation() + by);
    }

    // Declaration order matters: members die in reverse, so the host, the clock and the delegate
    // the manager points to all outlive manager_.
    testing_support::InstalledRecordingHost host_;
    engine::VirtualClock clock_;
    RecordingDelegate delegate_;
    RefPtr<VTGenGuiGesturesManager> manager_;
    int lastTouchId_ = 0;
};

// One finger down, one move along x, held for a while, lifted.
TEST_F(GesturesManagerTest, TapAndDragThresholdsScaleWithDensity) {
    // The durations stay below the long-press delay of 0.35 s, so just tap and drag can show up.
    // Distance and duration are judged separately: at density 2 a move of 20.5 is past the drag
    // threshold of 20 yet short of the tap distance of 40, and so yields both gestures.
    struct Case {
        const char* name;
        float density;
        float distance;
        double duration;
        Kinds expected;
    };
    const Kinds tapOnly = {{Tap, Ended}};
    // On the lift the tap is told before the drag's end.
    const Kinds tapAndDrag = {{Drag, Began}, {Drag, Changed}, {Tap, Ended}, {Drag, Ended}};
    const Kinds dragOnly = {{Drag, Began}, {Drag, Changed}, {Drag, Ended}};
    // The limits are not treated alike. Exactly 20 points is not yet a drag and exactly 0.3f is
    // still a tap, while exactly 40 points is no longer one. The float literal matters: widened to
    // double, 0.3f is slightly more than 0.3, and added to 1024 it stays exact.
    const Case cases[] = {
        {"still and quick", 2, 0, 0.1, tapOnly},
        {"held exactly the tap duration", 2, 0, 0.3f, tapOnly},
        {"held longer than a tap", 2, 0, 0.31, {}},
        {"moved exactly the drag threshold", 2, 20, 0.1, tapOnly},
        {"moved past the drag threshold", 2, 20.5f, 0.1, tapAndDrag},
        {"moved just short of the tap distance", 2, 39.5f, 0.1, tapAndDrag},
        {"moved exactly the tap distance", 2, 40, 0.1, dragOnly},
        {"density 1, past its drag threshold", 1, 10.5f, 0.1, tapAndDrag},
        {"density 1, at its tap distance", 1, 20, 0.1, dragOnly},
        {"density 3, under its drag threshold", 3, 30, 0.1, tapOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each case, since the density differs and nothing may carry over.
        recreateManager(c.density);
        delegate_.gestures.clear();
        Touch* finger = press({100, 100});
        move(finger, {100 + c.distance, 100});
        wait(c.duration);
        lift(finger);
        EXPECT_EQ(delegate_.kinds(), c.expected);
    }
}

// The step to 105 stays under the threshold of 20 and is silent; the step to 130 crosses it. Began
// then names the place before that step, (105, 100), and Changed carries the step itself, 25. A
// report without movement adds nothing, and Ended repeats the last place and delta.
TEST_F(GesturesManagerTest, DragReportsWhereItWentAndByHowMuch) {
    Touch* finger = press({100, 100});
    move(finger, {105, 100});
    move(finger, {130, 100});
    move(finger, {130, 100});
    move(finger, {140, 110});
    // The drag took the pending long press away.
    wait(1);
    lift(finger);
    const std::vector<VTGenGuiGesture> expected = {
        gesture(Drag, Began, {105, 100}),
        gesture(Drag, Changed, {130, 100}, {25, 0}),
        gesture(Drag, Changed, {140, 110}, {10, 10}),
        gesture(Drag, Ended, {140, 110}, {10, 10}),
    };
    EXPECT_EQ(delegate_.gestures, expected);
}

// A move of 25 lies between the drag threshold and the tap distance, so both gestures finish. The
// Cancelled state is not used here; the cancelGesture tests are where it appears. The manager must
// also let go of the finger.
TEST_F(GesturesManagerTest, CancelledTouchEndsLikeALiftIncludingTheTap) {
    Touch* finger = press({100, 100});
    move(finger, {125, 100});
    manager_->touchCancelled(finger, nullptr);
    EXPECT_EQ(delegate_.kinds(),
              (Kinds{{Drag, Began}, {Drag, Changed}, {Tap, Ended}, {Drag, Ended}}));
    EXPECT_EQ(manager_->getFirstTouch(), nullptr);
}

// 0.3 s is short of the delay, 0.4 s is past it, and another second does not fire it again. The
// first event is Changed, with no Began before it. Both events keep the place of the press
// although the finger has moved to 105, and the long hold rules out a tap.
TEST_F(GesturesManagerTest, LongPressFiresOnceAfterTheDelayAndEndsAtTheLift) {
    Touch* finger = press({100, 100});
    wait(0.3);
    EXPECT_TRUE(delegate_.gestures.empty());
    wait(0.1);
    wait(1);
    move(finger, {105, 100});
    lift(finger);
    const std::vector<VTGenGuiGesture> expected = {
        gesture(LongPress, Changed, {100, 100}),
        gesture(LongPress, Ended, {100, 100}),
    };
    EXPECT_EQ(delegate_.gestures, expected);
}

TEST_F(GesturesManagerTest, LiftBeforeTheDelayLeavesNoTimerBehind) {
    // The lift has to drop the pending timer, or the following second would add a long press to
    // the tap.
    lift(press({100, 100}));
    wait(1);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Tap, Ended}}));

    delegate_.gestures.clear();
    // A second press shows that dropping the timer did not use up the gesture.
    press({100, 100});
    wait(kLongWait);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{LongPress, Changed}}));
}

// Unlike a pending long press, one that has fired is not taken away by a drag. Both run side by
// side, and on the lift the drag ends first.
TEST_F(GesturesManagerTest, FiredLongPressSurvivesADrag) {
    Touch* finger = press({100, 100});
    wait(kLongWait);
    move(finger, {130, 100});
    lift(finger);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{LongPress, Changed},
                                        {Drag, Began},
                                        {Drag, Changed},
                                        {Drag, Ended},
                                        {LongPress, Ended}}));
}

// One second is well past the delay, yet nothing fires once two fingers are down. The hold is also
// too long for a tap, so the record must be empty.
TEST_F(GesturesManagerTest, SecondFingerSilencesAPendingLongPress) {
    const FingerPair fingers = pressTwo();
    wait(1);
    lift(fingers.second);
    lift(fingers.first);
    EXPECT_TRUE(delegate_.gestures.empty());
}

// The second finger is still accepted after the long press has fired, and it moves up to first
// place when the first one lifts. Another finger is refused even though just one is down: the
// block goes when the last finger is up, not when the long press ends.
TEST_F(GesturesManagerTest, FiredLongPressKeepsOutNewFingersUntilAllAreUp) {
    Touch* first = press({100, 100});
    wait(kLongWait);
    Touch* second = press({200, 100});
    lift(first);
    EXPECT_EQ(delegate_.gestures, (std::vector<VTGenGuiGesture>{
                                      gesture(LongPress, Changed, {100, 100}),
                                      gesture(LongPress, Ended, {100, 100}),
                                  }));
    EXPECT_EQ(manager_->getFirstTouch(), second);
    EXPECT_FALSE(begin(newTouch({300, 100})));

    lift(second);
    EXPECT_TRUE(begin(newTouch({300, 100})));
}

// Refusal must leave no trace: later moves and the lift of the refused touch still reach the
// manager, which has to ignore them and keep the first finger in its place.
TEST_F(GesturesManagerTest, ThirdFingerIsRefusedAndNeverReported) {
    const FingerPair fingers = pressTwo();
    Touch* third = newTouch({300, 100});
    EXPECT_FALSE(begin(third));
    move(third, {400, 200});
    lift(third);
    EXPECT_EQ(manager_->getFirstTouch(), fingers.first);

    // The two tracked fingers still pan, untouched by the third.
    shift(fingers, {10, 0});
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Pan, Began}, {Pan, Changed}}));
}

// A finger that arrives during a drag is turned away, and the lift opens the way again.
TEST_F(GesturesManagerTest, SecondFingerIsRefusedWhileDragging) {
    Touch* first = press({100, 100});
    move(first, {130, 100});
    EXPECT_FALSE(begin(newTouch({200, 100})));

    lift(first);
    EXPECT_TRUE(begin(newTouch({200, 100})));
}

// The midpoint starts at 150 and goes to 160, then to (170, 104). After the first finger lifts,
// the other moves from (220, 104) to (230, 110), which gives a delta of (10, 6); measured from the
// midpoint it would have been (60, 6). Unlike a drag, the pan ends with a zero delta.
TEST_F(GesturesManagerTest, TwoFingerPanFollowsTheMidpointThenTheRemainingFinger) {
    const FingerPair fingers = pressTwo();
    shift(fingers, {10, 0});
    shift(fingers, {10, 4});
    lift(fingers.first);
    move(fingers.second, {230, 110});
    // Long enough to show that the remaining finger does not start a long press of its own.
    wait(kLongWait);
    lift(fingers.second);
    const std::vector<VTGenGuiGesture> expected = {
        gesture(Pan, Began, {150, 100}),
        gesture(Pan, Changed, {160, 100}, {10, 0}),
        gesture(Pan, Changed, {170, 104}, {10, 4}),
        // The remaining finger's own delta, not the jump from the midpoint.
        gesture(Pan, Changed, {230, 110}, {10, 6}),
        gesture(Pan, Ended, {230, 110}),
    };
    EXPECT_EQ(delegate_.gestures, expected);
}

// A step that puts both fingers back where they were pressed is silent even while a pan is
// running, and so is a repeated report from there.
TEST_F(GesturesManagerTest, FingersBackAtTheirBeganLocationsReportNothing) {
    const FingerPair fingers = pressTwo();
    shift(fingers, {10, 0});
    delegate_.gestures.clear();
    moveBoth(fingers.first, {100, 100}, fingers.second, {200, 100});
    manager_->touchMoved(fingers.first, nullptr);
    EXPECT_TRUE(delegate_.gestures.empty());
}

// The dead zone is 8 points of distance, 4 for each finger, and its edge still counts as inside.
// With 4.5 the distance grows from 100 to 109; measured from the shifted base of 108 the first
// factor is about 1.009 instead of 1.09, so the picture does not jump.
TEST_F(GesturesManagerTest, PinchBeginsPastItsDeadZone) {
    struct Case {
        const char* name;
        float spreadPerFinger;
        Kinds expected;
        float scale;  // of the Changed event
    };
    // The base distance (100) moves 8 toward the fingers when the pinch begins.
    const Case cases[] = {
        {"spread inside the dead zone", 4, {}, 0},
        {"spread past it", 4.5f, {{Pinch, Began}, {Pinch, Changed}}, 109.0f / 108},
        {"closed inside it", -4, {}, 0},
        {"closed past it", -4.5f, {{Pinch, Began}, {Pinch, Changed}}, 91.0f / 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops what the lifts of the previous case delivered, such as the end of its pinch.
        delegate_.gestures.clear();
        const FingerPair fingers = pressTwo();
        spread(fingers, c.spreadPerFinger);
        EXPECT_EQ(delegate_.kinds(), c.expected);
        if (!c.expected.empty()) {
            EXPECT_EQ(delegate_.gestures[0], gesture(Pinch, Began, {150, 100}));
            EXPECT_NEAR(delegate_.gestures[1].scale, c.scale, kTolerance);
        }
        // Both fingers must go up, or the next pair would be refused.
        lift(fingers.first);
        lift(fingers.second);
    }
}

TEST_F(GesturesManagerTest, PinchScaleIsIncrementalAndHeldWhileTheFingersPan) {
    const FingerPair fingers = pressTwo();
    // The distance goes from 100 to 120 and then to 140. The first factor is taken from the
    // shifted base of 108, the second from the previous distance, so multiplying the factors gives
    // the total growth since the base.
    spread(fingers, 10);
    spread(fingers, 10);
    std::vector<VTGenGuiGesture> pinches = delegate_.ofType(Pinch);
    // Stops the test here if events are missing, since the next lines index into the list.
    ASSERT_EQ(pinches.size(), 3u);
    EXPECT_NEAR(pinches[1].scale, 120.0f / 108, kTolerance);
    EXPECT_NEAR(pinches[2].scale, 140.0f / 120, kTolerance);

    // Panning while drifting apart by 2 each step: the pinch stays on at
    // factor 1.
    delegate_.gestures.clear();
    // The distance goes from 140 to 142 and 144 while the midpoint travels from 150 to 171 and
    // 192. The pinch events keep the location (150, 100) throughout.
    moveBoth(fingers.first, {100, 100}, fingers.second, {242, 100});
    moveBoth(fingers.first, {120, 100}, fingers.second, {264, 100});
    EXPECT_EQ(delegate_.ofType(Pan).size(), 2u);
    pinches = delegate_.ofType(Pinch);
    ASSERT_EQ(pinches.size(), 2u);
    for (const VTGenGuiGesture& pinch : pinches) {
        EXPECT_EQ(pinch, gesture(Pinch, Changed, {150, 100}));
    }

    // Spreading again grows from the distance the pan left (144), not from the
    // pinch's last.
    delegate_.gestures.clear();
    spread(fingers, 20);
    pinches = delegate_.ofType(Pinch);
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_NEAR(pinches[0].scale, 184.0f / 144, kTolerance);
}

// Motion where no measure wins clearly enough starts nothing.
TEST_F(GesturesManagerTest, TurningFingersStartNeitherPanNorPinch) {
    // In both cases the distance grows merely from 100 to about 102, inside the pinch dead zone.
    // The second case also moves the midpoint by 10, which starts a pan when the fingers run
    // parallel; here each finger moves 10 across as well, and that holds the pan back.
    struct Case {
        const char* name;
        Point first;
        Point second;
    };
    const Case cases[] = {
        {"turning in place", {100, 110}, {200, 90}},
        {"turning while shifting as much", {110, 110}, {210, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate_.gestures.clear();
        const FingerPair fingers = pressTwo();
        moveBoth(fingers.first, c.first, fingers.second, c.second);
        EXPECT_TRUE(delegate_.gestures.empty());
        lift(fingers.first);
        lift(fingers.second);
    }
}

// The distance is zero, so there is no line between the fingers to measure a direction or a factor
// against. The shared move of 10 must still count as a pan, and no pinch may start.
TEST_F(GesturesManagerTest, FingersOnOnePointPanWithoutADirection) {
    Touch* first = press({100, 100});
    Touch* second = press({100, 100});
    moveBoth(first, {110, 100}, second, {110, 100});
    const std::vector<VTGenGuiGesture> expected = {
        gesture(Pan, Began, {100, 100}),
        gesture(Pan, Changed, {110, 100}, {10, 0}),
    };
    EXPECT_EQ(delegate_.gestures, expected);
}

// The shift takes the fingers to 110 and 210, the spread to 90 and 230. The left one then moves by
// (5, 3) and carries the pan on, while the pinch stays silent with one finger and ends at its own
// last midpoint, (160, 100). Both ends wait for the last lift, the pan's first.
TEST_F(GesturesManagerTest, PanAndPinchOutliveTheSecondFingerAndEndWithTheLast) {
    const FingerPair fingers = pressTwo();
    shift(fingers, {10, 0});
    spread(fingers, 20);
    EXPECT_EQ(delegate_.kinds(),
              (Kinds{{Pan, Began}, {Pan, Changed}, {Pinch, Began}, {Pinch, Changed}}));

    delegate_.gestures.clear();
    lift(fingers.second);
    move(fingers.first, {95, 103});
    wait(kLongWait);
    lift(fingers.first);
    const std::vector<VTGenGuiGesture> expected = {
        gesture(Pan, Changed, {95, 103}, {5, 3}),
        gesture(Pan, Ended, {95, 103}),
        gesture(Pinch, Ended, {160, 100}),
    };
    EXPECT_EQ(delegate_.gestures, expected);
}

// The remaining finger goes from 80 to 40, twice the drag threshold, and is then held past the
// long-press delay. As long as the pinch has not ended, neither a drag nor a long press may start.
TEST_F(GesturesManagerTest, PinchOnTheRemainingFingerKeepsADragFromStarting) {
    const FingerPair fingers = pressTwo();
    spread(fingers, 20);
    lift(fingers.second);
    move(fingers.first, {40, 100});
    wait(kLongWait);
    lift(fingers.first);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Pinch, Began}, {Pinch, Changed}, {Pinch, Ended}}));
}

// Each type alone: its touch sequence reports it only while it is enabled.
TEST_F(GesturesManagerTest, DisabledTypeIsNeverReported) {
    // The play functions capture the fixture and lift their fingers at the end, so each can run
    // twice on the same manager.
    struct Case {
        VTGenGuiGestureType type;
        std::function<void()> play;
    };
    const Case cases[] = {
        {Tap,
         [&] {
             lift(press({100, 100}));
         }},
        {LongPress,
         [&] {
             Touch* finger = press({100, 100});
             wait(kLongWait);
             lift(finger);
         }},
        {Drag,
         [&] {
             Touch* finger = press({100, 100});
             move(finger, {130, 100});
             lift(finger);
         }},
        {Pan,
         [&] {
             const FingerPair fingers = pressTwo();
             shift(fingers, {10, 0});
             lift(fingers.first);
             lift(fingers.second);
         }},
        {Pinch,
         [&] {
             const FingerPair fingers = pressTwo();
             spread(fingers, 20);
             lift(fingers.first);
             lift(fingers.second);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(typeName(c.type));
        delegate_.gestures.clear();
        manager_->enableGesture(c.type, false);
        c.play();
        // Looks at the one type, because a sequence can set off others: the drag of 30 points also
        // counts as a tap.
        EXPECT_TRUE(delegate_.ofType(c.type).empty());

        manager_->enableGesture(c.type, true);
        // The same touches with the type enabled prove that the sequence does trigger it;
        // otherwise the empty result above would say nothing.
        c.play();
        EXPECT_FALSE(delegate_.ofType(c.type).empty());
    }
}

// With no finger down there is no lift to wait for, so a cancel must not block the touch that
// follows.
TEST_F(GesturesManagerTest, CancelWithNoFingerDownChangesNothing) {
    for (VTGenGuiGestureType type : kAllTypes) {
        manager_->cancelGesture(type);
    }
    Touch* finger = press({100, 100});
    move(finger, {130, 100});
    lift(finger);
    EXPECT_EQ(delegate_.kinds(),
              (Kinds{{Drag, Began}, {Drag, Changed}, {Tap, Ended}, {Drag, Ended}}));
}

// Cancelled is told at once, with the last reported place and a zero delta. After that neither the
// moves to 140 and 160 nor the lift report the drag, so no Ended follows.
TEST_F(GesturesManagerTest, CancelledDragIsToldOnceAndBlockedUntilTheLift) {
    Touch* finger = press({100, 100});
    move(finger, {130, 100});
    manager_->cancelGesture(Drag);
    move(finger, {140, 100});
    // Enabling an enabled type keeps its state: still cancelled.
    manager_->enableGesture(Drag, true);
    move(finger, {160, 100});
    lift(finger);
    EXPECT_EQ(delegate_.ofType(Drag), (std::vector<VTGenGuiGesture>{
                                          gesture(Drag, Began, {100, 100}),
                                          gesture(Drag, Changed, {130, 100}, {30, 0}),
                                          gesture(Drag, Cancelled, {130, 100}),
                                      }));

    delegate_.gestures.clear();
    // The lift cleared the block: the same move starts a new drag.
    finger = press({100, 100});
    move(finger, {130, 100});
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Drag, Began}, {Drag, Changed}}));
}

// Neither gesture had been reported when it was cancelled, so no Cancelled is told. The block
// still holds: a move of 30 and a quick lift would otherwise give both a drag and a tap. The next
// touch is free again.
TEST_F(GesturesManagerTest, CancelledIdleGestureStaysBlockedWhileTheFingerIsDown) {
    Touch* finger = press({100, 100});
    manager_->cancelGesture(Tap);
    manager_->cancelGesture(Drag);
    move(finger, {130, 100});
    lift(finger);
    EXPECT_TRUE(delegate_.gestures.empty());

    lift(press({100, 100}));
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Tap, Ended}}));
}

// Before the delay a cancel just drops the timer without a word. Once the long press has fired,
// the delegate is told Cancelled, which takes the place of Ended at the lift.
TEST_F(GesturesManagerTest, CancelledLongPressIsToldOnlyWhenItHadFired) {
    Touch* finger = press({100, 100});
    manager_->cancelGesture(LongPress);
    wait(1);
    lift(finger);
    EXPECT_TRUE(delegate_.gestures.empty());

    finger = press({100, 100});
    wait(kLongWait);
    manager_->cancelGesture(LongPress);
    lift(finger);
    EXPECT_EQ(delegate_.gestures, (std::vector<VTGenGuiGesture>{
                                      gesture(LongPress, Changed, {100, 100}),
                                      gesture(LongPress, Cancelled, {100, 100}),
                                  }));
}

TEST_F(GesturesManagerTest, DelegateCancelsFromInsideADelivery) {
    // Reacts to Began alone, so the Cancelled event that arrives inside this call does not cancel
    // again.
    delegate_.onGesture = [&](const VTGenGuiGesture& g) {
        if (g.state == Began) {
            manager_->cancelGesture(g.type);
        }
    };
    Touch* finger = press({100, 100});
    // One step normally delivers Began and Changed together. The cancel comes between the two, so
    // the manager must look at the state again after the first delivery. The finger stops 35 from
    // the press, short of 40, so the tap survives.
    move(finger, {130, 100});
    move(finger, {135, 100});
    lift(finger);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Drag, Began}, {Drag, Cancelled}, {Tap, Ended}}));

    delegate_.gestures.clear();
    const FingerPair fingers = pressTwo();
    // The same holds for a two-finger gesture: Changed must not follow the cancelled Began.
    spread(fingers, 20);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Pinch, Began}, {Pinch, Cancelled}}));
}

// Disabling a running gesture tells Cancelled, here from within the long press's own delivery. The
// second press then stays silent, which shows that the lift does not bring a disabled type back.
TEST_F(GesturesManagerTest, DelegateDisablesFromInsideADelivery) {
    delegate_.onGesture = [&](const VTGenGuiGesture& g) {
        if (g.type == LongPress && g.state == Changed) {
            manager_->enableGesture(LongPress, false);
        }
    };
    Touch* finger = press({100, 100});
    wait(kLongWait);
    lift(finger);
    finger = press({100, 100});
    wait(kLongWait);
    lift(finger);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{LongPress, Changed}, {LongPress, Cancelled}}));
}

// A cancelled type becomes available again at the lift. If cancelling overwrote the disabled
// state, this lift would switch the drag back on.
TEST_F(GesturesManagerTest, CancelLeavesADisabledTypeDisabled) {
    manager_->enableGesture(Drag, false);
    Touch* finger = press({100, 100});
    manager_->cancelGesture(Drag);
    lift(finger);

    finger = press({100, 100});
    move(finger, {130, 100});
    lift(finger);
    EXPECT_TRUE(delegate_.ofType(Drag).empty());
}

// Covers values just below, just past and far beyond the five known types. A finger is down so
// that a cancel could take effect, and the tap that still arrives shows that no real type was
// touched.
TEST_F(GesturesManagerTest, UnknownGestureTypesAreIgnored) {
    Touch* finger = press({100, 100});
    for (int value : {-1, 5, 64}) {
        const auto type = static_cast<VTGenGuiGestureType>(value);
        manager_->cancelGesture(type);
        manager_->enableGesture(type, false);
        manager_->enableGesture(type, true);
    }
    lift(finger);
    EXPECT_EQ(delegate_.kinds(), (Kinds{{Tap, Ended}}));
}

TEST_F(GesturesManagerTest, DestroyedManagerLeavesNoTimerAndNoTouch) {
    // Owned by the test alone, so a count of 1 after the manager is gone means it gave back each
    // reference it took.
    RefPtr<Touch> first = RefPtr<Touch>::adopt(engine::newObject<Touch>(1, Point(100, 100)));
    RefPtr<Touch> second = RefPtr<Touch>::adopt(engine::newObject<Touch>(2, Point(200, 100)));

    // A pending long press on one finger.
    ASSERT_TRUE(begin(first.get()));
    manager_.reset();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // A timer that outlived the manager would run in this wait and call into a destroyed object.
    wait(1);
    EXPECT_TRUE(delegate_.gestures.empty());

    // Two fingers tracked.
    recreateManager(2);
    ASSERT_TRUE(begin(first.get()));
    ASSERT_TRUE(begin(second.get()));
    manager_.reset();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

}  // namespace
