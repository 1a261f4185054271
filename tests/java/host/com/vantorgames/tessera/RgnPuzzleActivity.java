package com.vantorgames.tessera;

/** The region puzzle's own commands: panes, rulers, the colour chosen for painting, hints. */
public final class RgnPuzzleActivity {
    private RgnPuzzleActivity() {}

    public static native boolean nativeGetPanesFreeze();

    public static native void nativeSetPanesFreeze(boolean freeze);

    public static native int nativeGetRulersState();

    public static native void nativeSetRulersState(int state);

    public static native void nativeSetSelectedColor(int color);

    public static native int nativeGetSelectedColor();

    public static native boolean nativeShowHint();
}
