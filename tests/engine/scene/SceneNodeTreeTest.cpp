/*
 * Checks the node tree without a stage or any drawing surface: child order, visiting, ownership,
 * transforms, and the timers and actions tied to a node's running state. Nodes are entered,
 * visited and updated by direct calls, so each test decides when a step happens. Recorder stands
 * in for a drawable node and writes its id to a vector owned by the test, while tagsOf() turns the
 * children order into a list that can be compared. Scheduler::shared() is common to the tests, so
 * those that start a node running also stop it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CallbackStep.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"
#include "engine/scene/SceneNode.h"

using namespace engine;

namespace {

// Records the order in which nodes draw and how often its timer fires.
class Recorder : public SceneNode {
public:
    // The vector is borrowed, not copied, so it has to outlive every visit of the node. drawn_ is
    // null until it is set here, and draw() relies on it.
    static Recorder* create(std::vector<int>* drawn, int id) {
        Recorder* node = createObject<Recorder>();
        node->drawn_ = drawn;
        node->id_ = id;
        return node;
    }
    void draw() override { drawn_->push_back(id_); }
    // Counts calls and ignores the elapsed time, so one long update still adds one.
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    std::vector<int>* drawn_ = nullptr;
    int id_ = 0;
};

std::vector<int> tagsOf(const SceneNode* node) {
    std::vector<int> tags;
    for (const SceneNode* child : node->getChildren()) {
        tags.push_back(child->getTag());
    }
    return tags;
}

// Compares with a small tolerance, because transforms and their inverses leave float rounding
// behind.
void expectPoint(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST(SceneNodeTree, ChildrenOrderByZThenArrival) {
    SceneNode* root = SceneNode::create();
    root->addChild(SceneNode::create(), 5, 1);
    root->addChild(SceneNode::create(), -1, 2);
    root->addChild(SceneNode::create(), 5, 3);
    root->addChild(SceneNode::create(), 0, 4);
    // z -1 and 0 come first, then the two children at z 5 in the order they were added, 1 before
    // 3.
    EXPECT_EQ(tagsOf(root), (std::vector<int>{2, 4, 1, 3}));
    root->reorderChild(root->getChildByTag(1), 5);  // reordering counts as a new arrival
    EXPECT_EQ(tagsOf(root), (std::vector<int>{2, 4, 3, 1}));
    // Setting z on the child itself has to re-sort the parent's list too: tag 2 goes from first to
    // last.
    root->getChildByTag(2)->setZOrder(9);
    EXPECT_EQ(tagsOf(root), (std::vector<int>{4, 3, 1, 2}));
}

TEST(SceneNodeTree, VisitDrawsNegativeChildrenBeforeTheNodeAndInvisibleSubtreesNot) {
    std::vector<int> drawn;
    Recorder* root = Recorder::create(&drawn, 0);
    root->addChild(Recorder::create(&drawn, 1), 1);
    root->addChild(Recorder::create(&drawn, -1), -1);
    Recorder* hidden = Recorder::create(&drawn, 2);
    hidden->addChild(Recorder::create(&drawn, 3));
    hidden->setVisible(false);
    // Node 3 is visible itself, but its parent is not, so neither 2 nor 3 appears in the record.
    root->addChild(hidden, 2);
    root->visit();
    EXPECT_EQ(drawn, (std::vector<int>{-1, 0, 1}));
}

TEST(SceneNodeTree, ParentsTagsAndRemoval) {
    SceneNode* root = SceneNode::create();
    SceneNode* child = SceneNode::create();
    // Taken as a baseline, so the test depends only on the change: adding takes one reference and
    // removal gives it back.
    const unsigned references = child->getReferenceCount();
    root->addChild(child, 0, 7);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(child->getReferenceCount(), references + 1);
    root->addChild(child);  // already has a parent: refused
    EXPECT_EQ(root->getChildrenCount(), 1u);
    // The refused second add leaves the tag 7 from the first one untouched.
    EXPECT_EQ(root->getChildByTag(7), child);
    EXPECT_EQ(root->getChildByTag(SceneNode::kInvalidTag), nullptr);
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), references);
    root->addChild(SceneNode::create(), 0, 1);
    root->addChild(SceneNode::create(), 0, 2);
    root->removeChildByTag(1);
    EXPECT_EQ(tagsOf(root), (std::vector<int>{2}));
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST(SceneNodeTree, TransformsPlaceTheAnchorAtThePosition) {
    SceneNode* parent = SceneNode::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    SceneNode* child = SceneNode::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setScaleX(3);
    parent->addChild(child);

    // The anchor (5, 10) sits at (10, 10) of the parent, scaled about itself.
    expectPoint(child->nodeToParentTransform().apply({5, 10}), {10, 10});
    // Scaling by 3 happens around the anchor, so the left edge lies 5 × 3 = 15 to its left, at 10
    // - 15 = -5. The y scale is 1, so the bottom is 10 - 10 = 0.
    expectPoint(child->nodeToParentTransform().apply({0, 0}), {-5, 0});
    // The parent doubles (10, 10) and adds its own position: 100 + 20 = 120 and 50 + 20 = 70.
    expectPoint(child->convertToWorldSpace({5, 10}), {120, 70});
    expectPoint(child->convertToNodeSpace({120, 70}), {5, 10});
    expectPoint(child->convertToNodeSpace(child->convertToWorldSpace({1, 2})), {1, 2});
    EXPECT_EQ(child->boundingBox(), Rect(-5, 0, 30, 20));

    // Now the bottom-left corner, instead of the anchor, sits at the position.
    child->setIgnoreAnchorPointForPosition(true);
    expectPoint(child->nodeToParentTransform().apply({0, 0}), {10, 10});
}

TEST(SceneNodeTree, TimersAndActionsRunOnlyWhileTheNodeRuns) {
    std::vector<int> drawn;
    Recorder* node = Recorder::create(&drawn, 0);
    int called = 0;
    // An interval of 0 fires on every update of the scheduler.
    node->schedule(&Recorder::tick, 0);
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallbackStep::create([&] { ++called; })}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // The node has not entered a scene, so this update reaches neither the timer nor the action,
    // although both are already registered.
    Scheduler::shared().update(0.2f);
    EXPECT_EQ(node->ticks, 0);
    EXPECT_EQ(called, 0);

    SceneNode* scene = SceneNode::create();
    scene->onEnter();
    scene->addChild(node);  // entering a running parent starts the node
    EXPECT_TRUE(node->isRunning());
    // 0.2 is longer than the 0.1 delay, so the delay and the callback after it both finish within
    // this single update. That also shows the idle update above did not run them early.
    Scheduler::shared().update(0.2f);
    EXPECT_EQ(node->ticks, 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Leaving stops the timer but keeps the node a child; the removal below is what unschedules
    // it.
    scene->onExit();
    Scheduler::shared().update(0.2f);
    EXPECT_EQ(node->ticks, 1);
    scene->removeAllChildren();  // with cleanup: the timer is gone
    EXPECT_FALSE(Scheduler::shared().isScheduled(node, &Recorder::tick));
}

TEST(SceneNodeTree, StopActionByTagAndAll) {
    SceneNode* node = SceneNode::create();
    node->onEnter();
    auto* tagged = DelayTime::create(1);
    tagged->setTag(3);
    node->runAction(tagged);
    node->runAction(DelayTime::create(1));
    EXPECT_EQ(node->getActionByTag(3), tagged);
    // Ends just the tagged action. The other delay has no tag set and stays, which the count of 1
    // shows.
    node->stopActionByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Pairs with the onEnter() call above, so the node does not stay running after the test.
    node->onExit();
}
