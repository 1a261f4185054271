// One headless GL context for a whole test program, and frames on it whose pixels tests read
// back. Header-only, for every suite that draws.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/base/Color4F.h"
#include "engine/base/RefPtr.h"
#include "engine/core/FileStore.h"
#include "engine/render/GlState.h"
#include "engine/render/Image.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderState.h"
#include "engine/stage/HeadlessSurface.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class HeadlessContext {
public:
    // Null when this machine has no EGL; the tests then fail at their ASSERT on it.
    static engine::HeadlessSurface* surface() {
        static std::unique_ptr<engine::HeadlessSurface> shared = open();
        return shared.get();
    }

    // A frame of size pixels with pixel coordinates, engine GL defaults, cleared to the colour.
    static void beginFrame(const engine::Size& size,
                           const engine::Color4F& clear = engine::Color4F(0, 0, 0, 1)) {
        surface()->setFrameSize(size);
        surface()->makeCurrent();
        glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
        engine::RenderState& state = engine::RenderState::shared();
        state.setProjection(engine::Matrix4::orthographic(0, size.width, 0, size.height));
        state.loadIdentity();
        engine::GlState::shared().restoreDefaults();
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The frame's pixels, read back.
    static engine::RefPtr<engine::Image> readFrame() {
        const engine::Size size = surface()->getFrameSize();
        return engine::RefPtr<engine::Image>(engine::Image::createFromFramebuffer(
            0, 0, static_cast<int>(size.width), static_cast<int>(size.height)));
    }

private:
    static std::unique_ptr<engine::HeadlessSurface> open() {
        engine::FileStore::getInstance().addSearchPath(sourcePath("assets"));
        return engine::HeadlessSurface::create(engine::Size(64, 64));
    }
};

// A pixel of a read-back frame by GL coordinates (origin at the bottom left).
inline engine::Pixel pixelAt(const engine::Image& frame, int x, int y) {
    return frame.getPixel(x, frame.getHeight() - 1 - y);
}

// How many pixels of the frame inside the rectangle (GL coordinates, ends excluded) satisfy test.
template <class Test>
int countPixels(const engine::Image& frame, int x0, int y0, int x1, int y1, Test test) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += test(pixelAt(frame, x, y)) ? 1 : 0;
        }
    }
    return count;
}

constexpr engine::Pixel kBlack{0, 0, 0, 255};
constexpr engine::Pixel kWhite{255, 255, 255, 255};

}  // namespace testing_support

namespace engine {

// Found by GoogleTest's printer through the argument's namespace.
inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a)
               << ")";
}

}  // namespace engine
