/*
 * Sends touches through the stage to a Menu and checks which item callbacks run, and how items
 * look or report themselves while pressed. SetUp() puts one menu at the origin of the screen,
 * button() and the tests add items to it, and callbacks append a word to clicks_, so comparing
 * that list checks both the number and the order of calls. Most tests draw a frame before the
 * first touch.
 */
#include "engine/scene/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ImageMenuItem.h"
#include "engine/scene/ImageNode.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::ImageMenuItem;
using engine::ImageNode;
using engine::Menu;
using engine::MenuItem;
using engine::Pixel;
using engine::Point;
using engine::Size;

// Window points have their origin at the top left of the 64 × 64 frame.
Point window(float x, float y) {
    // Turns a point counted from the bottom left, as in node positions and pixel(), into a window
    // point: (10, 10) becomes (10, 54).
    return {x, 64 - y};
}

class MenuTest : public testing_support::StageFixture {
public:
    // Public because the test bodies are classes derived from MenuTest, and C++ does not let them
    // form &MenuTest::onClicked from a protected member.
    void onClicked() { clicks_.push_back("target"); }

protected:
    void SetUp() override {
        StageFixture::SetUp();
        menu_ = Menu::create();
        // With the menu at the origin, item positions can be read directly as frame points.
        menu_->setPosition(Point());
        screen()->addChild(menu_);
    }

    ImageNode* tintedSymbol(const Color3B& tint) {
        ImageNode* node = ImageNode::create("sym32.png");
        node->setColor(tint);
        return node;
    }
    // A 32 × 32 button with its bottom-left corner at the point.
    ImageMenuItem* button(const std::string& name, Point corner) {
        // Red is the normal image and blue the pressed one. The callback captures name by value,
        // since the reference parameter is gone by the time a tap arrives.
        ImageMenuItem* item = ImageMenuItem::create(
            tintedSymbol(Color3B(255, 0, 0)), tintedSymbol(Color3B(0, 0, 255)),
            [this, name](MenuItem*) { clicks_.push_back(name); });
        item->setAnchorPoint(Point());
        item->setPosition(corner);
        menu_->addChild(item);
        return item;
    }
    // Down and up share the id 1 and the same point, so the finger never leaves the item in
    // between.
    void tap(float x, float y) {
        stage().handleTouchBegan(1, window(x, y));
        stage().handleTouchEnded(1, window(x, y));
    }

    Menu* menu_ = nullptr;
    std::vector<std::string> clicks_;
};

TEST_F(MenuTest, ATapOnAnItemCallsItBackAndTheTargetFormWorksToo) {
    button("a", Point(0, 0));
    MenuItem* plain = MenuItem::create(this, &MenuTest::onClicked);
    plain->setContentSize(Size(16, 16));
    plain->setAnchorPoint(Point());
    plain->setPosition(Point(40, 40));
    menu_->addChild(plain);
    drawFrame();

    tap(10, 10);
    tap(45, 45);
    // The button covers 0..32 and the plain item 40..56 on both axes, so (50, 10) hits neither and
    // adds nothing to the list.
    tap(50, 10);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"a", "target"}));
}

TEST_F(MenuTest, ThePressedImageShowsWhileTheFingerIsDown) {
    button("a", Point(0, 0));
    EXPECT_EQ(pixel(*drawFrame(), 10, 10), (Pixel{255, 0, 0, 255}));

    stage().handleTouchBegan(1, window(10, 10));
    EXPECT_EQ(pixel(*drawFrame(), 10, 10), (Pixel{0, 0, 255, 255}));
    stage().handleTouchEnded(1, window(10, 10));
    EXPECT_EQ(pixel(*drawFrame(), 10, 10), (Pixel{255, 0, 0, 255}));
}

TEST_F(MenuTest, SlidingOffTheItemOrCancellingCallsNothing) {
    ImageMenuItem* item = button("a", Point(0, 0));
    drawFrame();
    stage().handleTouchBegan(1, window(10, 10));
    EXPECT_TRUE(item->isSelected());
    // (50, 50) is outside the 32 × 32 button, so the item is deselected during the move, before
    // the finger lifts.
    stage().handleTouchMoved(1, window(50, 50));
    EXPECT_FALSE(item->isSelected());
    stage().handleTouchEnded(1, window(50, 50));

    // A second touch with its own id is cancelled while still over the item, so position alone
    // cannot explain the missing click.
    stage().handleTouchBegan(2, window(10, 10));
    stage().handleTouchCancelled(2, window(10, 10));
    EXPECT_TRUE(clicks_.empty());
    EXPECT_FALSE(item->isSelected());
}

// As the congratulations overlay builds it: buttons first, then an item over the whole window
// added last; the buttons win where they lie.
TEST_F(MenuTest, WhereItemsOverlapTheFirstInChildrenOrderWins) {
    button("button", Point(0, 0));
    MenuItem* whole = MenuItem::create([this](MenuItem*) { clicks_.push_back("window"); });
    whole->setContentSize(Size(64, 64));
    whole->setAnchorPoint(Point(0.5f, 0.5f));
    whole->setPosition(Point(32, 32));
    menu_->addChild(whole);
    // Added last, but z -1 puts it ahead of the window item in children order, so it wins the tap
    // at (40, 40) although it is drawn beneath.
    button("above", Point(32, 32))->setZOrder(-1);
    drawFrame();

    tap(10, 10);
    tap(50, 10);
    tap(40, 40);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"button", "window", "above"}));
}

TEST_F(MenuTest, DisabledOrHiddenItemsAndMenusTakeNoTaps) {
    ImageMenuItem* item = button("a", Point(0, 0));
    drawFrame();
    item->setEnabled(false);
    tap(10, 10);
    // Each switch is turned back before the next is tried, so every tap is blocked for a single
    // reason.
    item->setEnabled(true);
    menu_->setVisible(false);
    tap(10, 10);
    menu_->setVisible(true);
    menu_->setEnabled(false);
    tap(10, 10);
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuFromItsCallback) {
    ImageMenuItem* item =
        ImageMenuItem::create(tintedSymbol(Color3B(255, 0, 0)), nullptr, [this](MenuItem*) {
            menu_->removeFromParent();
            // The callback goes on using its captured this after the menu has left the screen, so
            // the running callback has to outlast the removal.
            clicks_.push_back("removed");
        });
    item->setAnchorPoint(Point());
    menu_->addChild(item);
    drawFrame();
    tap(10, 10);
    EXPECT_EQ(clicks_, std::vector<std::string>{"removed"});
    EXPECT_EQ(screen()->getChildrenCount(), 0u);
}

}  // namespace
