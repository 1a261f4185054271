package com.vantorgames.generic;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * The puzzle activity: the native commands and queries, and the callbacks the core makes, which
 * record what they are told.
 */
public final class GenPuzzleActivity {
    /** The change codes in the order they came. */
    public static final List<Integer> changeCodes = new ArrayList<>();
    /** The other callbacks by name, in order. */
    public static final List<String> events = new ArrayList<>();
    /** When set, the next change callback records its code, clears this and throws. */
    public static boolean throwOnNextChange;

    private static final Map<String, String> TEXTS = Map.of(
            "Previous", "Previous", "Next", "Next");

    private GenPuzzleActivity() {}

    public static native void nativeSetPuzzleParams(
            String puzzleId, String volumeId, int puzzleIndex, int volumeSize);

    public static native void nativeUndo();

    public static native void nativeRedo();

    public static native void nativeSolve();

    public static native void nativeRestart();

    public static native void nativeShowErrors();

    public static native void nativeFixErrors();

    public static native void nativeActionsShowed();

    public static native void nativeSettingsChanged();

    public static native void nativeShowAssistant(boolean show);

    public static native void nativeSetBottomInset(int inset);

    public static native boolean nativeHasUndo();

    public static native boolean nativeHasRedo();

    public static native boolean nativeIsSolved();

    public static native boolean nativeIsCleared();

    public static native boolean nativeGetIsAutoFillOn();

    public static native boolean nativeGetIsAssistantHintDisplayed();

    public static native int nativeGetErrorsCount();

    public static native int nativeGetNextMoveHintCategory();

    public static native int nativeGetBottomInset();

    public static native long nativeGetPlayTime();

    static void onNativePuzzleChanged(int code) {
        changeCodes.add(code);
        if (throwOnNextChange) {
            throwOnNextChange = false;
            throw new IllegalStateException("host fault after change " + code);
        }
    }

    static void onNativeAlertCursorTip() {
        events.add("cursorTip");
    }

    static void onNativeExitPuzzle() {
        events.add("exit");
    }

    static void onNativePlayPrevPuzzle() {
        events.add("prev");
    }

    static void onNativePlayNextPuzzle() {
        events.add("next");
    }

    static int getNativeDeviceOrientation() {
        return 0;
    }

    static String getNativeLocalizedString(String key) {
        return TEXTS.getOrDefault(key, key);
    }
}
