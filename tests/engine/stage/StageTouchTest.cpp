// Touches injected at window points reach the touch layers of the running screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/TouchLayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Point;
using engine::RefObject;
using engine::Size;
using engine::Touch;

// Claims the touches that go down inside its content rectangle, and records them in its space.
class AreaLayer : public engine::TouchLayer {
public:
    static AreaLayer* create(const Size& area) {
        AreaLayer* layer = engine::createObject<AreaLayer>();
        layer->setContentSize(area);
        layer->setTouchEnabled(true);
        return layer;
    }
    bool touchBegan(Touch* touch, RefObject*) override {
        const Point local = convertToNodeSpace(touch->getLocation());
        // A refused touch stays unclaimed by this layer, so its later moves and its end are not
        // expected in the lists below.
        if (!engine::Rect(Point(), getContentSize()).containsPoint(local)) {
            return false;
        }
        began.push_back(local);
        ids.push_back(touch->getId());
        return true;
    }
    void touchMoved(Touch* touch, RefObject*) override {
        moved.push_back(convertToNodeSpace(touch->getLocation()));
    }
    void touchEnded(Touch* touch, RefObject*) override {
        ended.push_back(convertToNodeSpace(touch->getLocation()));
    }
    std::vector<Point> began, moved, ended;
    std::vector<int> ids;
};

// The frame is 200 × 100 window points showing a 100 × 50 design (scale 2).
class StageTouchTest : public testing_support::StageFixture {
protected:
    StageTouchTest() : StageFixture(Size(200, 100)) {}
    void SetUp() override {
        StageFixture::SetUp();
        // Both sides have the ratio 2, so the design fills the frame without borders. A window
        // point (x, y) becomes design (x / 2, 50 - y / 2).
        stage().setDesignResolutionSize(Size(100, 50), engine::ResolutionPolicy::ShowAll);
        // Touches go to the running screen, so a frame has to make the fixture's screen the
        // running one before a test sends any.
        drawFrame();
    }
};

TEST_F(StageTouchTest, TouchesReachTheLayerUnderThemInItsOwnSpace) {
    AreaLayer* left = AreaLayer::create(Size(50, 50));
    AreaLayer* right = AreaLayer::create(Size(50, 50));
    right->setPosition(Point(50, 0));
    // At half size the layer covers design x 50 to 75 and y 0 to 25, while its own space still
    // runs to 50. This tells a converted point from one merely shifted.
    right->setScale(0.5f);
    screen()->addChild(left);
    screen()->addChild(right);

    // Window (20, 80) is design (10, 10): the left layer. Window (120, 80) is design (60, 10),
    // inside the right layer at (10, 10) × 2.
    stage().handleTouchBegan(7, Point(20, 80));
    stage().handleTouchBegan(8, Point(120, 80));
    stage().handleTouchMoved(7, Point(40, 60));
    // The fingers lift in the other order than they went down, so the id has to find the right
    // layer. Window (140, 60) is design (70, 20), which is (20, 20) × 2 = (40, 40) in the right
    // layer.
    stage().handleTouchEnded(8, Point(140, 60));
    stage().handleTouchEnded(7, Point(40, 60));

    ASSERT_EQ(left->began.size(), 1u);
    EXPECT_EQ(left->began[0], Point(10, 10));
    EXPECT_EQ(left->ids[0], 7);
    EXPECT_EQ(left->moved, std::vector<Point>{Point(20, 20)});
    EXPECT_EQ(left->ended, std::vector<Point>{Point(20, 20)});
    ASSERT_EQ(right->began.size(), 1u);
    EXPECT_EQ(right->began[0], Point(20, 20));
    EXPECT_EQ(right->ended, std::vector<Point>{Point(40, 40)});
    EXPECT_EQ(stage().getActiveTouchCount(), 0u);
}

TEST_F(StageTouchTest, UnknownOrRepeatedFingersAreLoggedAndIgnored) {
    AreaLayer* layer = AreaLayer::create(Size(100, 50));
    screen()->addChild(layer);
    // Has to exist before the calls below, whose messages it collects.
    testing_support::LogCapture log;
    stage().handleTouchMoved(3, Point(10, 10));
    stage().handleTouchEnded(4, Point(10, 10));
    stage().handleTouchBegan(5, Point(10, 10));
    // The layer covers the whole design and would claim this point too, so a single entry in began
    // shows that the repeat never reached it. The first touch stays active until the cancel.
    stage().handleTouchBegan(5, Point(30, 30));
    stage().handleTouchCancelled(5, Point(10, 10));
    EXPECT_TRUE(log.contains("touch 3 moved without beginning; ignored"));
    EXPECT_TRUE(log.contains("touch 4 ended without beginning; ignored"));
    EXPECT_TRUE(log.contains("touch 5 began twice; the second is ignored"));
    EXPECT_EQ(layer->began.size(), 1u);
    EXPECT_EQ(stage().getActiveTouchCount(), 0u);
}

TEST_F(StageTouchTest, AScreenPushedButNotYetShownDoesNotGetTouches) {
    AreaLayer* shown = AreaLayer::create(Size(100, 50));
    screen()->addChild(shown);
    engine::Screen* next = engine::Screen::create();
    AreaLayer* pending = AreaLayer::create(Size(100, 50));
    next->addChild(pending);
    stage().pushScreen(next);
    // No frame is drawn after the push, so the old screen is still running. The point is design
    // (5, 45), inside both layers, so only the choice of screen decides who gets it.
    stage().handleTouchBegan(1, Point(10, 10));
    stage().handleTouchEnded(1, Point(10, 10));
    EXPECT_EQ(shown->began.size(), 1u);
    EXPECT_TRUE(pending->began.empty());
}

}  // namespace
