// The product's part of the host's commands: the frozen panes, the rulers state, the colour
// that painting applies and the hint, on the region board view of the board scene. Like every
// puzzle command, each acts only when the host's puzzle is the one loaded.
#pragma once

class VTRgnGuiBoard;

class RgnHostBridge {
public:
    RgnHostBridge() = delete;

    static bool nativeGetPanesFreeze();
    static void nativeSetPanesFreeze(bool freeze);
    static int nativeGetRulersState();
    static void nativeSetRulersState(int state);
    // A palette colour id of 1 or more; anything else is refused (logged).
    static void nativeSetSelectedColor(int colorIndex);
    static int nativeGetSelectedColor();
    // The next hint, toasted and shown on the board; false when there is nothing to say or the
    // host's puzzle is not the one loaded.
    static bool nativeShowHint();

    // The region board view of the board scene when the host's puzzle is loaded; else null.
    static VTRgnGuiBoard* matchedBoard();
};
