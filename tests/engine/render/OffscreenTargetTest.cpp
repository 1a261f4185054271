/*
 * Renders into a texture, reads it back, and checks that the frame around it is left alone and
 * that the texture can be rebuilt after the GL context is lost. Between beginWithClear() and end()
 * drawing goes to the target in its own coordinates, with y counted from the bottom. getImage()
 * returns the rows from the top, so uploading such an image again has to turn them back.
 */
#include "engine/render/OffscreenTarget.h"

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureRegistry.h"
#include "tests/support/stage/HeadlessContext.h"

namespace {

using engine::Color4F;
using engine::OffscreenTarget;
using engine::Pixel;
using engine::Point;
using engine::RefPtr;
using testing_support::HeadlessContext;
using testing_support::pixelAt;

TEST(OffscreenTargetTest, DrawsIntoItsTextureInItsOwnCoordinatesAndRestoresTheFrame) {
    ASSERT_NE(HeadlessContext::surface(), nullptr);
    HeadlessContext::beginFrame(engine::Size(30, 30), Color4F(0, 0, 1, 1));
    engine::RenderState& state = engine::RenderState::shared();
    const engine::Matrix4 projection = state.getProjection();
    // Would push the drawing below off the 20 x 10 target if the outer modelview still applied
    // inside it.
    state.multiplyMatrix(engine::AffineTransform::translation(100, 100));

    RefPtr<OffscreenTarget> target(OffscreenTarget::create(20, 10));
    ASSERT_TRUE(target);
    target->beginWithClear(Color4F(0, 0, 0, 0));
    // The lower half of the target, whatever the modelview outside was.
    const Point lower[] = {{0, 0}, {20, 0}, {20, 5}, {0, 5}};
    engine::drawSolidPoly(lower, 4, Color4F(1, 0, 0, 1));
    target->end();
    state.loadIdentity();

    EXPECT_EQ(state.getProjection(), projection);
    // The red rectangle covers this position in the target, so red here would mean that it was
    // drawn into the frame.
    EXPECT_EQ(pixelAt(*HeadlessContext::readFrame(), 5, 2), (Pixel{0, 0, 255, 255}))
        << "the frame is untouched";

    RefPtr<engine::Image> content(target->getImage());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getWidth(), 20);
    EXPECT_EQ(content->getHeight(), 10);
    // Drawn rows 0 to 4 become image rows 5 to 9, so row 8 is red and row 1 stays clear.
    EXPECT_EQ(content->getPixel(3, 8), (Pixel{255, 0, 0, 255})) << "the picture is top-down";
    EXPECT_EQ(content->getPixel(3, 1), Pixel{});
    EXPECT_TRUE(target->getTexture()->hasPremultipliedAlpha());
}

TEST(OffscreenTargetTest, ARegisteredImageRebuildsTheTextureWithGlsRowOrder) {
    ASSERT_NE(HeadlessContext::surface(), nullptr);
    HeadlessContext::beginFrame(engine::Size(8, 8));
    RefPtr<OffscreenTarget> target(OffscreenTarget::create(8, 8));
    ASSERT_TRUE(target);
    target->beginWithClear(Color4F(0, 0, 0, 0));
    const Point lower[] = {{0, 0}, {8, 0}, {8, 2}, {0, 2}};
    engine::drawSolidPoly(lower, 4, Color4F(0, 1, 0, 1));
    target->end();
    // The image becomes the source from which the registry refills this texture.
    engine::TextureRegistry::shared().registerImage(target->getTexture(), target->getImage());

    // The old context takes its textures and programs with it. A new one must exist before shaders
    // and textures can be created again.
    HeadlessContext::surface()->destroyContext();
    ASSERT_TRUE(HeadlessContext::surface()->recreateContext());
    engine::ShaderCache::shared().reloadDefaultShaders();
    engine::TextureRegistry::shared().reloadAll();

    RefPtr<engine::Image> rebuilt(target->getImage());
    ASSERT_TRUE(rebuilt);
    // Drawn rows 0 and 1 are image rows 6 and 7. An upload that kept the image's row order would
    // put the green at row 0.
    EXPECT_EQ(rebuilt->getPixel(4, 7), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(rebuilt->getPixel(4, 0), Pixel{});
}

}  // namespace
