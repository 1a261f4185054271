// One recognised gesture as the gesture manager hands it to its delegate: the kind, its phase,
// where it is and how far it moved. Built on the stack for each delivery; keep a copy to hold it.
#pragma once

#include "engine/base/Point.h"

// The value indexes the manager's per-type states.
enum VTGenGuiGestureType : int {
    VTGenGuiGestureTypeTap = 0,
    VTGenGuiGestureTypeLongPress = 1,
    VTGenGuiGestureTypeDrag = 2,
    VTGenGuiGestureTypePan = 3,
    VTGenGuiGestureTypePinch = 4,
};

enum VTGenGuiGestureState : int {
    VTGenGuiGestureStatePossible = 0,
    // For the long press: the timer is pending; never delivered.
    VTGenGuiGestureStateBegan = 1,
    // For the long press: the timer fired.
    VTGenGuiGestureStateChanged = 2,
    VTGenGuiGestureStateEnded = 3,
    VTGenGuiGestureStateCancelled = 4,
    VTGenGuiGestureStateDisabled = 5,
};

struct VTGenGuiGesture {
    VTGenGuiGestureType type;
    VTGenGuiGestureState state;
    // World coordinates.
    engine::Point location;
    // Movement since this gesture's previous event; zero where none is given.
    engine::Point delta;
    // For a pinch Changed event the growth since the previous pinch event; 1 otherwise.
    float scale;

    VTGenGuiGesture(VTGenGuiGestureType gestureType, VTGenGuiGestureState gestureState,
                    const engine::Point& gestureLocation, const engine::Point& gestureDelta,
                    float gestureScale)
        : type(gestureType),
          state(gestureState),
          location(gestureLocation),
          delta(gestureDelta),
          scale(gestureScale) {}
};
