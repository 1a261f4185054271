// The scene kinds drawn through the stage on the headless context, read back pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawPrimitives.h"
#include "engine/render/GlState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/SolidColorLayer.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::ImageNode;
using engine::Pixel;
using engine::Point;
using engine::RefPtr;
using engine::Size;
using engine::SolidColorLayer;

// kBlack is also what a pixel reads when nothing has been drawn on it.
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// A white square of side points, anchored at its bottom-left corner, tinted.
ImageNode* square(float side, const Color3B& tint, Point position) {
    ImageNode* node = ImageNode::create("sym32.png");
    // The symbol is 32 points wide, so a side of 10 needs a scale of 10 / 32 = 0.3125.
    node->setScale(side / 32);
    node->setAnchorPoint(Point());
    node->setPosition(position);
    node->setColor(tint);
    return node;
}

// Clips its children to a window rectangle with the scissor helpers, as cropping nodes do.
class ScissorNode : public engine::SceneNode {
public:
    static ScissorNode* create() { return engine::createObject<ScissorNode>(); }
    void visit() override {
        engine::GlState& gl = engine::GlState::shared();
        // The box is the left half of the frame in fixed window coordinates; it does not follow
        // the node's own position or scale.
        gl.scissor(0, 0, 32, 64);
        gl.enable(GL_SCISSOR_TEST);
        // The whole subtree is drawn between enable and disable. Without the disable afterwards,
        // siblings visited later would be clipped as well.
        SceneNode::visit();
        gl.disable(GL_SCISSOR_TEST);
    }
};

class SceneDrawingTest : public testing_support::StageFixture {};

// With the parent at (10, 10) and scaled by 2, the blue square from 5 to 15 covers 20..40 in the
// frame and the red one from 10 to 20 covers 30..50. Pixels 19 and 51 lie just outside the two.
TEST_F(SceneDrawingTest, ChildrenDrawInZOrderInsideTheirParentsTransform) {
    engine::SceneNode* parent = engine::SceneNode::create();
    parent->setPosition(Point(10, 10));
    parent->setScale(2);
    screen()->addChild(parent);
    parent->addChild(square(10, Color3B(0, 0, 255), Point(5, 5)), 0);
    // Added later but below: the blue square covers its overlap.
    parent->addChild(square(10, Color3B(255, 0, 0), Point(10, 10)), -1);

    RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 22, 22), kBlue) << "parent (10, 10) + 2 × child (5, 5)";
    EXPECT_EQ(pixel(*frame, 38, 38), kBlue) << "the overlap: z 0 over z -1";
    EXPECT_EQ(pixel(*frame, 45, 45), kRed) << "red shows where blue does not reach";
    EXPECT_EQ(pixel(*frame, 19, 19), kBlack);
    EXPECT_EQ(pixel(*frame, 51, 51), kBlack);
}

// Blue covers x 0..20 and red x 10..30, so x 15 shows which of them is on top and x 25 belongs to
// red alone.
TEST_F(SceneDrawingTest, ReorderingAndHidingChangeWhatIsDrawn) {
    ImageNode* blue = square(20, Color3B(0, 0, 255), Point(0, 0));
    ImageNode* red = square(20, Color3B(255, 0, 0), Point(10, 0));
    screen()->addChild(blue, 1);
    screen()->addChild(red, 0);
    EXPECT_EQ(pixel(*drawFrame(), 15, 5), kBlue);

    // Red goes from z 0 to z 2, past blue's 1, and the next frame must already show it on top.
    screen()->reorderChild(red, 2);
    EXPECT_EQ(pixel(*drawFrame(), 15, 5), kRed);

    red->setVisible(false);
    EXPECT_EQ(pixel(*drawFrame(), 25, 5), kBlack);
}

TEST_F(SceneDrawingTest, ImageNodeIsTintedFadedAndFlipped) {
    // Left half red, right half blue.
    std::vector<uint8_t> pixels;
    // Each pass appends one row of two RGBA pixels, red then blue. Both rows are equal, so the
    // vertical order of rows cannot affect the result.
    for (int i = 0; i < 2; ++i) {
        pixels.insert(pixels.end(), {255, 0, 0, 255, 0, 0, 255, 255});
    }
    RefPtr<engine::Texture> texture(engine::Texture::createWithImage(
        engine::Image::createWithRawData(pixels.data(), 2, 2, true)));
    ASSERT_TRUE(texture);
    // Nearest sampling keeps the two colours sharp. With linear filtering the enlarged texels
    // would blend into each other and the exact comparisons below could fail.
    texture->setAliasTexParameters();

    ImageNode* plain = ImageNode::create(texture.get());
    // Two pixels scaled by 16 make a 32-point square. Placed by its centre at (16, 48), it fills
    // the top-left quarter of the frame, red for x 0..16 and blue for x 16..32.
    plain->setScale(16);
    plain->setPosition(Point(16, 48));
    ImageNode* flipped = ImageNode::create(texture.get());
    flipped->setScale(16);
    flipped->setPosition(Point(48, 48));
    // The flipped copy fills the top-right quarter, x 32..64, with the halves exchanged: blue up
    // to 48, then red.
    flipped->setFlipX(true);
    // White tinted half green at half opacity over black: premultiplied (0, 64, 0).
    ImageNode* tinted = square(32, Color3B(0, 128, 0), Point(0, 0));
    tinted->setOpacity(128);
    screen()->addChild(plain);
    screen()->addChild(flipped);
    screen()->addChild(tinted);

    RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 8, 48), kRed);
    EXPECT_EQ(pixel(*frame, 24, 48), kBlue);
    EXPECT_EQ(pixel(*frame, 40, 48), kBlue) << "flipped: blue on the left";
    EXPECT_EQ(pixel(*frame, 56, 48), kRed);
    const Pixel faded = pixel(*frame, 16, 16);
    EXPECT_EQ(faded.r, 0);
    // 128 × 128 / 255 is about 64.3; the tolerance of 1 allows for rounding.
    EXPECT_NEAR(faded.g, 64, 1);
}

TEST_F(SceneDrawingTest, ATextureRectangleShowsOnlyThatPart) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 2; ++i) {
        pixels.insert(pixels.end(), {255, 0, 0, 255, 0, 0, 255, 255});
    }
    RefPtr<engine::Texture> texture(engine::Texture::createWithImage(
        engine::Image::createWithRawData(pixels.data(), 2, 2, true)));
    texture->setAliasTexParameters();
    // Takes the right-hand column, one pixel wide and two high, which is the blue half. Scaled by
    // 20 it covers 20 × 40 points, so x 10 is blue and x 25 is already background. Were the whole
    // texture shown, x 10 would be red.
    ImageNode* right = ImageNode::create(texture.get(), engine::Rect(1, 0, 1, 2));
    right->setAnchorPoint(Point());
    right->setScale(20);
    screen()->addChild(right);
    EXPECT_EQ(right->getContentSize(), Size(1, 2));

    RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 10, 10), kBlue);
    EXPECT_EQ(pixel(*frame, 25, 10), kBlack);
}

TEST_F(SceneDrawingTest, SolidColorLayerDrawsWithItsBlendFunction) {
    // White on the left half; then a layer that, as the app's background does, inverts nothing
    // but paints its colour only where the frame was black.
    SolidColorLayer* white = SolidColorLayer::create(Color3B(255, 255, 255), 255, Size(32, 64));
    // No size is given here and the layer covers the whole frame, so it meets both the white half
    // and the black half.
    SolidColorLayer* tint = SolidColorLayer::create(Color3B(237, 217, 228), 255);
    // The result is source × (1 - destination): over white it is 0, over black it is the layer's
    // own colour. Alpha follows the same rule, and a destination alpha of 1 gives 0.
    tint->setBlendFunc({GL_ONE_MINUS_DST_COLOR, GL_ZERO});
    // Straight alpha by default: half-opaque red over black.
    SolidColorLayer* half = SolidColorLayer::create(Color3B(255, 0, 0), 128, Size(64, 8));
    // Puts the strip at y 56..64, over the result of the tint layer, so the layers have to be
    // added in this order.
    half->setPosition(Point(0, 56));
    screen()->addChild(white);
    screen()->addChild(tint);
    screen()->addChild(half);

    // That blend function clears the destination alpha too; only the colours count.
    RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 16, 20), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(pixel(*frame, 48, 20), (Pixel{237, 217, 228, 0}));
    const Pixel top = pixel(*frame, 40, 60);
    // The strip lies over the tint's (237, 217, 228) here. About half of each gives red (237 +
    // 255) / 2 = 246 and green 217 / 2 = 108, within a rounding step.
    EXPECT_NEAR(top.r, (237 + 255) / 2, 1);
    EXPECT_NEAR(top.g, 217 / 2, 1);
    EXPECT_EQ(engine::GlState::shared().getBlendFunc(), engine::BlendFunc::premultiplied())
        << "the layer's blend function does not leak";
}

TEST_F(SceneDrawingTest, AScissoredSubtreeDrawsOnlyInsideItsRectangle) {
    ScissorNode* clip = ScissorNode::create();
    clip->addChild(SolidColorLayer::create(Color3B(255, 0, 0), 255));
    screen()->addChild(clip);
    // Added after the clipped node and placed at 50..58, fully outside the scissor box, so it
    // shows only if the scissor test was switched off again.
    screen()->addChild(square(8, Color3B(0, 0, 255), Point(50, 50)));

    RefPtr<engine::Image> frame = drawFrame();
    // Pixel 31 is the last column inside the box and 32 the first outside, which pins the edge
    // exactly.
    EXPECT_EQ(pixel(*frame, 31, 10), kRed);
    EXPECT_EQ(pixel(*frame, 32, 10), kBlack);
    EXPECT_EQ(pixel(*frame, 54, 54), kBlue) << "drawing after the subtree is not clipped";
}

TEST_F(SceneDrawingTest, PrimitivesDrawnInANodeUseItsCoordinates) {
    class Cross : public engine::SceneNode {
    public:
        void draw() override {
            // The half in y puts the line through the middle of a pixel row. With the node at (20,
            // 30) it runs from x 20 to 30 at y 30.5, which is row 30.
            const Point lines[] = {{0, 0.5f}, {10, 0.5f}};
            engine::setDrawColor(engine::Color4F(1, 0, 0, 1));
            engine::drawLines(lines, 2);
        }
    };
    RefPtr<Cross> cross = RefPtr<Cross>::adopt(engine::newObject<Cross>());
    cross->setPosition(Point(20, 30));
    screen()->addChild(cross.get());

    RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 25, 30), kRed);
    // This pixel would be red if the node's position were ignored, since the line would then run
    // along row 0 from x 0 to 10.
    EXPECT_EQ(pixel(*frame, 5, 0), kBlack);
    EXPECT_EQ(stage().getDrawCallCount(), 1u);
}

}  // namespace
