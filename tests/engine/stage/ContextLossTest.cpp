// A lost GL context: destroyed and recreated, the graphics reloaded and the defaults restored,
// the next frame is the frame from before.
#include <gtest/gtest.h>

#include "engine/render/DrawPrimitives.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/ImageBatch.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::Color4F;
using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::RefPtr;
using engine::Size;

// Outlines drawn by a node of its own, with the primitives.
class Outline : public engine::SceneNode {
public:
    // The half coordinates run the lines through pixel centres. The width goes back to 1 at the
    // end so that a later primitive does not inherit the 3.
    void draw() override {
        const Point corners[] = {{2.5f, 2.5f}, {2.5f, 60.5f}, {60.5f, 60.5f}, {60.5f, 2.5f}};
        engine::setLineWidth(3);
        engine::setDrawColor(Color4F(0.5f, 0.5f, 0.5f, 1));
        engine::drawPoly(corners, 4, true);
        engine::setLineWidth(1);
    }
};

// Numbers drawn into a texture offscreen, the way number strips are made, with the picture
// registered for the rebuild.
engine::Texture* numberStrip() {
    // Room for two cells of 20 × 20: the 7 goes to x 0 and the 8 to x 20.
    RefPtr<engine::OffscreenTarget> target(engine::OffscreenTarget::create(40, 20));
    target->beginWithClear(Color4F(0, 0, 0, 0));
    for (int i = 0; i < 2; ++i) {
        engine::FontSpec font;
        font.fontName = "fonts/Arial Narrow Bold.ttf";
        font.fontSize = 16;
        font.dimensions = Size(20, 20);
        font.verticalAlignment = engine::VerticalTextAlignment::Center;
        RefPtr<ImageNode> digit(
            ImageNode::create(engine::Texture::createWithText(std::to_string(i + 7), font)));
        digit->setAnchorPoint(Point());
        digit->setPosition(Point(20.0f * i, 0));
        digit->setFlipY(true);
        // Visiting draws the digit directly, without a parent or a screen; it lands in the target
        // because the call lies between beginWithClear and end.
        digit->visit();
    }
    target->end();
    engine::Texture* texture = target->getTexture();
    texture->setHasPremultipliedAlpha(true);
    texture->setAntiAliasTexParameters();
    // These pixels come from no file, so the registry needs the picture itself to fill the texture
    // again. It has to be read here, while the context that holds the drawing still exists.
    engine::TextureRegistry::shared().registerImage(texture, target->getImage());
    return texture;
}

class ContextLossTest : public testing_support::StageFixture {
protected:
    void buildScene() {
        engine::SolidColorLayer* background =
            engine::SolidColorLayer::create(Color3B(237, 217, 228), 255);
        // The result is source × (1 - destination), so over the black of a cleared frame the layer
        // shows its own colour: 237 × (1 - 0) = 237. Order -1 draws it before the other children,
        // while the frame is still black.
        background->setBlendFunc({GL_ONE_MINUS_DST_COLOR, GL_ZERO});
        screen()->addChild(background, -1);

        engine::ImageBatch* cells = engine::ImageBatch::create("sym32.png", 16);
        for (int i = 0; i < 16; ++i) {
            // A single texel scaled by 7 makes a plain square, and the step of 8 leaves a gap of
            // one pixel. Cell 5 is in column 1, row 1, at (12, 12).
            ImageNode* cell = ImageNode::create(cells->getTexture(), Rect(2, 2, 1, 1));
            cell->setAnchorPoint(Point());
            cell->setScale(7);
            cell->setPosition(Point(4 + 8.0f * (i % 4), 4 + 8.0f * (i / 4)));
            cell->setColor(i % 3 ? Color3B(175, 86, 137) : Color3B(255, 255, 255));
            cells->addChild(cell);
        }
        screen()->addChild(cells);

        engine::TextLabel* label = engine::TextLabel::create("42", "fonts/Arial Narrow.ttf", 18);
        label->setPosition(Point(48, 44));
        label->setColor(Color3B(87, 87, 87));
        screen()->addChild(label);

        engine::ImageBatch* clues = engine::ImageBatch::create(numberStrip(), 2);
        for (int i = 0; i < 2; ++i) {
            // Clue 1 takes the strip from x 20, which is the 8, and stands at (40, 22).
            ImageNode* clue = ImageNode::create(clues->getTexture(), Rect(20.0f * i, 0, 20, 20));
            clue->setAnchorPoint(Point());
            clue->setPosition(Point(40, 4 + 18.0f * i));
            clue->setColor(Color3B(0, 0, 0));
            clues->addChild(clue);
        }
        screen()->addChild(clues);
        // adopt takes over the new object's first reference, and the RefPtr drops it at the end of
        // the statement. From then on the node lives by the reference its parent holds.
        screen()->addChild(RefPtr<Outline>::adopt(engine::newObject<Outline>()).get());
    }
};

TEST_F(ContextLossTest, TheFrameAfterTheReloadIsTheFrameBefore) {
    buildScene();
    RefPtr<engine::Image> before = drawFrame();
    const auto notBlack = [](const engine::Pixel& p) { return p.r || p.g || p.b; };
    // Two blank frames would also be equal, so the picture must first have more than 1000 of its
    // 4096 pixels lit.
    ASSERT_GT(testing_support::countPixels(*before, 0, 0, 64, 64, notBlack), 1000);

    testing_support::HeadlessContext::surface()->destroyContext();
    ASSERT_TRUE(testing_support::HeadlessContext::surface()->recreateContext());
    // The order matters: the reload creates GL objects, so it needs the new context, and the
    // drawing state of that context has to be set before the next frame.
    stage().reloadGraphics();
    stage().restoreGlDefaults();
    // The clock moves on, but nothing in the scene runs by time, so the picture must not change.
    RefPtr<engine::Image> after = drawFrame(0.025);

    ASSERT_EQ(after->getData().size(), before->getData().size());
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            differing += before->getPixel(x, y) != after->getPixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The counterpart to the test above: it shows that the scene really depends on what the context
// held, so that equal frames there are owed to the reload.
TEST_F(ContextLossTest, WithoutTheReloadTheFrameIsNotTheSame) {
    buildScene();
    RefPtr<engine::Image> before = drawFrame();
    testing_support::HeadlessContext::surface()->destroyContext();
    ASSERT_TRUE(testing_support::HeadlessContext::surface()->recreateContext());
    RefPtr<engine::Image> after = drawFrame(0.025);
    EXPECT_NE(after->getData(), before->getData());
    // Leave the shared context usable for the tests after this one.
    stage().reloadGraphics();
}

}  // namespace
