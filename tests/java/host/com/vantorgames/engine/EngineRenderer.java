package com.vantorgames.engine;

/**
 * The engine's renderer: the surface's life, touches in window points, background and
 * foreground, and the writable folder.
 */
public final class EngineRenderer {
    private EngineRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native void nativeRotate(int width, int height);

    public static native void nativeRender();

    public static native boolean nativeNeedsRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int id, float x, float y);

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeSetWritablePath(String path);
}
