package com.vantorgames.generic;

import android.graphics.Point;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The app utilities: family name, device facts (a phone of 720 x 1280), toasts, texts, the
 * language, and the assets, served from a folder as a device host serves them from its package.
 */
public final class GenAppUtils {
    /** The names of the assets asked for, in order. */
    public static final List<String> assetRequests = new ArrayList<>();
    /** How many times the language was asked for. */
    public static int languageRequests;
    /** The toasts shown, in order. */
    public static final List<String> toasts = new ArrayList<>();

    private static final Path ASSETS = Path.of(System.getProperty("jnitest.assets", "assets"));

    private GenAppUtils() {}

    /** This host serves the assets and the language itself. */
    public static boolean servesAssets() {
        return true;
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

    static float getDeviceDensity() {
        return 2.0f;
    }

    static Point getDeviceSize() {
        return new Point(720, 1280);
    }

    static String getCurrentLanguage() {
        languageRequests++;
        return "de";
    }

    /** The asset's bytes; null for a name the host has no asset of. */
    static byte[] getAssetBytes(String name) {
        assetRequests.add(name);
        try {
            return Files.readAllBytes(ASSETS.resolve(name));
        } catch (IOException missing) {
            return null;
        }
    }
}
