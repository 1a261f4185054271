// Keyboard play in the window: the arrow keys move the square (precision) cursor a cell, five with
// Shift, into the clue lines as a drag can; Space or Enter taps the cell under it, as a tap does,
// with the same cycle and history. The first such key turns the square cursor on when it is off,
// so that the player sees what the keys move.
#pragma once

#include "engine/stage/WindowEvent.h"

class Banner;
class VTRgnGuiBoard;

class KeyboardCursor {
public:
    explicit KeyboardCursor(Banner& banner) : banner_(banner) {}

    // True when the key was one of these (taken even while no board is shown).
    bool handle(const engine::WindowEvent& key, VTRgnGuiBoard* board);

private:
    void showCursor();

    Banner& banner_;
};
