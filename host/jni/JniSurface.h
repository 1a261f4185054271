// The renderer's GL surface when the VM has none to give (a desktop JVM): a headless EGL surface,
// made at the first init and installed as the shared surface, kept for the process.
#pragma once

class JniSurface {
public:
    JniSurface() = delete;

    // Installs a headless surface of the size unless one is installed; false (logged) when there
    // is none and EGL cannot make one.
    static bool ensureShared(int width, int height);
};
