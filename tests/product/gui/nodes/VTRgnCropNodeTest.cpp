// Crop nodes clip their drawing and their children's to a node's window rectangle; draw nodes
// draw through their delegate. Checked on frames read back.
#include "product/gui/VTRgnCropNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/GlState.h"
#include "engine/stage/Stage.h"
#include "product/gui/VTRgnGuiBoardDrawNode.h"
#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color4F;
using engine::Point;
using engine::Rect;
using engine::SceneNode;
using engine::Size;
using testing_support::fillRect;
using testing_support::kNodeWindowHeight;
using testing_support::kNodeWindowWidth;
using testing_support::kRedPixel;

constexpr Color4F kRed(1, 0, 0, 1);
const Rect kWholeWindow(0, 0, kNodeWindowWidth, kNodeWindowHeight);

// Fills a rectangle of the node it draws for and remembers which nodes asked.
class FillDelegate : public VTRgnGuiBoardDrawNodeDelegate {
public:
    explicit FillDelegate(const Rect& rect) : rect_(rect) {}
    void drawNode(VTRgnGuiBoardDrawNode* node) override {
        drawn.push_back(node);
        fillRect(rect_, kRed);
    }
    std::vector<VTRgnGuiBoardDrawNode*> drawn;

private:
    Rect rect_;
};

// A plain node marking a rectangle of its parent's space.
SceneNode* rectangleNode(const Rect& rect) {
    SceneNode* node = SceneNode::create();
    node->setPosition(rect.origin);
    node->setContentSize(rect.size);
    return node;
}

// Switches scissoring on for the left half of the window around its children's visit.
class HalfWindowScissor : public SceneNode {
public:
    static HalfWindowScissor* create() { return engine::createObject<HalfWindowScissor>(); }
    void visit() override {
        engine::GlState& gl = engine::GlState::shared();
        gl.scissor(0, 0, static_cast<int>(kNodeWindowWidth / 2),
                   static_cast<int>(kNodeWindowHeight));
        gl.setScissorTest(true);
        SceneNode::visit();
        gl.setScissorTest(false);
    }
};

class VTRgnCropNodeTest : public testing_support::NodeStageFixture {
protected:
    // A draw node that fills the whole window, added to the screen.
    VTRgnGuiBoardDrawNode* addFillingNode() {
        VTRgnGuiBoardDrawNode* node = VTRgnGuiBoardDrawNode::create();
        node->setWeakDelegate(&fill_);
        screen()->addChild(node);
        return node;
    }
    int redIn(const engine::Image& frame, const Rect& r) const {
        return countColor(frame, static_cast<int>(r.getMinX()), static_cast<int>(r.getMinY()),
                          static_cast<int>(r.getMaxX()), static_cast<int>(r.getMaxY()), kRedPixel);
    }
    static int area(const Rect& r) { return static_cast<int>(r.size.width * r.size.height); }

    FillDelegate fill_{kWholeWindow};
};

TEST_F(VTRgnCropNodeTest, InitCoversTheWindowWithoutCropping) {
    VTRgnCropNode* node = VTRgnCropNode::create();
    EXPECT_EQ(node->getContentSize(), Size(kNodeWindowWidth, kNodeWindowHeight));
    EXPECT_FALSE(node->getCropEnabled());
    EXPECT_EQ(node->getCropNode(), nullptr);
    EXPECT_EQ(node->getHitAreaExpansion(), 0);
}

TEST_F(VTRgnCropNodeTest, CroppingWithNeitherCropNodeNorChildrenDrawsUnclipped) {
    addFillingNode()->setCropEnabled(true);
    EXPECT_EQ(redIn(*drawFrame(), kWholeWindow), area(kWholeWindow));
}

TEST_F(VTRgnCropNodeTest, WithoutCropNodeTheLastChildIsTheClipAndFollowsNewChildren) {
    VTRgnGuiBoardDrawNode* node = addFillingNode();
    node->setCropEnabled(true);
    const Rect first(10, 20, 30, 40);
    node->addChild(rectangleNode(first));
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(redIn(*frame, first), area(first));
    EXPECT_EQ(redIn(*frame, kWholeWindow), area(first)) << "nothing outside the child";

    const Rect second(200, 0, 50, 10);
    node->addChild(rectangleNode(second));
    frame = drawFrame();
    EXPECT_EQ(redIn(*frame, second), area(second));
    EXPECT_EQ(redIn(*frame, kWholeWindow), area(second));
}

TEST_F(VTRgnCropNodeTest, ClipIsTheCropNodesWorldRectangleRoundedOutwardAnchorIgnored) {
    // The crop node sits in a scaled, moved holder: position (5.25, 10.5) and size (20.1, 10)
    // become the world rectangle from (12.5, 21) spanning (40.2, 20): pixels 12 to 52 across.
    SceneNode* holder = SceneNode::create();
    holder->setPosition(Point(2, 0));
    holder->setScale(2);
    screen()->addChild(holder);
    SceneNode* clip = rectangleNode(Rect(5.25f, 10.5f, 20.1f, 10));
    clip->setAnchorPoint(Point(0.5f, 0.5f));
    holder->addChild(clip);
    VTRgnGuiBoardDrawNode* node = addFillingNode();
    node->setCropNode(clip);
    node->setCropEnabled(true);
    // A child that would be the clip, were there no crop node.
    node->addChild(rectangleNode(Rect(100, 0, 10, 10)));

    engine::RefPtr<engine::Image> frame = drawFrame();
    const Rect expected(12, 21, 41, 20);
    EXPECT_EQ(redIn(*frame, expected), area(expected));
    EXPECT_EQ(redIn(*frame, kWholeWindow), area(expected));
    EXPECT_EQ(node->getCropNode(), clip);

    node->setCropEnabled(false);
    EXPECT_EQ(redIn(*drawFrame(), kWholeWindow), area(kWholeWindow)) << "cropping switched off";
}

TEST_F(VTRgnCropNodeTest, ChildrenAreClippedTooAndScissoringEndsWithTheVisit) {
    // Inside an enclosing scissor, a crop node's visit leaves scissoring off: the filling node
    // drawn after it covers the whole window, the enclosing half included.
    HalfWindowScissor* outer = HalfWindowScissor::create();
    screen()->addChild(outer);
    VTRgnCropNode* crop = VTRgnCropNode::create();
    crop->setCropEnabled(true);
    outer->addChild(crop);
    VTRgnGuiBoardDrawNode* child = VTRgnGuiBoardDrawNode::create();
    FillDelegate childFill(kWholeWindow);
    child->setWeakDelegate(&childFill);
    crop->addChild(child);
    const Rect clip(0, 0, 8, 8);
    crop->addChild(rectangleNode(clip));
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(redIn(*frame, kWholeWindow), area(clip)) << "the child is clipped to the rectangle";

    VTRgnGuiBoardDrawNode* after = VTRgnGuiBoardDrawNode::create();
    after->setWeakDelegate(&fill_);
    outer->addChild(after);
    frame = drawFrame();
    EXPECT_EQ(redIn(*frame, kWholeWindow), area(kWholeWindow));
}

TEST_F(VTRgnCropNodeTest, DrawNodeDrawsThroughItsDelegateInItsOwnSpace) {
    FillDelegate square(Rect(0, 0, 5, 5));
    VTRgnGuiBoardDrawNode* node = VTRgnGuiBoardDrawNode::create();
    node->setPosition(Point(10, 20));
    node->setWeakDelegate(&square);
    screen()->addChild(node);
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(redIn(*frame, Rect(10, 20, 5, 5)), 25);
    EXPECT_EQ(redIn(*frame, kWholeWindow), 25);
    ASSERT_EQ(square.drawn.size(), 1u);
    EXPECT_EQ(square.drawn[0], node);

    node->setWeakDelegate(nullptr);
    EXPECT_EQ(redIn(*drawFrame(), kWholeWindow), 0) << "no delegate, nothing drawn";
    EXPECT_EQ(square.drawn.size(), 1u);
}

}  // namespace
