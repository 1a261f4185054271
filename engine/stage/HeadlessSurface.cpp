/*
 * Draws without a window into an EGL pbuffer. Creation opens the display, picks a config, then
 * makes a context and a pbuffer of the frame size; the context can later be destroyed and made
 * again on the same display and config. Between calls context_ and pbuffer_ are either both set or
 * both empty, so isReady() needs to look at the context alone. The shared GlState is told when a
 * context goes and when a new one is ready.
 */
#include "engine/stage/HeadlessSurface.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"

namespace engine {

namespace {

// The constant false lets a caller log and return in one expression, as in eglBindAPI(...) ||
// fail(...).
bool fail(const char* step) {
    log(LogPriority::Error, "engine", "headless EGL: %s failed (0x%x)", step, eglGetError());
    return false;
}

}  // namespace

std::unique_ptr<HeadlessSurface> HeadlessSurface::create(const Size& frameSize) {
    std::unique_ptr<HeadlessSurface> surface(new HeadlessSurface());
    // Set before recreateContext(), which reads it for the size of the first pbuffer.
    surface->frameSize_ = frameSize;
    if (!surface->openDisplay() || !surface->recreateContext()) {
        return nullptr;
    }
    return surface;
}

// The display is not terminated: EGL hands the same display to every surface of the process, so
// terminating it would pull it from under the others.
HeadlessSurface::~HeadlessSurface() {
    destroyContext();
}

bool HeadlessSurface::openDisplay() {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        return fail("eglGetPlatformDisplayEXT");
    }
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
        return fail("eglInitialize");
    }
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLint count = 0;
    // EGL reports success even when no config matches, so the count is tested too.
    if (!eglChooseConfig(display_, attributes, &config_, 1, &count) || count < 1) {
        return fail("eglChooseConfig");
    }
    return eglBindAPI(EGL_OPENGL_ES_API) || fail("eglBindAPI");
}

// The new pbuffer is made current before the old one is destroyed, so a failure leaves the old
// pbuffer and frameSize_ in place. EGL gets whole pixels, 99.6 becoming 100, while frameSize_
// keeps the value given.
bool HeadlessSurface::createPbuffer(const Size& size) {
    const EGLint attributes[] = {EGL_WIDTH, static_cast<EGLint>(std::lround(size.width)),
                                 EGL_HEIGHT, static_cast<EGLint>(std::lround(size.height)),
                                 EGL_NONE};
    EGLSurface pbuffer = eglCreatePbufferSurface(display_, config_, attributes);
    if (pbuffer == EGL_NO_SURFACE) {
        return fail("eglCreatePbufferSurface");
    }
    if (!eglMakeCurrent(display_, pbuffer, pbuffer, context_)) {
        eglDestroySurface(display_, pbuffer);
        return fail("eglMakeCurrent");
    }
    if (pbuffer_ != EGL_NO_SURFACE) {
        eglDestroySurface(display_, pbuffer_);
    }
    pbuffer_ = pbuffer;
    frameSize_ = size;
    return true;
}

bool HeadlessSurface::setFrameSize(const Size& size) {
    if (size.width < 1 || size.height < 1) {
        log(LogPriority::Error, "engine", "frame size %g x %g refused", size.width, size.height);
        return false;
    }
    if (size == frameSize_ && pbuffer_ != EGL_NO_SURFACE) {
        return true;
    }
    // Without a context the size is just remembered; recreateContext() hands it to createPbuffer()
    // later.
    if (!isReady()) {
        frameSize_ = size;
        return true;
    }
    return createPbuffer(size);
}

bool HeadlessSurface::makeCurrent() {
    return isReady() && eglMakeCurrent(display_, pbuffer_, pbuffer_, context_);
}

void HeadlessSurface::swapBuffers() {
    if (isReady()) {
        glFinish();
    }
}

void HeadlessSurface::destroyContext() {
    if (!isReady()) {
        return;
    }
    // Released first, because EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, pbuffer_);
    eglDestroyContext(display_, context_);
    pbuffer_ = EGL_NO_SURFACE;
    context_ = EGL_NO_CONTEXT;
    GlState::shared().contextLost();
}

bool HeadlessSurface::recreateContext() {
    destroyContext();
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) {
        return fail("eglCreateContext");
    }
    if (!createPbuffer(frameSize_)) {
        // Undone so that isReady() does not report a context that has no pbuffer.
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
        return false;
    }
    // Names of objects made in any other context mean nothing here.
    GlState::shared().contextLost();
    return true;
}

}  // namespace engine
