// The pause hook the board views call around their own work; in this product it changes nothing.
#pragma once

#include "engine/base/RefObject.h"

class VTDirector : public engine::RefObject {
public:
    // The one director, made on first use.
    static VTDirector* shared();

    void pauseDirector() {}
    void playDirector() {}
    void pauseDirectorAction(float) {}
    bool isPaused() const { return true; }
};
