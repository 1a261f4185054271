/*
 * Draws into a headless GL surface, reads the frame back and checks single pixels, so the results
 * are those of real rendering. Further tests cover the shader cache and the cached GL state.
 * pixelAt takes the same coordinates as the drawing calls, with y counted from the bottom. Draw
 * color, line width, matrices and GL state are shared between tests, so a test that changes them
 * in a way that could disturb others puts them back.
 */
#include "engine/render/DrawPrimitives.h"

#include <gtest/gtest.h>

#include "engine/render/GlState.h"
#include "engine/render/RenderConstants.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "tests/support/stage/HeadlessContext.h"

namespace {

using engine::Color4F;
using engine::Point;
using testing_support::HeadlessContext;
using testing_support::kBlack;
using testing_support::pixelAt;

constexpr Color4F kRed(1, 0, 0, 1);

class DrawPrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is drawn
        // without a surface.
        ASSERT_NE(HeadlessContext::surface(), nullptr);
        HeadlessContext::beginFrame(engine::Size(40, 40));
        // The counter is shared, so it starts from zero here to let tests compare absolute
        // numbers.
        engine::RenderState::shared().resetDrawCallCount();
    }
    bool isRed(int x, int y) { return pixelAt(*frame(), x, y) == engine::Pixel{255, 0, 0, 255}; }
    // Reads the frame on the first call and keeps it. Anything drawn after the first pixel check
    // stays unseen, so a test must finish drawing before it checks.
    const engine::Image* frame() {
        if (!frame_) {
            frame_ = HeadlessContext::readFrame();
        }
        return frame_.get();
    }

private:
    engine::RefPtr<engine::Image> frame_;
};

TEST_F(DrawPrimitivesTest, SolidPolyIsAFanUnlessTheStripFlagIsSet) {
    // The same four points: as a fan they leave the lower right quarter's upper half open, as a
    // strip they cover the whole square.
    const Point fan[] = {{0, 0}, {20, 0}, {0, 20}, {20, 20}};
    const Point strip[] = {{20, 0}, {40, 0}, {20, 20}, {40, 20}};
    engine::drawSolidPoly(fan, 4, kRed);
    engine::drawSolidPoly(strip, 4, kRed, true);

    EXPECT_TRUE(isRed(3, 3));
    // The fan's triangles cover x + y < 20 and x < y within the square. At (15, 10) the sum is 25
    // and x is greater than y, so neither covers it.
    EXPECT_FALSE(isRed(15, 10)) << "outside both fan triangles";
    // The strip's triangles meet on the line x + y = 40; 35 + 10 = 45 lies on the far side, in the
    // second one.
    EXPECT_TRUE(isRed(35, 10)) << "the strip's second triangle";
    EXPECT_FALSE(isRed(10, 30));
    EXPECT_EQ(engine::RenderState::shared().getDrawCallCount(), 2u);
}

TEST_F(DrawPrimitivesTest, ClosedOutlineDrawsTheEdgesOnly) {
    // Coordinates ending in .5 run through pixel centres, so an edge at 5.5 lights exactly row or
    // column 5.
    const Point square[] = {{5.5f, 5.5f}, {5.5f, 30.5f}, {30.5f, 30.5f}, {30.5f, 5.5f}};
    // Outlines and lines use this current color, while drawSolidPoly takes its color as an
    // argument.
    engine::setDrawColor(kRed);
    engine::drawPoly(square, 4, true);

    EXPECT_TRUE(isRed(5, 18));
    EXPECT_TRUE(isRed(18, 30));
    EXPECT_TRUE(isRed(18, 5)) << "the closing edge back to the first point";
    EXPECT_FALSE(isRed(18, 18));
}

TEST_F(DrawPrimitivesTest, OpenOutlineLeavesTheClosingEdgeOut) {
    const Point square[] = {{5.5f, 5.5f}, {5.5f, 30.5f}, {30.5f, 30.5f}, {30.5f, 5.5f}};
    engine::setDrawColor(kRed);
    // Four points give three edges; the one from (30.5, 5.5) back to (5.5, 5.5) is left out.
    engine::drawPoly(square, 4, false);

    EXPECT_TRUE(isRed(30, 18));
    EXPECT_FALSE(isRed(18, 5));
}

TEST_F(DrawPrimitivesTest, LinesArePairsAndAnOddLastPointDrawsNothing) {
    // The first pair is a horizontal line at y 10, the second a vertical one at x 20. The fifth
    // point has no partner.
    const Point points[] = {{0, 10.5f}, {40, 10.5f}, {20.5f, 0}, {20.5f, 40}, {0, 30.5f}};
    engine::setDrawColor(kRed);
    engine::drawLines(points, 5);

    EXPECT_TRUE(isRed(3, 10));
    EXPECT_TRUE(isRed(20, 35));
    EXPECT_FALSE(isRed(3, 30));
    // Both lines go out in a single draw call.
    EXPECT_EQ(engine::RenderState::shared().getDrawCallCount(), 1u);
}

TEST_F(DrawPrimitivesTest, LineWidthWidensLines) {
    engine::setDrawColor(kRed);
    engine::setLineWidth(5);
    engine::drawLine(Point(0, 20), Point(40, 20));
    // The width is shared state and would widen the lines of later tests.
    engine::setLineWidth(1);

    // Counts the lit pixels across the line instead of naming rows, so it does not matter to which
    // side GL rounds the line's edges.
    int lit = 0;
    for (int y = 10; y < 30; ++y) {
        lit += isRed(20, y) ? 1 : 0;
    }
    EXPECT_EQ(lit, 5);
}

TEST_F(DrawPrimitivesTest, DrawingFollowsTheModelview) {
    engine::RenderState& state = engine::RenderState::shared();
    state.pushMatrix();
    // Moves the square from 0..10 to 20..30 on both axes; the push and pop keep the shift from
    // later drawing.
    state.multiplyMatrix(engine::AffineTransform::translation(20, 20));
    const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    engine::drawSolidPoly(square, 4, kRed);
    state.popMatrix();

    EXPECT_TRUE(isRed(25, 25));
    EXPECT_FALSE(isRed(5, 5));
}

TEST_F(DrawPrimitivesTest, ColorIsDrawnAsGivenUnderTheBlendFunction) {
    // Half-transparent white under straight alpha over black gives mid grey.
    engine::GlState::shared().blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const Point square[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    engine::drawSolidPoly(square, 4, Color4F(1, 1, 1, 0.5f));

    const engine::Pixel pixel = pixelAt(*frame(), 20, 20);
    // 1 x 0.5 + 0 x 0.5 = 0.5, or 127.5 of 255, so 127 and 128 both pass. A color multiplied by
    // its alpha beforehand would give about 64.
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_NEAR(pixel.g, 128, 1);
}

TEST_F(DrawPrimitivesTest, ScissorPassesThroughToGl) {
    engine::GlState& gl = engine::GlState::shared();
    gl.scissor(0, 0, 10, 40);
    gl.enable(GL_SCISSOR_TEST);
    const Point square[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    engine::drawSolidPoly(square, 4, kRed);
    // glClear obeys the scissor test too, so leaving it on would limit the clearing of later
    // frames.
    gl.disable(GL_SCISSOR_TEST);

    EXPECT_TRUE(isRed(5, 20));
    EXPECT_FALSE(isRed(15, 20));
    EXPECT_EQ(pixelAt(*frame(), 30, 20), kBlack);
}

TEST(ShaderCacheTest, TheUniformColorProgramHasItsUniformsAndOnlyPositionIsEnabled) {
    ASSERT_NE(HeadlessContext::surface(), nullptr);
    HeadlessContext::beginFrame(engine::Size(8, 8));
    engine::ShaderProgram* program =
        engine::ShaderCache::shared().getProgram(engine::kShaderPositionUColor);
    ASSERT_NE(program, nullptr);
    EXPECT_GE(program->getUniformLocation(engine::kUniformColor), 0);
    EXPECT_GE(program->getUniformLocation(engine::kUniformPointSize), 0);
    EXPECT_EQ(engine::ShaderCache::shared().getProgram("no such program"), nullptr);

    // Enables more than is wanted first, so that the next call has to switch the color and texture
    // coordinate slots off.
    engine::GlState::shared().enableVertexAttribs(engine::kVertexAttribFlagPositionColorTexCoords);
    engine::GlState::shared().enableVertexAttribs(engine::kVertexAttribFlagPosition);
    for (GLuint slot = 0; slot < engine::kVertexAttribCount; ++slot) {
        // GL itself is asked, not the cache. The start value -1 matches neither expected answer,
        // so a query that writes nothing fails.
        GLint enabled = -1;
        glGetVertexAttribiv(slot, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, slot == engine::kVertexAttribPosition ? GL_TRUE : GL_FALSE) << slot;
    }
}

TEST(ShaderCacheTest, ReloadHandsOutNewProgramsThatDrawTheSame) {
    ASSERT_NE(HeadlessContext::surface(), nullptr);
    HeadlessContext::beginFrame(engine::Size(8, 8));
    engine::ShaderCache& cache = engine::ShaderCache::shared();
    const engine::ShaderProgram* before = cache.getProgram(engine::kShaderPositionUColor);
    // Callers must fetch their programs again after this, since the cache then hands out different
    // objects.
    cache.reloadDefaultShaders();
    EXPECT_NE(cache.getProgram(engine::kShaderPositionUColor), before);

    const Point square[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    engine::drawSolidPoly(square, 4, kRed);
    EXPECT_EQ(pixelAt(*HeadlessContext::readFrame(), 4, 4), (engine::Pixel{255, 0, 0, 255}));
}

TEST(GlStateTest, CachedBlendFunctionReachesGlAgainAfterInvalidate) {
    ASSERT_NE(HeadlessContext::surface(), nullptr);
    HeadlessContext::beginFrame(engine::Size(8, 8));
    engine::GlState& gl = engine::GlState::shared();
    gl.blendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    // Someone changed GL behind the cache's back; invalidating makes the cache resend.
    glBlendFunc(GL_ONE, GL_ONE);
    // Without this the cache would take the next call for a repeat of the one it remembers and
    // skip it, leaving GL_ONE, GL_ONE in GL.
    gl.invalidate();
    gl.blendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);

    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(source, GL_ONE_MINUS_DST_COLOR);
    EXPECT_EQ(destination, GL_ZERO);
    // This unusual blend function would otherwise stay in force for later tests.
    gl.restoreDefaults();
}

}  // namespace
