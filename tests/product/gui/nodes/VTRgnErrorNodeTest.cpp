// The error cross: the frame's diagonals inset by 4 in the node's colour, fixed at init.
#include "product/gui/VTRgnErrorNode.h"

#include <gtest/gtest.h>

#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::Rect;

constexpr Color3B kErrorRed(255, 0, 0);

class VTRgnErrorNodeTest : public testing_support::NodeStageFixture {
protected:
    // Whether the colour shows within one pixel of (x, y).
    bool colouredNear(const engine::Image& frame, int x, int y) const {
        return testing_support::countPixels(
                   frame, x - 1, y - 1, x + 2, y + 2,
                   [](const engine::Pixel& p) { return rgbNear(p, kErrorRed); }) > 0;
    }
};

TEST_F(VTRgnErrorNodeTest, CrossJoinsTheInsetCornersOfItsFrame) {
    // Frame (10, 10, 40, 40): diagonals from (14, 14) to (46, 46) and from (14, 46) to (46, 14).
    VTRgnErrorNode* marker = VTRgnErrorNode::create(Rect(10, 10, 40, 40), kErrorRed);
    screen()->addChild(marker);
    marker->setFrame(Rect(60, 10, 40, 40));
    EXPECT_EQ(marker->getFrame(), Rect(60, 10, 40, 40));
    EXPECT_EQ(marker->getColor(), kErrorRed);

    engine::RefPtr<engine::Image> frame = drawFrame();
    for (int d : {6, 12, 20, 28, 34}) {
        EXPECT_TRUE(colouredNear(*frame, 10 + d, 10 + d)) << "rising diagonal at " << d;
        EXPECT_TRUE(colouredNear(*frame, 10 + d, 50 - d)) << "falling diagonal at " << d;
    }
    EXPECT_EQ(countNotBlack(*frame, 0, 0, 13, 96), 0) << "inset from the left edge";
    EXPECT_EQ(countNotBlack(*frame, 47, 0, frame->getWidth(), 96), 0)
        << "inset, and not moved by setFrame";
    EXPECT_EQ(countNotBlack(*frame, 24, 12, 36, 20), 0) << "between the arms";
}

}  // namespace
