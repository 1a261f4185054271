// The renderer's GL surface, made at the first init and installed as the shared surface, kept for
// the process: the host's own context when it has one current on the renderer's thread (an Android
// GLSurfaceView), else (a desktop JVM, which has none to give) a headless EGL surface.
#pragma once

class JniSurface {
public:
    JniSurface() = delete;

    // Installs a surface of the size unless one is installed; false (logged) when there is none
    // and EGL cannot make one.
    static bool ensureShared(int width, int height);
};
