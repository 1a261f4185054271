// The hint's tint: every rectangle tinted in one draw, nothing between them, nothing once cleared.
#include "product/gui/VTRgnHighlightNode.h"

#include <gtest/gtest.h>

#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Rect;

class VTRgnHighlightNodeTest : public testing_support::NodeStageFixture {};

TEST_F(VTRgnHighlightNodeTest, TintsEachRectangleInOneDrawAndNothingBetween) {
    VTRgnHighlightNode* tint = VTRgnHighlightNode::create(engine::Color4F(1, 1, 0, 1));
    screen()->addChild(tint);
    drawFrame();
    const unsigned withoutRects = stage().getDrawCallCount();

    // Three cells apart, the last lower than the others: the joins between them must stay empty.
    tint->setRects({Rect(10, 10, 20, 20), Rect(100, 10, 20, 20), Rect(200, 50, 20, 20)});
    EXPECT_EQ(tint->getRectCount(), 3u);
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(stage().getDrawCallCount(), withoutRects + 1) << "one draw for all of them";
    const engine::Pixel yellow{255, 255, 0, 255};
    EXPECT_EQ(countColor(*frame, 10, 10, 30, 30, yellow), 400);
    EXPECT_EQ(countColor(*frame, 100, 10, 120, 30, yellow), 400);
    EXPECT_EQ(countColor(*frame, 200, 50, 220, 70, yellow), 400);
    EXPECT_EQ(countNotBlack(*frame), 3 * 400) << "nothing tinted between the rectangles";

    tint->setRects({});
    EXPECT_EQ(countNotBlack(*drawFrame()), 0);
    EXPECT_EQ(stage().getDrawCallCount(), withoutRects);
}

}  // namespace
