// A surface without a display: Mesa's surfaceless EGL platform with a pbuffer of the frame size.
// Destroying and recreating the context stands in for the context loss of a mobile host.
#pragma once

#include <EGL/egl.h>

#include <memory>

#include "engine/stage/GlSurface.h"

namespace engine {

class HeadlessSurface : public GlSurface {
public:
    // Null (and the reason logged) when EGL has no GLES 2 context to give.
    static std::unique_ptr<HeadlessSurface> create(const Size& frameSize);
    ~HeadlessSurface() override;

    bool setFrameSize(const Size& size) override;
    bool isReady() const override { return context_ != EGL_NO_CONTEXT; }
    bool makeCurrent() override;
    void swapBuffers() override;

    // The context and every GL object in it are gone, as when a host loses its context.
    void destroyContext();
    // A fresh context (and pbuffer) of the current frame size, made current.
    bool recreateContext();

private:
    HeadlessSurface() = default;
    bool openDisplay();
    bool createPbuffer(const Size& size);

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface pbuffer_ = EGL_NO_SURFACE;
};

}  // namespace engine
