package com.vantorgames.generic;

import android.graphics.Point;
import java.util.ArrayList;
import java.util.List;

/**
 * The app utilities of a host that lacks getDeviceDensity, getCurrentLanguage and getAssetBytes:
 * placed before the full host on the class path, it stands in for the full class. The core must
 * log each method as not found and go on with its fallbacks: the density 2, the environment's
 * language and the assets folder beside the library.
 */
public final class GenAppUtils {
    /** The toasts shown, in order. */
    public static final List<String> toasts = new ArrayList<>();

    private GenAppUtils() {}

    /** This host leaves the assets to the library. */
    public static boolean servesAssets() {
        return false;
    }

    public static native boolean isRuntimeArch64();

    static String getFamilyName() {
        return "tessera";
    }

    static boolean isDeviceTablet() {
        return false;
    }

    static void toastMessage(String text) {
        System.out.println("toast: " + text);
        toasts.add(text);
    }

    static String getLocalizedString(String key) {
        return key;
    }

    static Point getDeviceSize() {
        return new Point(720, 1280);
    }
}
