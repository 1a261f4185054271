// The surface of a host that owns the context: it draws into whatever the host made current, and
// is ready exactly while the host has a context.
#include <gtest/gtest.h>

#include "engine/stage/HostContextSurface.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::HostContextSurface;
using engine::Size;
using testing_support::HeadlessContext;

namespace {

constexpr Size kFrame(16, 16);

}  // namespace

TEST(HostContextSurface, DrawsIntoTheHostsContextWhileTheHostHasOne) {
    engine::HeadlessSurface* host = HeadlessContext::surface();
    ASSERT_NE(host, nullptr);
    HeadlessContext::beginFrame(kFrame, engine::Color4F(0, 0, 1, 1));
    auto adopted = HostContextSurface::createForCurrentContext(kFrame);
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(adopted->getFrameSize(), kFrame);
    ASSERT_TRUE(adopted->makeCurrent());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    adopted->swapBuffers();
    EXPECT_EQ(testing_support::pixelAt(*HeadlessContext::readFrame(), 8, 8),
              (engine::Pixel{255, 0, 0, 255}))
        << "the host's framebuffer has the frame";

    host->destroyContext();
    EXPECT_FALSE(adopted->isReady());
    EXPECT_FALSE(adopted->makeCurrent());
    EXPECT_EQ(HostContextSurface::createForCurrentContext(kFrame), nullptr);
    ASSERT_TRUE(host->recreateContext());
    EXPECT_TRUE(adopted->isReady()) << "the host's new context";
}
