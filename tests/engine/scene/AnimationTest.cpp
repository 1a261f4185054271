// The node animations, stepped by the stage's frames on a virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/ObjectArray.h"
#include "engine/core/CallbackStep.h"
#include "engine/core/Sequence.h"
#include "engine/scene/FadeOutAnimation.h"
#include "engine/scene/MoveAnimation.h"
#include "engine/scene/MoveByAnimation.h"
#include "engine/scene/ParallelAnimation.h"
#include "engine/scene/ScaleAnimation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Point;
using engine::SceneNode;

class AnimationTest : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        node_ = SceneNode::create();
        node_->setPosition(Point(10, 20));
        // node_ is a plain pointer that owns nothing; the tests reach the node through it while it
        // hangs in the screen's tree.
        screen()->addChild(node_);
        drawFrame();
    }
    SceneNode* node_ = nullptr;
};

TEST_F(AnimationTest, ScaleAndMoveReachTheirTargetsFromWhereTheNodeWas) {
    node_->setScale(2);
    node_->runAction(engine::ScaleAnimation::create(0.5f, 4));
    node_->runAction(engine::MoveAnimation::create(1, Point(30, 0)));
    drawFrame(0.25);
    // After 0.25 s the scale is halfway from 2 to 4, while the move has done a quarter of its
    // second: x = 10 + 20 / 4 = 15 and y = 20 − 20 / 4 = 15.
    EXPECT_FLOAT_EQ(node_->getScale(), 3);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 15);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 15);
    drawFrame(0.75);
    // One second has passed in total, twice the scale's duration, so it has to stop at its target
    // instead of running on to 6.
    EXPECT_FLOAT_EQ(node_->getScaleY(), 4);
    EXPECT_EQ(node_->getPosition(), Point(30, 0));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, MoveByAddsItsDistanceAndScaleCanDifferPerAxis) {
    node_->runAction(engine::MoveByAnimation::create(0.5f, Point(-10, 4)));
    node_->runAction(engine::ScaleAnimation::create(0.5f, 3, 0.5f));
    drawFrame(0.5);
    // The distance is added to the start: (10, 20) + (−10, 4).
    EXPECT_EQ(node_->getPosition(), Point(0, 24));
    EXPECT_FLOAT_EQ(node_->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node_->getScaleY(), 0.5f);
}

// As the solved board moves: its pan target and an offset on top, at the same time.
TEST_F(AnimationTest, AMoveAndAMoveByRunningTogetherAddUp) {
    node_->runAction(
        engine::ParallelAnimation::create({engine::MoveAnimation::create(0.5f, Point(110, 20)),
                                           engine::MoveByAnimation::create(0.5f, Point(0, -40))}));
    drawFrame(0.25);
    // Halfway, the move has brought x to 10 + 100 / 2 = 60 and the offset has taken 40 / 2 from y
    // = 20. Both write the same position, so neither may simply set it from its own start, or it
    // would wipe out what the other added.
    EXPECT_EQ(node_->getPosition(), Point(60, 0));
    drawFrame(0.25);
    EXPECT_EQ(node_->getPosition(), Point(110, -20));
}

TEST_F(AnimationTest, FadeOutGoesFromOpaqueToNothing) {
    node_->runAction(engine::FadeOutAnimation::create(0.4f));
    drawFrame(0.2);
    // Half of 255 is 127.5, so either rounding is accepted here; the end value has to be exactly
    // 0.
    EXPECT_NEAR(node_->getOpacity(), 128, 1);
    drawFrame(0.2);
    EXPECT_EQ(node_->getOpacity(), 0);
}

// The solved board's animation: zoom and pan side by side, then a call.
TEST_F(AnimationTest, AParallelListThenACallbackRunsInOrder) {
    engine::ObjectArray* list = engine::ObjectArray::create();
    list->addObject(engine::ScaleAnimation::create(0.5f, 2));
    list->addObject(engine::MoveAnimation::create(0.5f, Point(0, 0)));
    list->addObject(engine::MoveByAnimation::create(0.25f, Point(100, 0)));
    engine::ParallelAnimation* parallel = engine::ParallelAnimation::create(list);
    ASSERT_NE(parallel, nullptr);
    // The longest member decides the duration: 0.5 out of 0.5, 0.5 and 0.25.
    EXPECT_FLOAT_EQ(parallel->getDuration(), 0.5f);
    std::vector<Point> atCallback;
    // The callback captures by reference, so atCallback has to live until the sequence has run,
    // which it does within this test.
    node_->runAction(engine::Sequence::create({parallel, engine::CallbackStep::create([&] {
                                                   atCallback.push_back(node_->getPosition());
                                               })}));

    drawFrame(0.25);
    EXPECT_TRUE(atCallback.empty());
    // The clock reaches 0.55 s, past the 0.5 s of the parallel part, so the same frame ends it and
    // goes on to the callback.
    drawFrame(0.3);
    // Exactly one entry: the callback must neither be missed nor run again.
    ASSERT_EQ(atCallback.size(), 1u);
    EXPECT_FLOAT_EQ(node_->getScale(), 2);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, StoppingAllActionsFreezesTheNodeWhereItIs) {
    bool called = false;
    node_->runAction(
        engine::Sequence::create({engine::MoveByAnimation::create(1, Point(10, 0)),
                                  engine::CallbackStep::create([&] { called = true; })}));
    node_->runAction(engine::ScaleAnimation::create(1, 5));
    drawFrame(0.5);
    node_->stopAllActions();
    const Point stopped = node_->getPosition();
    // A full second would have finished both animations and reached the callback, had anything
    // still been running.
    drawFrame(1);
    EXPECT_EQ(node_->getPosition(), stopped);
    // Halfway from 1 to 5, as it was when the actions were stopped.
    EXPECT_FLOAT_EQ(node_->getScale(), 3);
    EXPECT_FALSE(called);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimationTest, AParallelOfSomethingElseIsRefused) {
    testing_support::LogCapture log;
    engine::ObjectArray* list = engine::ObjectArray::create();
    list->addObject(SceneNode::create());
    // A scene node is an engine object and so can go into the list, but it is no action. The whole
    // animation is refused rather than built without that member, and a null list gives null as
    // well.
    EXPECT_EQ(engine::ParallelAnimation::create(list), nullptr);
    EXPECT_EQ(engine::ParallelAnimation::create(nullptr), nullptr);
    EXPECT_TRUE(log.contains("a parallel animation of something not an action"));
}

}  // namespace
