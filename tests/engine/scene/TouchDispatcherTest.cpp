/*
 * Feeds touches straight to the shared TouchDispatcher and checks which layers hear them, in what
 * order and in which coordinates. Each RecordingLayer appends a line to a log owned by the
 * fixture, and its claims flag decides whether touchBegan() takes the touch. touchBegan() on the
 * dispatcher gets the screen to search, while the later calls get only the touch and go to the
 * layers that claimed it. A test therefore has to keep using the same Touch object from began to
 * ended or cancelled.
 */
#include "engine/scene/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Screen.h"

namespace {

using engine::Point;
using engine::RefObject;
using engine::RefPtr;
using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchLayer;

// Records what it is told, in a log shared by the layers of a test.
class RecordingLayer : public TouchLayer {
public:
    static RecordingLayer* create(std::string name, std::vector<std::string>* log, bool claims) {
        RecordingLayer* layer = engine::createObject<RecordingLayer>();
        layer->name_ = std::move(name);
        // The log is borrowed from the test, so it must outlive the calls made to the layer.
        layer->log_ = log;
        layer->claims_ = claims;
        layer->setTouchEnabled(true);
        return layer;
    }
    bool touchBegan(Touch* touch, RefObject*) override {
        log_->push_back(name_ + " began " + point(touch));
        // The touch is logged before the answer, so a layer that declines still shows that it was
        // asked.
        return claims_;
    }
    void touchMoved(Touch* touch, RefObject*) override {
        log_->push_back(name_ + " moved " + point(touch));
    }
    void touchEnded(Touch*, RefObject*) override { log_->push_back(name_ + " ended"); }
    void touchCancelled(Touch*, RefObject*) override { log_->push_back(name_ + " cancelled"); }

private:
    // The touch in the layer's own space.
    std::string point(Touch* touch) const {
        const Point p = convertToNodeSpace(touch->getLocation());
        // Casting to int drops the fraction, which keeps the log text simple for the whole-number
        // points used here.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    bool claims_ = false;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen_.reset(engine::Screen::create());
        // The screen is entered by hand because no stage does it here.
        screen_->onEnter();
    }
    void TearDown() override {
        // The dispatcher is shared by all tests, so claims still held are dropped before the
        // screen goes.
        TouchDispatcher::shared().clear();
        screen_->onExit();
    }
    RecordingLayer* add(const std::string& name, bool claims, int zOrder = 0) {
        RecordingLayer* layer = RecordingLayer::create(name, &log_, claims);
        screen_->addChild(layer, zOrder);
        return layer;
    }
    // Every touch has the id 1; tests tell touches apart by object.
    RefPtr<Touch> touch(Point at) { return RefPtr<Touch>(Touch::create(1, at)); }

    RefPtr<engine::Screen> screen_;
    std::vector<std::string> log_;
};

// Top has the higher z, claims the touch and swallows it, so bottom is never asked.
TEST_F(TouchDispatcherTest, TheTopLayerIsAskedFirstAndASwallowingClaimStopsTheRest) {
    add("bottom", true, 0);
    add("top", true, 5);
    RefPtr<Touch> finger = touch(Point(3, 4));
    TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
    finger->moveTo(Point(5, 6));
    TouchDispatcher::shared().touchMoved(finger.get());
    TouchDispatcher::shared().touchEnded(finger.get());
    // The claim ended with touchEnded(), so this move reaches nobody and leaves no line in the
    // log.
    TouchDispatcher::shared().touchMoved(finger.get());
    EXPECT_EQ(log_, (std::vector<std::string>{"top began 3,4", "top moved 5,6", "top ended"}));
}

TEST_F(TouchDispatcherTest, DeclinedTouchesPassOnAndNonSwallowingLayersShare) {
    add("bottom", true, 0);
    RecordingLayer* middle = add("middle", true, 1);
    // Middle claims but lets the touch pass on, so bottom is asked too and both hold a claim. Top
    // was asked first and declined, so the later cancel does not reach it.
    middle->setSwallowsTouches(false);
    add("top", false, 2);
    RefPtr<Touch> finger = touch(Point(1, 1));
    TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
    EXPECT_EQ(TouchDispatcher::shared().getClaimCount(finger.get()), 2u);
    TouchDispatcher::shared().touchCancelled(finger.get());
    EXPECT_EQ(log_,
              (std::vector<std::string>{"top began 1,1", "middle began 1,1", "bottom began 1,1",
                                        "middle cancelled", "bottom cancelled"}));
}

TEST_F(TouchDispatcherTest, PriorityComesBeforeDrawingOrder) {
    add("top", true, 5);
    // The lower number goes first: -10 is asked ahead of top, although top has z 5 and eager z 0.
    // Its claim then stops the touch from reaching top.
    add("eager", true, 0)->setTouchPriority(-10);
    RefPtr<Touch> finger = touch(Point(0, 0));
    TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
    TouchDispatcher::shared().touchEnded(finger.get());
    EXPECT_EQ(log_, (std::vector<std::string>{"eager began 0,0", "eager ended"}));
}

TEST_F(TouchDispatcherTest, DisabledHiddenOrStoppedLayersAreNotAsked) {
    add("disabled", true)->setTouchEnabled(false);
    RecordingLayer* hidden = add("hidden", true);
    hidden->setVisible(false);
    RecordingLayer* outside = RecordingLayer::create("outside", &log_, true);
    engine::SceneNode* holder = engine::SceneNode::create();
    holder->addChild(outside);
    screen_->addChild(holder);
    // The layer itself is visible and enabled; hiding its parent is enough to keep it from being
    // asked.
    holder->setVisible(false);
    RefPtr<Touch> finger = touch(Point(0, 0));
    TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
    EXPECT_TRUE(log_.empty());
}

// The dispatcher skips branches without layers: a layer keeps being found wherever its branch is
// moved, and a branch taken out of the scene takes its layer along.
TEST_F(TouchDispatcherTest, LayersDeepInMovedBranchesAreFound) {
    RecordingLayer* layer = RecordingLayer::create("deep", &log_, true);
    engine::SceneNode* first = engine::SceneNode::create();
    engine::SceneNode* second = engine::SceneNode::create();
    engine::SceneNode* inner = engine::SceneNode::create();
    inner->addChild(layer);
    first->addChild(inner);
    screen_->addChild(first);
    screen_->addChild(second);
    // Offers a complete touch, so no claim is left over for the next round.
    auto offer = [this] {
        RefPtr<Touch> finger = touch(Point(0, 0));
        TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
        TouchDispatcher::shared().touchEnded(finger.get());
    };
    offer();
    // Holds a reference while inner has no parent, since removal gives up the one the parent held.
    RefPtr<engine::SceneNode> kept(inner);
    inner->removeFromParent(false);
    // The layer is not touched itself, only a node two levels above the screen, so the counts kept
    // along both branches have to follow.
    second->addChild(inner);
    offer();
    second->removeFromParent(false);
    // Second is out of the scene now, so this offer logs nothing. Four offers therefore leave
    // three pairs of lines.
    offer();
    screen_->addChild(second);
    offer();
    EXPECT_EQ(log_, (std::vector<std::string>{"deep began 0,0", "deep ended", "deep began 0,0",
                                              "deep ended", "deep began 0,0", "deep ended"}));
    EXPECT_EQ(screen_->getTouchLayerCount(), 1u);
    // Inner took its layer along, so the branch it came from counts none.
    EXPECT_EQ(first->getTouchLayerCount(), 0u);
}

TEST_F(TouchDispatcherTest, ALayerDisabledOrRemovedAfterItsClaimHearsNoMore) {
    RecordingLayer* layer = add("layer", true);
    RefPtr<Touch> finger = touch(Point(0, 0));
    TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
    layer->setTouchEnabled(false);
    TouchDispatcher::shared().touchMoved(finger.get());
    // Enabled again before the removal, so the silence at touchEnded() cannot be put down to the
    // layer being disabled at that moment.
    layer->setTouchEnabled(true);
    layer->removeFromParent();
    TouchDispatcher::shared().touchEnded(finger.get());
    EXPECT_EQ(log_, std::vector<std::string>{"layer began 0,0"});
}

TEST_F(TouchDispatcherTest, TouchesArriveInTheLayersOwnSpace) {
    RecordingLayer* layer = add("layer", true);
    layer->setPosition(Point(10, 20));
    layer->setScale(2);
    RefPtr<Touch> finger = touch(Point(30, 40));
    TouchDispatcher::shared().touchBegan(screen_.get(), finger.get());
    TouchDispatcher::shared().touchEnded(finger.get());
    // The position is taken off first and the scale divided out after: (30 - 10) / 2 = 10 and (40
    // - 20) / 2 = 10.
    EXPECT_EQ(log_.front(), "layer began 10,10");
}

}  // namespace
