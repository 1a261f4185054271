// The grid's fills from one texel per cell: each cell its colour over its whole square, crisp at
// the edges, in one draw; kept through a lost context; and cut into tiles past the driver's
// largest texture.
#include "product/gui/VTRgnCellFillsNode.h"

#include <gtest/gtest.h>

#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::Point;

constexpr float kCell = 10;
constexpr Color3B kRed(216, 52, 74);
constexpr Color3B kBlue(48, 80, 192);

class VTRgnCellFillsNodeTest : public testing_support::NodeStageFixture {
protected:
    // The node's top-left corner at (x, y) of the frame.
    VTRgnCellFillsNode* addFills(int rows, int cols, const Point& at) {
        VTRgnCellFillsNode* fills = VTRgnCellFillsNode::create(rows, cols, kCell);
        EXPECT_NE(fills, nullptr);
        fills->setPosition(at);
        screen()->addChild(fills);
        return fills;
    }
    // A pixel of the cell, `inset` pixels in from its bottom-left corner.
    engine::Pixel cellPixel(const engine::Image& frame, const Point& at, int row, int col,
                            int inset) const {
        return pixel(frame, static_cast<int>(at.x + kCell * col) + inset,
                     static_cast<int>(at.y - kCell * (row + 1)) + inset);
    }
};

}  // namespace

// A 3 x 4 grid: every cell white but (0, 1) red and (2, 3) and (1, 0) blue.
TEST_F(VTRgnCellFillsNodeTest, EachCellShowsItsColourEdgeToEdgeInOneDraw) {
    const Point at(5, 60);
    VTRgnCellFillsNode* fills = addFills(3, 4, at);
    fills->setCellColors([](int index) { return index == 1 ? kRed : Color3B::white(); });
    fills->setCellColor(11, kBlue);
    fills->setCellColor(4, kBlue);
    EXPECT_EQ(fills->getCellColor(11), kBlue);
    EXPECT_EQ(fills->getCellColor(12), Color3B::white()) << "outside the grid";

    const unsigned emptyFrame = (drawFrame(), stage().getDrawCallCount());
    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(stage().getDrawCallCount(), emptyFrame);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const int index = row * 4 + col;
            const Color3B expected = index == 1                  ? kRed
                                     : index == 11 || index == 4 ? kBlue
                                                                 : Color3B::white();
            for (int inset : {0, 5, 9}) {
                EXPECT_TRUE(rgbNear(cellPixel(*frame, at, row, col, inset), expected))
                    << "cell " << index << ", " << inset << " pixels in";
            }
        }
    }
    screen()->removeChild(fills);
    drawFrame();
    EXPECT_EQ(stage().getDrawCallCount() + 1, emptyFrame) << "the fills were one draw";
}

TEST_F(VTRgnCellFillsNodeTest, ColoursSurviveALostContext) {
    const Point at(5, 60);
    VTRgnCellFillsNode* fills = addFills(3, 4, at);
    fills->setCellColor(6, kRed);
    engine::RefPtr<engine::Image> before = drawFrame();
    testing_support::HeadlessContext::surface()->destroyContext();
    ASSERT_TRUE(testing_support::HeadlessContext::surface()->recreateContext());
    stage().reloadGraphics();
    stage().restoreGlDefaults();
    fills->setCellColor(7, kBlue);
    engine::RefPtr<engine::Image> after = drawFrame(0.025);
    EXPECT_TRUE(rgbNear(cellPixel(*after, at, 1, 2, 5), kRed));
    EXPECT_TRUE(rgbNear(cellPixel(*after, at, 1, 3, 5), kBlue)) << "changed after the reload";
    EXPECT_TRUE(rgbNear(cellPixel(*after, at, 0, 0, 5), Color3B::white()));
}

// One row two cells longer than the largest texture: the last cells lie in a second tile.
TEST_F(VTRgnCellFillsNodeTest, ARowLongerThanTheLargestTextureIsCutIntoTiles) {
    const int side = engine::Texture::getMaxTextureSize();
    ASSERT_GT(side, 0);
    const int cols = side + 2;
    // The last six cells in view, from x = 100 on.
    const Point last(100, 60);
    const Point at(last.x - kCell * static_cast<float>(cols - 6), last.y);
    VTRgnCellFillsNode* fills = addFills(1, cols, at);
    fills->setCellColor(side - 1, kRed);
    fills->setCellColor(side, kBlue);
    fills->setCellColor(side + 1, kRed);
    EXPECT_EQ(fills->getCellColor(side), kBlue);
    engine::RefPtr<engine::Image> frame = drawFrame();
    const Color3B expected[] = {
        Color3B::white(), Color3B::white(), Color3B::white(), kRed, kBlue, kRed};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(rgbNear(cellPixel(*frame, last, 0, i, 5), expected[i])) << "cell " << i;
    }
}
