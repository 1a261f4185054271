// Where the frames are drawn: a GL context and its default framebuffer, with the frame size in
// pixels. The host program makes one (HeadlessSurface or WindowSurface) and installs it as the
// shared surface that the stage draws on.
#pragma once

#include "engine/base/Size.h"

namespace engine {

class GlSurface {
public:
    // The largest frame side a surface takes, in pixels: a frame needs a texture of its size
    // for the drawing cache and for reading it back, and no driver the engine runs on offers
    // larger ones.
    static constexpr int kMaxFrameSide = 16384;

    GlSurface() = default;
    virtual ~GlSurface();
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;

    // The installed surface, not owned; null before one is installed.
    static GlSurface* getShared();
    static void setShared(GlSurface* surface);

    Size getFrameSize() const { return frameSize_; }
    // Resizes the framebuffer; false when the new size cannot be had (the old one stays).
    virtual bool setFrameSize(const Size& size) = 0;

    // A context exists and can be made current.
    virtual bool isReady() const = 0;
    virtual bool makeCurrent() = 0;
    // Shows the frame drawn (a window) or finishes it (headless).
    virtual void swapBuffers() = 0;

protected:
    Size frameSize_;
};

}  // namespace engine
