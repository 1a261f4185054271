// What receives the gestures of a gesture manager; a board view implements it as a secondary
// base. Deliveries are synchronous and may call back into the manager (cancel, enable).
#pragma once

#include "generic/gui/VTGenGuiGesture.h"

class VTGenGuiGesturesDelegate {
public:
    virtual void onTouchGesture(const VTGenGuiGesture& gesture) = 0;

protected:
    // Never deleted through this interface: the board that implements it owns its lifetime.
    ~VTGenGuiGesturesDelegate() = default;
};
