// The surface of a host that owns the GL context (an Android GLSurfaceView): the context the host
// has made current on its renderer's thread whenever it calls in, with its framebuffer. The host
// shows each frame itself (the view swaps the buffers once its renderer's frame returns) and makes
// a new context after a loss, then calls in again.
#pragma once

#include <memory>

#include "engine/stage/GlSurface.h"

namespace engine {

class HostContextSurface : public GlSurface {
public:
    // Null when no context is current on this thread.
    static std::unique_ptr<HostContextSurface> createForCurrentContext(const Size& frameSize);

    // The host's view has that size already.
    bool setFrameSize(const Size& size) override;
    bool isReady() const override;
    // The context is the host's to make current: true when one is.
    bool makeCurrent() override { return isReady(); }
    void swapBuffers() override {}

private:
    HostContextSurface() = default;
};

}  // namespace engine
