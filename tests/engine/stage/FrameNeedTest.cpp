// The stage tells a host that waits when a frame would show something new: the scene changed,
// an action runs, a timer falls due, a touch or the host asked. A frame drawn without need is
// drawn all the same.
#include <gtest/gtest.h>

#include "engine/core/CallbackStep.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Sequence.h"
#include "engine/scene/MoveByAnimation.h"
#include "engine/scene/SolidColorLayer.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::SolidColorLayer;

struct Timer {
    int fired = 0;
    void fire(float) { ++fired; }
};

class FrameNeedTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        layer_ = SolidColorLayer::create(Color3B(255, 0, 0), 255);
        screen()->addChild(layer_);
        drawFrame();
    }
    bool atRest() const { return !stage().needsFrame() && !stage().getSecondsToNextFrame(); }

    SolidColorLayer* layer_ = nullptr;
};

}  // namespace

TEST_F(FrameNeedTest, AStillSceneNeedsNoFrameUntilANodeChanges) {
    EXPECT_TRUE(atRest());
    layer_->setPosition(Point(0, 0));  // no change
    EXPECT_TRUE(atRest());
    layer_->setColor(Color3B(0, 0, 255));
    EXPECT_TRUE(stage().needsFrame());
    EXPECT_EQ(stage().getSecondsToNextFrame(), 0.0);
    EXPECT_EQ(pixel(*drawFrame(), 5, 5), (engine::Pixel{0, 0, 255, 255}));
    EXPECT_TRUE(atRest());
}

TEST_F(FrameNeedTest, ChildrenAddedOrRemovedAndScreenChangesNeedAFrame) {
    screen()->addChild(engine::SceneNode::create());
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    screen()->removeAllChildren();
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    stage().pushScreen(engine::Screen::create());
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    EXPECT_TRUE(atRest());
}

TEST_F(FrameNeedTest, AnActionNeedsFramesUntilItEnds) {
    layer_->runAction(engine::MoveByAnimation::create(0.5f, Point(10, 0)));
    EXPECT_TRUE(stage().needsFrame());
    drawFrame(0.25);
    EXPECT_TRUE(stage().needsFrame());
    drawFrame(0.25);
    drawFrame(0.1);  // the move's last step was drawn by the frame before
    EXPECT_TRUE(atRest());
}

TEST_F(FrameNeedTest, ATimerNeedsAFrameWhenItFallsDue) {
    Timer timer;
    engine::Scheduler::shared().scheduleOnce(&timer, &Timer::fire, 2);
    ASSERT_TRUE(stage().getSecondsToNextFrame());
    EXPECT_DOUBLE_EQ(*stage().getSecondsToNextFrame(), 2);
    EXPECT_FALSE(stage().needsFrame());
    clock_.advance(1.5);
    EXPECT_DOUBLE_EQ(*stage().getSecondsToNextFrame(), 0.5);
    clock_.advance(0.5);
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    EXPECT_EQ(timer.fired, 1);
    EXPECT_TRUE(atRest());
}

TEST_F(FrameNeedTest, TouchesAndTheHostAskForAFrame) {
    stage().handleTouchBegan(1, Point(5, 5));
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    stage().handleTouchEnded(1, Point(5, 5));
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    stage().requestFrame();
    EXPECT_TRUE(stage().needsFrame());
    drawFrame();
    EXPECT_TRUE(atRest());
}

// Waiting is the host's choice: asked for a frame, the stage draws one.
TEST_F(FrameNeedTest, AFrameAskedForAtRestIsDrawn) {
    ASSERT_TRUE(atRest());
    testing_support::HeadlessContext::surface()->makeCurrent();
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(pixel(*drawFrame(), 5, 5), (engine::Pixel{255, 0, 0, 255}));
}

// A delayed call started long after the last frame (the host waited) keeps its delay.
TEST_F(FrameNeedTest, AnActionStartedAfterALongRestKeepsItsTime) {
    clock_.advance(30);
    engine::Sequence* delayed = engine::Sequence::create(
        {engine::DelayTime::create(0.75f),
         engine::CallbackStep::create([this] { layer_->setVisible(false); })});
    layer_->runAction(delayed);
    drawFrame(0.5);
    EXPECT_TRUE(layer_->isVisible());
    drawFrame(0.5);
    EXPECT_FALSE(layer_->isVisible());
}
