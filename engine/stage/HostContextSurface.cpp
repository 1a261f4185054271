/*
 * Wraps the GL context already current on the calling thread and never makes, switches or destroys
 * one.
 */
#include "engine/stage/HostContextSurface.h"

#include <EGL/egl.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<HostContextSurface> HostContextSurface::createForCurrentContext(
    const Size& frameSize) {
    std::unique_ptr<HostContextSurface> surface(new HostContextSurface());
    if (!surface->isReady() || !surface->setFrameSize(frameSize)) {
        return nullptr;
    }
    return surface;
}

// Just records the size, with no GL call; a side under 1 is refused and the old size stays.
bool HostContextSurface::setFrameSize(const Size& size) {
    if (size.width < 1 || size.height < 1) {
        log(LogPriority::Error, "engine", "frame size %g x %g refused", size.width, size.height);
        return false;
    }
    frameSize_ = size;
    return true;
}

bool HostContextSurface::isReady() const {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace engine
