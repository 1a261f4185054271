/*
 * Exercises textures from creation through sampling, partial updates and caching to their
 * rebuilding after a lost GL context. Most tests upload a small red and blue image, stretch it
 * over a 40 × 20 frame with drawFullFrame() and read single pixels back, so each of the 4 × 2
 * texels covers 10 × 10 frame pixels. GlState, the texture cache and the registry are shared
 * objects, so a direct GL call or a texture that outlives its test can affect what follows.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/HeadlessContext.h"

namespace {

using engine::Image;
using engine::Pixel;
using engine::RefPtr;
using engine::Texture;
using testing_support::HeadlessContext;
using testing_support::pixelAt;

// Left half red, right half blue, 4 x 2 pixels.
RefPtr<Image> redBlueImage() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::vector<uint8_t> color =
                x < 2 ? std::vector<uint8_t>{255, 0, 0, 255} : std::vector<uint8_t>{0, 0, 255, 255};
            pixels.insert(pixels.end(), color.begin(), color.end());
        }
    }
    // With an alpha of 255 throughout, straight and premultiplied values are the same, so the
    // image can be flagged premultiplied without converting it.
    return RefPtr<Image>(Image::createWithRawData(pixels.data(), 4, 2, true));
}

// The texture stretched over the whole frame.
void drawFullFrame(const Texture* texture, const engine::Size& frame) {
    engine::SpriteQuad quad;
    // Each corner is x, y, u, v. Frame y grows upwards while v grows downwards from the image's
    // first row, so the bottom corners take v = 1 and the top ones v = 0.
    quad.bottomLeft = {0, 0, 0, 1};
    quad.bottomRight = {frame.width, 0, 1, 1};
    quad.topLeft = {0, frame.height, 0, 0};
    quad.topRight = {frame.width, frame.height, 1, 0};
    engine::QuadRenderer::shared().addQuad(quad);
    engine::QuadRenderer::shared().flush(texture, engine::BlendFunc::premultiplied());
}

GLint magFilter(const Texture* texture) {
    glBindTexture(GL_TEXTURE_2D, texture->getName());
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    // The bind above goes straight to GL without GlState knowing. Its record of the bound texture
    // would be out of date, and a later draw could skip a bind it needs.
    engine::GlState::shared().invalidate();
    return filter;
}

class TextureTest : public ::testing::Test {
protected:
    // Opens the first frame for every test; a test that draws a second picture calls beginFrame()
    // again.
    void SetUp() override {
        ASSERT_NE(HeadlessContext::surface(), nullptr);
        HeadlessContext::beginFrame(kFrame);
    }
    const engine::Size kFrame{40, 20};
};

TEST_F(TextureTest, FromImageKeepsSizeAndPremultipliedFlagAndShowsRowZeroAtTheTop) {
    RefPtr<Image> image = redBlueImage();
    RefPtr<Texture> texture(Texture::createWithImage(image.get()));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getContentSize(), engine::Size(4, 2));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());

    texture->setAliasTexParameters();
    drawFullFrame(texture.get(), kFrame);
    RefPtr<Image> frame = HeadlessContext::readFrame();
    EXPECT_EQ(pixelAt(*frame, 5, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 35, 10), (Pixel{0, 0, 255, 255}));
}

TEST_F(TextureTest, SamplingIsLinearOrNearest) {
    // The temporary image is released at the end of this statement, so the checks below need only
    // the texture.
    RefPtr<Texture> texture(Texture::createWithImage(redBlueImage().get()));
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->isAntiAliased());
    EXPECT_EQ(magFilter(texture.get()), GL_LINEAR);

    texture->setAliasTexParameters();
    EXPECT_EQ(magFilter(texture.get()), GL_NEAREST);
    drawFullFrame(texture.get(), kFrame);
    // Nearest sampling leaves no blend of red and blue at the seam.
    RefPtr<Image> frame = HeadlessContext::readFrame();
    // The seam between texels 1 and 2 lies at x = 20. The centre of pixel 19 falls at 19.5 / 10 =
    // 1.95 texels, where linear sampling would mix in about 45% blue.
    EXPECT_EQ(pixelAt(*frame, 19, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 20, 10), (Pixel{0, 0, 255, 255}));

    texture->setAntiAliasTexParameters();
    EXPECT_EQ(magFilter(texture.get()), GL_LINEAR);
}

// A rectangle of the image's pixels replaces the texture's there, and nowhere else; a rectangle
// outside the texture, or an image of another size, is refused.
TEST_F(TextureTest, UpdatedPixelsReplaceTheirRectangleOnly) {
    RefPtr<Image> image = redBlueImage();
    RefPtr<Texture> texture(Texture::createWithImage(image.get()));
    ASSERT_TRUE(texture);
    texture->setAliasTexParameters();
    // Two texels turn green in the image but only column 1 is uploaded, so column 2 shows whether
    // the update kept to its rectangle.
    image->setPixel(1, 0, Pixel{0, 255, 0, 255});
    image->setPixel(2, 0, Pixel{0, 255, 0, 255});
    ASSERT_TRUE(texture->updatePixels(*image, 1, 0, 1, 1));
    // Columns 3 and 4 are asked for, but the last one is 3.
    EXPECT_FALSE(texture->updatePixels(*image, 3, 0, 2, 1));
    EXPECT_FALSE(texture->updatePixels(*image, -1, 0, 1, 1));
    // A fresh image of the right size, so that the width of 5 is the only reason to refuse.
    EXPECT_FALSE(texture->updatePixels(*redBlueImage(), 0, 0, 5, 1));
    RefPtr<Image> other(Image::createWithRawData(image->getData().data(), 2, 2, true));
    // The rectangle fits both sizes; the image's 2 × 2 against the texture's 4 × 2 is what rules
    // it out.
    EXPECT_FALSE(texture->updatePixels(*other, 0, 0, 1, 1));

    drawFullFrame(texture.get(), kFrame);
    RefPtr<Image> frame = HeadlessContext::readFrame();
    // Texture row 0 is the frame's top row; each texel 10 x 10 pixels.
    EXPECT_EQ(pixelAt(*frame, 15, 15), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 25, 15), (Pixel{0, 0, 255, 255})) << "set in the image only";
    // Frame y 5 lies in texture row 1, below the replaced texel.
    EXPECT_EQ(pixelAt(*frame, 15, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 5, 15), (Pixel{255, 0, 0, 255}));
}

TEST_F(TextureTest, ImpossibleTexturesAreRefusedWithALogLine) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Texture::createWithImage(nullptr));
    // 1 << 20 is the 1048576 in the log line; the height of 4 is harmless, so the width alone is
    // refused.
    EXPECT_FALSE(Texture::createEmpty(1 << 20, 4));
    EXPECT_TRUE(log.contains("texture of 1048576 x 4 pixels is not possible"));
}

TEST_F(TextureTest, TexturesTrackThemselvesInTheRegistryWhileTheyLive) {
    engine::TextureRegistry& registry = engine::TextureRegistry::shared();
    const Texture* gone = nullptr;
    {
        RefPtr<Texture> texture(Texture::createEmpty(2, 2));
        ASSERT_TRUE(texture);
        // Kept only as a key for the registry lookups after the texture has gone; it must not be
        // dereferenced there.
        gone = texture.get();
        registry.registerImage(texture.get(), redBlueImage().get());
        EXPECT_TRUE(registry.isTracked(gone));
        EXPECT_NE(registry.getRegisteredImage(gone), nullptr);
    }
    // The end of the scope drops the RefPtr's reference, but the autorelease pool can still hold
    // one. Draining it lets the texture be destroyed before the registry is asked.
    engine::AutoreleasePool::current().drain();
    EXPECT_FALSE(registry.isTracked(gone));
    EXPECT_EQ(registry.getRegisteredImage(gone), nullptr);
}

TEST_F(TextureTest, CacheLoadsAssetsOnceAndRefusesMissingOnes) {
    testing_support::LogCapture log;
    Texture* symbol = engine::TextureCache::shared().addImage("sym32.png");
    ASSERT_NE(symbol, nullptr);
    // The same pointer shows that the second request was answered from the cache.
    EXPECT_EQ(engine::TextureCache::shared().addImage("sym32.png"), symbol);
    EXPECT_EQ(symbol->getContentSize(), engine::Size(32, 32));
    EXPECT_EQ(engine::TextureCache::shared().addImage("no-such.png"), nullptr);
    EXPECT_TRUE(log.contains("image no-such.png not found"));
}

// A lost context takes every texture with it; the registry makes them again from the image
// registered for them, from their file or text, or else transparent.
TEST_F(TextureTest, ReloadAfterContextLossRebuildsFromRegisteredImagesAndSources) {
    RefPtr<Image> image = redBlueImage();
    RefPtr<Texture> registered(Texture::createWithImage(image.get()));
    engine::TextureRegistry::shared().registerImage(registered.get(), image.get());
    RefPtr<Texture> unregistered(Texture::createWithImage(image.get()));
    Texture* fromFile = engine::TextureCache::shared().addImage("sym32.png");
    ASSERT_TRUE(registered && unregistered && fromFile);
    // Set before the context is lost, so the rebuilt texture has to get its sampling back as well
    // as its pixels.
    registered->setAliasTexParameters();

    HeadlessContext::surface()->destroyContext();
    ASSERT_TRUE(HeadlessContext::surface()->recreateContext());
    // Programs are lost with the context too, and the draws below need them. Both reloads have to
    // wait until the new context exists.
    engine::ShaderCache::shared().reloadDefaultShaders();
    engine::TextureRegistry::shared().reloadAll();
    HeadlessContext::beginFrame(kFrame);

    drawFullFrame(registered.get(), kFrame);
    RefPtr<Image> frame = HeadlessContext::readFrame();
    EXPECT_EQ(pixelAt(*frame, 19, 10), (Pixel{255, 0, 0, 255})) << "content and sampling back";
    EXPECT_EQ(pixelAt(*frame, 20, 10), (Pixel{0, 0, 255, 255}));

    HeadlessContext::beginFrame(kFrame);
    drawFullFrame(fromFile, kFrame);
    EXPECT_EQ(pixelAt(*HeadlessContext::readFrame(), 20, 10), (Pixel{255, 255, 255, 255}));

    HeadlessContext::beginFrame(kFrame);
    drawFullFrame(unregistered.get(), kFrame);
    // The rebuilt texture is transparent, and premultiplied blending of (0, 0, 0, 0) leaves the
    // frame's opaque black as it was. The size is kept even though the pixels are not.
    EXPECT_EQ(pixelAt(*HeadlessContext::readFrame(), 5, 10), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(unregistered->getContentSize(), engine::Size(4, 2));
}

}  // namespace
