// The ruler: its band with the crossing gap, blocks and outline on frames read back; its number
// labels and their texture cache; its hit test with a minimum touchable thickness.
#include "product/gui/VTRgnRulerNode.h"

#include <gtest/gtest.h>

#include "engine/render/GlState.h"
#include "engine/scene/ImageNode.h"
#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::ImageNode;
using engine::Point;
using engine::Rect;
using engine::RefPtr;

constexpr Color3B kRulerRed(255, 0, 0);
// The band: red at 40 % over black.
constexpr Color3B kBand(102, 0, 0);
constexpr Color3B kBlackRgb(0, 0, 0);
constexpr Color3B kGreen(0, 255, 0);
constexpr Color3B kGrey(166, 166, 166);

// A horizontal ruler 300 long and 10 thick whose band runs from x 0 to 300, a block beyond it
// and its number box after that.
VTRgnRulerNode* horizontalRuler(int numberCount = 2) {
    // The frame, the block and the number box lie end to end, at x 0 to 300, 300 to 310 and 310 to
    // 320, so a pixel or a touch at a given x belongs to just one of them.
    return VTRgnRulerNode::create(Rect(0, 0, 300, 10), kRulerRed, Rect::zero(), Rect(0, 0, 0, 10),
                                  Rect(300, 0, 10, 10), Rect(310, 0, 10, 10), numberCount);
}

// A vertical ruler hanging down from its origin, as the board's column ruler does.
VTRgnRulerNode* verticalRuler(int numberCount = 2) {
    // The frame's height is negative, so the ruler runs from y 0 down to -100, with x from -16 to
    // 16. The box spans y -108 to -76 and so overlaps the ruler's last 24 points.
    return VTRgnRulerNode::create(Rect(-16, 0, 32, -100), kRulerRed, Rect::zero(),
                                  Rect(-16, 0, 32, 0), Rect(-16, -100, 32, -8),
                                  Rect(-16, -108, 32, 32), numberCount);
}

// Looks the label up by tag on every call, so after a rebuild it finds the new node; a pointer
// taken before the rebuild still means the old one.
ImageNode* label(const VTRgnRulerNode* ruler, int tag) {
    return engine::as<ImageNode>(ruler->getChildByTag(tag));
}

// The expected positions come from float arithmetic such as 0.01 * 32 / 1.1, so each axis gets a
// small tolerance instead of an exact comparison.
void expectNear(const Point& actual, const Point& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

class VTRgnRulerNodeTest : public testing_support::NodeStageFixture {
protected:
    // Along the middle of a horizontal ruler placed at (5, 40): the expected colour by x.
    void expectRow(const engine::Image& frame, int y, int from, int to, const Color3B& expected,
                   const char* what) {
        for (int x = from; x < to; ++x) {
            const engine::Pixel p = pixel(frame, x, y);
            // The assertion leaves this helper at the first wrong pixel, so a shifted edge gives
            // one message and not hundreds; the calling test still goes on to its next check.
            ASSERT_TRUE(rgbNear(p, expected)) << what << " at x " << x << ": " << p;
        }
    }
};

TEST_F(VTRgnRulerNodeTest, InitsLeaveAnEmptyUncroppedRulerWithoutSize) {
    VTRgnRulerNode* plain = VTRgnRulerNode::create();
    EXPECT_EQ(plain->getColor(), Color3B::white());
    EXPECT_FALSE(plain->getDrawFrame());
    EXPECT_FALSE(plain->getFillFrame());
    EXPECT_FALSE(plain->getCropEnabled());
    EXPECT_EQ(plain->getContentSize(), engine::Size::zero());

    VTRgnRulerNode* ruler = horizontalRuler();
    EXPECT_EQ(ruler->getColor(), kRulerRed);
    EXPECT_EQ(ruler->getContentSize(), engine::Size::zero()) << "until the next setFrame";
    EXPECT_EQ(ruler->getHitAreaExpansion(), 0);
    // The content size comes from the first rectangle alone; the other four may be empty.
    ruler->setFrame(Rect(0, 0, 200, 12), Rect::zero(), Rect::zero(), Rect::zero(), Rect::zero());
    EXPECT_EQ(ruler->getContentSize(), engine::Size(200, 12));
}

TEST_F(VTRgnRulerNodeTest, BandLeavesAGapWhereTheOtherRulerCrosses) {
    VTRgnRulerNode* ruler = horizontalRuler();
    // With the ruler at (5, 40), ruler x 0 to 300 is window x 5 to 305 and its thickness covers
    // rows 40 to 49, so row 45 runs through the middle. The ranges below stop a pixel or so short
    // of every edge, where a pixel may be partly covered.
    ruler->setPosition(Point(5, 40));
    ruler->setFillFrame(true);
    screen()->addChild(ruler);
    RefPtr<engine::Image> frame = drawFrame();
    expectRow(*frame, 45, 6, 304, kBand, "whole band");
    expectRow(*frame, 45, 306, 315, kRulerRed, "block 3");
    // The translucent band needs blending, and the blend function is state shared by everything
    // drawn later, so it must be back at the engine's default once the frame is done.
    EXPECT_EQ(engine::GlState::shared().getBlendFunc(), engine::BlendFunc::premultiplied());

    // Crossing at 150: fills from 0 to 134 and from 166 to 300, in the ruler's space.
    ruler->setRulersIntersection(150);
    // The gap reaches 16 to either side of the crossing: 150 - 16 = 134 and 150 + 16 = 166, which
    // are window x 139 and 171.
    frame = drawFrame();
    expectRow(*frame, 45, 6, 138, kBand, "left of the gap");
    expectRow(*frame, 45, 140, 170, kBlackRgb, "the gap");
    expectRow(*frame, 45, 172, 304, kBand, "right of the gap");

    // A crossing this far past the band's end must leave no gap and shorten neither part.
    ruler->setRulersIntersection(200000000);
    expectRow(*drawFrame(), 45, 6, 304, kBand, "restored band");

    ruler->setFillFrame(false);
    expectRow(*drawFrame(), 45, 6, 304, kBlackRgb, "no band");
}

TEST_F(VTRgnRulerNodeTest, FrameOutlineIsDrawnOnlyWhenAsked) {
    VTRgnRulerNode* ruler = horizontalRuler();
    ruler->setPosition(Point(5, 40));
    ruler->setFillFrame(true);
    screen()->addChild(ruler);
    // Row 40 is the lowest row inside the frame. Reading it as plain band first proves that the
    // red found there later comes from the outline.
    expectRow(*drawFrame(), 40, 20, 290, kBand, "band under the frame's lower edge");
    ruler->setDrawFrame(true);
    RefPtr<engine::Image> frame = drawFrame();
    expectRow(*frame, 40, 20, 290, kRulerRed, "lower edge, 3 wide");
    expectRow(*frame, 49, 20, 290, kRulerRed, "upper edge");
    expectRow(*frame, 45, 20, 290, kBand, "inside");
}

TEST_F(VTRgnRulerNodeTest, NumberLabelsSitInAndBesideTheBox) {
    VTRgnRulerNode* ruler = horizontalRuler();
    // The second argument scales the font: 1 gives 32 / 1.1 and 2 gives 64 / 1.1. The sideways
    // shift is a hundredth of the font size, about 0.29 and 0.58.
    ruler->setNumber(7, 1, kGreen, true);
    ruler->setNumber2(3, 1, kGrey, true);
    ImageNode* first = label(ruler, VTRgnRulerNode::kFirstLabelTag);
    ImageNode* second = label(ruler, VTRgnRulerNode::kSecondLabelTag);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The box's middle (315, 5); font size 32 / 1.1.
    const float shift = 0.01f * 32 / 1.1f;
    // The label sits 4 above the box's middle at scale 1, and 8 above it at scale 2 in the
    // vertical case below.
    expectNear(first->getPosition(), Point(315 + shift, 9), "first label");
    expectNear(second->getPosition(), Point(325 + shift, 9), "second label, one box right");
    EXPECT_EQ(first->getColor(), kGreen);
    EXPECT_EQ(first->getZOrder(), 1);

    VTRgnRulerNode* vertical = verticalRuler();
    vertical->setNumber2(3, 2, kGrey, true);
    // The box's middle (0, −92), height 32: one box above; font size 64 / 1.1.
    expectNear(label(vertical, VTRgnRulerNode::kSecondLabelTag)->getPosition(),
               Point(0.02f * 32 / 1.1f, -92 + 32 + 8), "second label, one box up");
}

TEST_F(VTRgnRulerNodeTest, SameNumberAndColourKeepTheLabelAnotherColourReusesTheTexture) {
    VTRgnRulerNode* ruler = horizontalRuler();
    ruler->setNumber(7, 1, kGreen, true);
    // Holding a reference keeps the old label alive after the ruler drops it. Its parent and
    // texture can then still be read, and its address cannot be reused by the new label, which
    // would spoil the comparison of pointers.
    RefPtr<ImageNode> green(label(ruler, VTRgnRulerNode::kFirstLabelTag));
    ASSERT_TRUE(green);

    // With number and colour unchanged, the call does no more than switch the existing node's
    // visibility.
    ruler->setNumber(7, 1, kGreen, false);
    EXPECT_EQ(label(ruler, VTRgnRulerNode::kFirstLabelTag), green.get()) << "not rebuilt";
    EXPECT_FALSE(green->isVisible());

    ruler->setNumber(7, 1, kGrey, true);
    ImageNode* grey = label(ruler, VTRgnRulerNode::kFirstLabelTag);
    ASSERT_NE(grey, nullptr);
    EXPECT_NE(grey, green.get()) << "rebuilt for the colour";
    EXPECT_EQ(green->getParent(), nullptr);
    // The colour is set on the node and not baked into the texture, which is why one texture per
    // number can serve both colours.
    EXPECT_EQ(grey->getTexture(), green->getTexture()) << "cached by number";
    EXPECT_EQ(grey->getColor(), kGrey);
    EXPECT_EQ(ruler->getChildrenCount(), 1u);

    ruler->setNumber(8, 1, kGrey, true);
    EXPECT_NE(label(ruler, VTRgnRulerNode::kFirstLabelTag)->getTexture(), green->getTexture());
}

TEST_F(VTRgnRulerNodeTest, FrameChangesMoveTheSecondLabelOnlyWhenTheRulerLaysOutTwo) {
    const Rect box(400, 0, 20, 10);
    // The labels are set before the frame changes, so what is measured is how setFrame moves
    // existing labels, not how setNumber places new ones.
    for (int numberCount : {1, 2}) {
        VTRgnRulerNode* ruler = horizontalRuler(numberCount);
        ruler->setNumber(5, 1, kGreen, true);
        ruler->setNumber2(2, 1, kGreen, true);
        const Point secondBefore = label(ruler, VTRgnRulerNode::kSecondLabelTag)->getPosition();
        // The new box is 20 wide, so the second label belongs at 410 + 20 = 430 plus the same
        // shift. The offsets here, 0.32 and 2.5, differ from those setNumber uses, so expected
        // values cannot be copied between the two tests.
        ruler->setFrame(Rect(0, 0, 380, 10), Rect::zero(), Rect(0, 0, 0, 10), Rect(380, 0, 10, 10),
                        box);
        // The box's middle (410, 5).
        expectNear(label(ruler, VTRgnRulerNode::kFirstLabelTag)->getPosition(),
                   Point(410.32f, 7.5f), "first label");
        const Point secondAfter = label(ruler, VTRgnRulerNode::kSecondLabelTag)->getPosition();
        if (numberCount == 2) {
            expectNear(secondAfter, Point(430.32f, 7.5f), "second label laid out");
        } else {
            expectNear(secondAfter, secondBefore, "second label left where it was");
        }
    }
}

TEST_F(VTRgnRulerNodeTest, LabelIsDrawnInItsColourInsideTheBox) {
    VTRgnRulerNode* ruler =
        VTRgnRulerNode::create(Rect(0, 0, 200, 32), kRulerRed, Rect::zero(), Rect::zero(),
                               Rect::zero(), Rect(220, 0, 32, 32), 1);
    ruler->setPosition(Point(0, 30));
    screen()->addChild(ruler);
    ruler->setNumber(8, 1, kGreen, true);
    RefPtr<engine::Image> frame = drawFrame();
    // The box covers window x 220 to 252 and y 30 to 62; the scan is wider to allow for strokes
    // beyond it. Requiring more than half green leaves out the faint edge pixels.
    const int inBox = testing_support::countPixels(
        *frame, 220, 20, 260, 80, [](const engine::Pixel& p) { return p.g > 128 && p.r == 0; });
    EXPECT_GT(inBox, 20) << "the digit's strokes";
    EXPECT_EQ(countNotBlack(*frame, 0, 0, 215, 96), 0) << "nothing else drawn";

    ruler->setNumber(8, 1, kGreen, false);
    EXPECT_EQ(countNotBlack(*drawFrame()), 0);
}

// The point is given in the ruler's own space and converted to world space by the test, so a case
// reads the same at any parent scale.
struct RulerHitCase {
    const char* name;
    bool vertical;
    float parentScale;
    Point local;
    bool hit;
};

// Expansion 30 world points. Horizontal: 10 thick, from x 0 to 300; at scale 1 the touchable band
// reaches 25 beyond either long edge, at scale 2 the expansion is 15 local and the band 10 local
// beyond. Hanging (vertical, negative height): 32 thick, so 14 beside either edge.
TEST_F(VTRgnRulerNodeTest, HitTestMakesTheRulerAtLeastTwiceTheExpansionThick) {
    // The reach beyond an edge is half of what the thickness lacks to twice the expansion: (60 -
    // 10) / 2 = 25, at scale 2 (30 - 10) / 2 = 10, and hanging (60 - 32) / 2 = 14, hence x 16 + 14
    // = 30. Points exactly on the limit count as hits, and the length does not grow.
    const RulerHitCase cases[] = {
        {"on the ruler", false, 1, {150, 5}, true},
        {"25 below", false, 1, {150, -25}, true},
        {"past 25 below", false, 1, {150, -25.5f}, false},
        {"25 above", false, 1, {0, 35}, true},
        {"past 25 above", false, 1, {150, 35.5f}, false},
        {"before its start", false, 1, {-0.5f, 5}, false},
        {"past its end", false, 1, {300.5f, 5}, false},
        {"scaled: 10 local below", false, 2, {150, -10}, true},
        {"scaled: past 10 local below", false, 2, {150, -10.5f}, false},
        {"hanging: on it", true, 1, {0, -50}, true},
        {"hanging: 14 beside", true, 1, {30, -50}, true},
        {"hanging: past 14 beside", true, 1, {-30.5f, -50}, false},
        {"hanging: above its origin", true, 1, {0, 0.5f}, false},
        {"hanging: below its end", true, 1, {0, -100.5f}, false},
    };
    for (const RulerHitCase& c : cases) {
        engine::SceneNode* parent = engine::SceneNode::create();
        // The offsets of parent and ruler keep local and world coordinates apart, so a hit test
        // working in the wrong space would fail.
        parent->setPosition(Point(7, 9));
        parent->setScale(c.parentScale);
        screen()->addChild(parent);
        VTRgnRulerNode* ruler = c.vertical ? verticalRuler() : horizontalRuler();
        ruler->setPosition(Point(20, 30));
        ruler->setHitAreaExpansion(30);
        parent->addChild(ruler);
        EXPECT_EQ(ruler->hitTestWithWorldPos(ruler->convertToWorldSpace(c.local)), c.hit) << c.name;
        parent->removeFromParent();
    }
}

TEST_F(VTRgnRulerNodeTest, NumberBoxIsTouchableOnlyWhileTheFirstLabelShows) {
    VTRgnRulerNode* ruler = horizontalRuler();
    ruler->setHitAreaExpansion(30);
    screen()->addChild(ruler);
    // x 315 is past both the ruler and its block, so a hit here can come from the number box
    // alone. Across the ruler the box grows to y -25 to 35, which takes in -24.
    const Point inBox(315, 5);
    const Point beside(315, -24);
    EXPECT_FALSE(ruler->hitTestWithWorldPos(inBox)) << "no label yet";

    ruler->setNumber(4, 1, kGreen, true);
    EXPECT_TRUE(ruler->hitTestWithWorldPos(inBox));
    EXPECT_TRUE(ruler->hitTestWithWorldPos(beside)) << "grown like the ruler";
    EXPECT_FALSE(ruler->hitTestWithWorldPos(Point(320.5f, 5))) << "not along the ruler";

    // The hidden label is still a child of the ruler, so it is its visibility that decides and not
    // its existence.
    ruler->setNumber(4, 1, kGreen, false);
    EXPECT_FALSE(ruler->hitTestWithWorldPos(inBox));
    ruler->setNumber2(4, 1, kGreen, true);
    EXPECT_FALSE(ruler->hitTestWithWorldPos(inBox)) << "the second label does not count";
}

}  // namespace
