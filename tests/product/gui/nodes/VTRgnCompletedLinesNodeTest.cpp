// The holder of a pane's completed-line markers draws its visible markers together: in one draw,
// on exactly the pixels they colour when each is drawn on its own.
#include "product/gui/VTRgnCompletedLinesNode.h"

#include <gtest/gtest.h>

#include "product/gui/VTRgnCompletedLineNode.h"
#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::Rect;

class VTRgnCompletedLinesNodeTest : public testing_support::NodeStageFixture {
protected:
    // Three row markers and a column marker in two colours, the third hidden, under the holder.
    void addMarkers(engine::SceneNode* holder) {
        const Color3B grey(132, 132, 132);
        const Color3B green(0, 170, 0);
        const struct {
            Point at;
            Color3B color;
            bool isRow;
            bool visible;
        } markers[] = {{{10, 60}, grey, true, true},
                       {{10.5f, 28.25f}, green, true, true},
                       {{40, 60}, green, true, false},
                       {{80, 40}, grey, false, true}};
        for (const auto& m : markers) {
            VTRgnCompletedLineNode* marker = VTRgnCompletedLineNode::create(
                m.isRow ? Rect(0, -16, 16, 32) : Rect(-16, 0, 32, 16), m.color, m.isRow);
            marker->setAnchorPoint(Point::zero());
            marker->setPosition(m.at);
            marker->setVisible(m.visible);
            holder->addChild(marker);
        }
        holder->setPosition(Point(7, 3));
        screen()->addChild(holder);
    }
};

TEST_F(VTRgnCompletedLinesNodeTest, VisibleMarkersInOneDrawOnTheirOwnPixels) {
    engine::SceneNode* plain = engine::SceneNode::create();
    addMarkers(plain);
    drawFrame();
    const unsigned oneByOne = stage().getDrawCallCount();
    engine::RefPtr<engine::Image> separate = drawFrame();
    screen()->removeChild(plain);

    addMarkers(VTRgnCompletedLinesNode::create());
    drawFrame();
    EXPECT_EQ(stage().getDrawCallCount(), oneByOne - 2) << "three markers shown, one draw";
    engine::RefPtr<engine::Image> together = drawFrame();
    EXPECT_GT(countNotBlack(*together), 300);
    EXPECT_EQ(together->getData(), separate->getData());
}

}  // namespace
