package com.vantorgames.generic;

import android.graphics.Point;

/** The app utilities: family name, device facts (a phone of 720 x 1280), toasts and texts. */
public final class GenAppUtils {
    private GenAppUtils() {}

    public static native boolean isRuntimeArch64();

    static String getFamilyName() {
        return "tessera";
    }

    static boolean isDeviceTablet() {
        return false;
    }

    static void toastMessage(String text) {
        System.out.println("toast: " + text);
    }

    static String getLocalizedString(String key) {
        return key;
    }

    static float getDeviceDensity() {
        return 2.0f;
    }

    static Point getDeviceSize() {
        return new Point(720, 1280);
    }
}
