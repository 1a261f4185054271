/*
 * Gives the renderer its one GL surface: a static owner holds it, and setShared receives only the
 * plain pointer.
 */
#include "host/jni/JniSurface.h"

#include <memory>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"
#include "engine/stage/HeadlessSurface.h"
#include "engine/stage/HostContextSurface.h"
#include "host/jni/JniHelper.h"

bool JniSurface::ensureShared(int width, int height) {
    // A later call with another size keeps the first surface and ignores the new width and height.
    if (engine::GlSurface::getShared()) {
        return true;
    }
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    static engine::NeverDestroyed<std::unique_ptr<engine::GlSurface>> surface;
    *surface = engine::HostContextSurface::createForCurrentContext(size);
    if (!*surface) {
        *surface = engine::HeadlessSurface::create(size);
    }
    // Nothing is shared on failure, so a later call tries both kinds again.
    if (!*surface) {
        engine::log(engine::LogPriority::Error, JniHelper::getLogTag(),
                    "nativeInit: no GL surface of %d x %d, nothing is drawn", width, height);
        return false;
    }
    engine::GlSurface::setShared(surface->get());
    return true;
}
