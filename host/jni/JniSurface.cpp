#include "host/jni/JniSurface.h"

#include <memory>

#include "engine/base/NeverDestroyed.h"
#include "engine/core/Log.h"
#include "engine/stage/HeadlessSurface.h"
#include "host/jni/JniHelper.h"

bool JniSurface::ensureShared(int width, int height) {
    if (engine::GlSurface::getShared()) {
        return true;
    }
    static engine::NeverDestroyed<std::unique_ptr<engine::HeadlessSurface>> surface;
    *surface = engine::HeadlessSurface::create(
        engine::Size(static_cast<float>(width), static_cast<float>(height)));
    if (!*surface) {
        engine::log(engine::LogPriority::Error, JniHelper::getLogTag(),
                    "nativeInit: no GL surface of %d x %d, nothing is drawn", width, height);
        return false;
    }
    engine::GlSurface::setShared(surface->get());
    return true;
}
