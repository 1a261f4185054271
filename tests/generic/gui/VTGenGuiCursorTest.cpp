// The bounded cursor: every position request is clamped into the window, less the bounding
// offset, through the parent's transform; unparented or unbounded cursors go anywhere.
#include "generic/gui/VTGenGuiCursor.h"

#include <gtest/gtest.h>

#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Point;

constexpr engine::Size kWindow(200, 100);

// Both request and expected are in the parent's coordinates, while the offset is measured in
// window coordinates. With a parent scaled by 2, an offset of 10 therefore takes up only 5 units
// in the parent.
struct ClampCase {
    const char* name;
    float offset;
    Point parentPosition;
    float parentScale;
    Point request;
    Point expected;
};

class VTGenGuiCursorTest : public testing_support::StageFixture {
protected:
    VTGenGuiCursorTest() : StageFixture(kWindow) {}

    // A cursor in a parent placed and scaled on the screen.
    VTGenGuiCursor* addCursor(const Point& parentPosition, float parentScale) {
        // The parent stands in for the board: its position and scale form the transform between
        // the cursor's coordinates and the window.
        engine::SceneNode* parent = engine::SceneNode::create();
        parent->setPosition(parentPosition);
        parent->setScale(parentScale);
        screen()->addChild(parent);
        VTGenGuiCursor* cursor = VTGenGuiCursor::create();
        parent->addChild(cursor);
        return cursor;
    }
};

TEST_F(VTGenGuiCursorTest, InitBoundsTheCursorWithoutOffset) {
    VTGenGuiCursor* cursor = VTGenGuiCursor::create();
    EXPECT_TRUE(cursor->getIsBounded());
    EXPECT_EQ(cursor->getBoundingOffset(), 0);
}

TEST_F(VTGenGuiCursorTest, PositionsAreClampedIntoTheWindowThroughTheParent) {
    const ClampCase cases[] = {
        {"inside", 0, {0, 0}, 1, {50, 50}, {50, 50}},
        {"top-right window corner", 0, {0, 0}, 1, {200, 100}, {200, 100}},
        {"bottom-left window corner", 0, {0, 0}, 1, {0, 0}, {0, 0}},
        {"left of the window", 0, {0, 0}, 1, {-3, 50}, {0, 50}},
        {"above and right", 0, {0, 0}, 1, {250, 130}, {200, 100}},
        {"5 from the left edge, offset 10", 10, {0, 0}, 1, {5, 50}, {10, 50}},
        {"on the offset bounds", 10, {0, 0}, 1, {190, 90}, {190, 90}},
        {"past the offset top", 10, {0, 0}, 1, {40, 95}, {40, 90}},
        // World (20 + 2x, 2y): local (-7.5, 30) is world (5, 60), clamped to (10, 60).
        {"scaled parent, offset 10", 10, {20, 0}, 2, {-7.5f, 30}, {-5, 30}},
        {"scaled parent, inside", 10, {20, 0}, 2, {30, 20}, {30, 20}},
    };
    for (const ClampCase& c : cases) {
        VTGenGuiCursor* cursor = addCursor(c.parentPosition, c.parentScale);
        // The offset is set before any position is requested, since it takes part in the clamping.
        // It narrows the 200 x 100 window on all sides: 10 leaves x from 10 to 190 and y from 10
        // to 90, bounds included.
        cursor->setBoundingOffset(c.offset);
        EXPECT_EQ(cursor->calculatePosition(c.request), c.expected) << c.name;
        // testPosition() must agree with calculatePosition(): it is true exactly when clamping
        // would leave the request unchanged.
        EXPECT_EQ(cursor->testPosition(c.request), c.request == c.expected) << c.name;
        cursor->setPosition(c.request);
        EXPECT_EQ(cursor->getPosition(), c.expected) << c.name;
        // Takes the parent, and the cursor with it, off the screen before the next case.
        cursor->getParent()->removeFromParent();
    }
}

TEST_F(VTGenGuiCursorTest, UnparentedOrUnboundedCursorsGoAnywhere) {
    // Without a parent there is no transform into the window, so the position is taken as given
    // even though the cursor is bounded from the start.
    VTGenGuiCursor* loose = VTGenGuiCursor::create();
    loose->setPosition(-50, 500);
    EXPECT_EQ(loose->getPosition(), Point(-50, 500));
    EXPECT_TRUE(loose->testCurrentPosition());

    VTGenGuiCursor* unbounded = addCursor(Point(0, 0), 1);
    unbounded->setIsBounded(false);
    unbounded->setPosition(Point(-50, 500));
    EXPECT_EQ(unbounded->getPosition(), Point(-50, 500));
    EXPECT_TRUE(unbounded->testPosition(Point(1000, 1000)));
}

// Clamping happens only when a position is requested. Whatever moves or scales the board has to
// ask for the cursor's position again, or the cursor can stay outside the window.
TEST_F(VTGenGuiCursorTest, MovingTheBoardCanLeaveTheCurrentPositionOutOfBounds) {
    VTGenGuiCursor* cursor = addCursor(Point(0, 0), 1);
    cursor->setPosition(180, 50);
    EXPECT_TRUE(cursor->testCurrentPosition());

    // The board zooms in: the cursor's point is now at world x 360.
    cursor->getParent()->setScale(2);
    EXPECT_EQ(cursor->getPosition(), Point(180, 50)) << "nothing moves the cursor by itself";
    EXPECT_FALSE(cursor->testCurrentPosition());

    // Setting a cursor to its own position is the way to clamp it again. Local (180, 50) is world
    // (360, 100), which is clamped to (200, 100), and dividing by the scale of 2 gives (100, 50).
    cursor->setPosition(cursor->getPosition());
    EXPECT_EQ(cursor->getPosition(), Point(100, 50));
    EXPECT_TRUE(cursor->testCurrentPosition());
}

}  // namespace
