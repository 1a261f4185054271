/*
 * Keeps the process-wide pointer to the installed surface, which is cleared when that surface is
 * destroyed while still installed.
 */
#include "engine/stage/GlSurface.h"

namespace engine {

namespace {
GlSurface* sharedSurface = nullptr;
}

GlSurface::~GlSurface() {
    if (sharedSurface == this) {
        sharedSurface = nullptr;
    }
}

GlSurface* GlSurface::getShared() {
    return sharedSurface;
}

void GlSurface::setShared(GlSurface* surface) {
    sharedSurface = surface;
}

}  // namespace engine
