/*
 * Checks which part of the frame a modelview can see through the viewport or scissor box, and how
 * a viewport copy narrows that box. Both tests work on shared RenderState and GlState objects over
 * a headless 64 × 64 frame, so what one case pushes or enables has to be undone before the next.
 */
#include "engine/render/RenderState.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/GlState.h"
#include "tests/support/stage/HeadlessContext.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::RenderState;

// A 64 × 64 frame in pixel coordinates; what a modelview sees of the viewport or scissor box.
TEST(RenderStateTest, TheVisibleRectIsTheScissorBoxInTheModelviewsCoordinates) {
    struct Case {
        const char* what;
        AffineTransform modelview;
        std::optional<engine::PixelBox> scissor;
        float margin;
        std::optional<Rect> expected;
    };
    // Window x is 2 × local x + 10 and window y is 2 × local y, so the box at (8, 16) sized 10 ×
    // 20 goes back to x = (8 − 10) / 2 = −1, y = 8 and size 5 × 10.
    AffineTransform movedAndDoubled = AffineTransform::scaling(2, 2);
    movedAndDoubled.tx = 10;
    const Case cases[] = {
        {"the viewport", AffineTransform::identity(), std::nullopt, 0, Rect(0, 0, 64, 64)},
        {"the scissor box", AffineTransform::identity(), engine::PixelBox{8, 16, 10, 20}, 0,
         Rect(8, 16, 10, 20)},
        {"grown by the margin", AffineTransform::identity(), engine::PixelBox{8, 16, 10, 20}, 1,
         Rect(7, 15, 12, 22)},
        {"moved and doubled", movedAndDoubled, engine::PixelBox{8, 16, 10, 20}, 0,
         Rect(-1, 8, 5, 10)},
        {"a squashed plane", AffineTransform::scaling(0, 1), std::nullopt, 0, std::nullopt},
    };
    testing_support::HeadlessContext::beginFrame(engine::Size(64, 64));
    RenderState& state = RenderState::shared();
    engine::GlState& gl = engine::GlState::shared();
    state.setViewport(Rect(0, 0, 64, 64));
    for (const Case& c : cases) {
        state.pushMatrix();
        state.multiplyMatrix(c.modelview);
        if (c.scissor) {
            gl.scissor(c.scissor->x, c.scissor->y, c.scissor->width, c.scissor->height);
            gl.enable(GL_SCISSOR_TEST);
        }
        const std::optional<Rect> visible = state.getVisibleRect(c.margin);
        // A scale of 0 on x has no inverse, so the squashed plane must give no rectangle at all.
        ASSERT_EQ(visible.has_value(), c.expected.has_value()) << c.what;
        if (visible) {
            EXPECT_EQ(*visible, *c.expected) << c.what;
            const std::optional<Rect> back = state.toWindowPixels(*visible);
            ASSERT_TRUE(back.has_value()) << c.what;
            // Mapped forward again, the left edge is the box's less the margin: 2 × −1 + 10 = 8
            // when doubled, 8 − 1 = 7 when grown.
            EXPECT_FLOAT_EQ(back->getMinX(), c.scissor ? c.scissor->x - c.margin : 0) << c.what;
        }
        // Left on, the scissor test would carry this box into the next case or test.
        gl.disable(GL_SCISSOR_TEST);
        state.popMatrix();
    }
}

// While a copy of the viewport is drawn, every box is cut to the copy's limit, and clipping
// stays on to it even when a node turns its own off; copies nest.
TEST(RenderStateTest, AViewportCopyLimitsEveryScissorBox) {
    testing_support::HeadlessContext::beginFrame(engine::Size(64, 64));
    engine::GlState& gl = engine::GlState::shared();
    gl.scissor(0, 0, 32, 32);
    gl.enable(GL_SCISSOR_TEST);
    gl.beginViewportCopy(engine::PixelBox{16, 16, 32, 32}, 0, 0);
    // On both axes 0..32 and 16..48 overlap in 16..32.
    EXPECT_EQ(gl.getScissorBox(), (engine::PixelBox{16, 16, 16, 16}));
    gl.disable(GL_SCISSOR_TEST);
    EXPECT_EQ(gl.getScissorBox(), (engine::PixelBox{16, 16, 32, 32}));
    gl.beginViewportCopy(engine::PixelBox{0, 0, 24, 24}, 0, 0);
    // The inner limit is itself cut to the outer one: 0..24 and 16..48 leave 16..24.
    EXPECT_EQ(gl.getScissorBox(), (engine::PixelBox{16, 16, 8, 8})) << "a copy within a copy";
    gl.endViewportCopy();
    EXPECT_EQ(gl.getScissorBox(), (engine::PixelBox{16, 16, 32, 32}));
    gl.endViewportCopy();
    // The disable made inside the copy still holds after it, so without a limit there is no box.
    EXPECT_EQ(gl.getScissorBox(), std::nullopt);
}

}  // namespace
