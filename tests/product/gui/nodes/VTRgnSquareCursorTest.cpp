// The square cursor: nothing without the aim; with it, a square half the frame's width across in
// the cursor's colour, whose line width follows the total scale within its limits. Measured on
// frames read back.
#include "product/gui/VTRgnSquareCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "generic/gui/VTGenGuiUtils.h"
#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::Rect;

constexpr Color3B kCursorColor(175, 86, 137);

// The coloured run of pixels along one row between two x values (ends excluded).
struct PixelRun {
    int first = -1;
    int last = -1;
    int length() const { return first < 0 ? 0 : last - first + 1; }
    float centre() const { return (first + last + 1) / 2.0f; }
};

class VTRgnSquareCursorTest : public testing_support::NodeStageFixture {
protected:
    // A cursor with the frame at (x, y) inside a parent of the given scale at the origin.
    VTRgnSquareCursor* addCursor(const Rect& frame, const Point& position, float parentScale) {
        engine::SceneNode* parent = engine::SceneNode::create();
        parent->setScale(parentScale);
        screen()->addChild(parent);
        VTRgnSquareCursor* cursor = VTRgnSquareCursor::create(frame);
        cursor->setPosition(position);
        parent->addChild(cursor);
        return cursor;
    }
    PixelRun runInRow(const engine::Image& frame, int y, int from, int to) const {
        PixelRun run;
        for (int x = from; x < to; ++x) {
            if (rgbNear(pixel(frame, x, y), kCursorColor)) {
                run.first = run.first < 0 ? x : run.first;
                run.last = x;
            }
        }
        return run;
    }
};

TEST_F(VTRgnSquareCursorTest, InitIsABoundedCursorWithoutAim) {
    VTRgnSquareCursor* cursor = VTRgnSquareCursor::create(Rect(-16, -16, 32, 32));
    EXPECT_TRUE(cursor->getIsBounded());
    EXPECT_EQ(cursor->getBoundingOffset(), 0);
    EXPECT_FALSE(cursor->getShowAim());
}

TEST_F(VTRgnSquareCursorTest, WithoutTheAimNothingIsDrawn) {
    addCursor(Rect(-20, -20, 40, 40), Point(100, 50), 1);
    EXPECT_EQ(countNotBlack(*drawFrame()), 0);
}

struct SquareCase {
    const char* name;
    Rect frame;
    // The square's left and right edges in window x, and its bottom and top.
    float left;
    float right;
    float bottom;
    float top;
};

TEST_F(VTRgnSquareCursorTest, SquareIsInsetByAQuarterOfTheFrameWidthRoundedAwayFromZero) {
    const SquareCase cases[] = {
        {"40 wide: inset 10", Rect(0, 0, 40, 40), 110, 130, 30, 50},
        {"42 wide: inset 11", Rect(0, 0, 42, 42), 111, 131, 31, 51},
        {"centred, 40 wide", Rect(-20, -20, 40, 40), 90, 110, 10, 30},
        {"42 by 30: the width's inset on both axes", Rect(0, 0, 42, 30), 111, 131, 31, 39},
    };
    for (const SquareCase& c : cases) {
        VTRgnSquareCursor* cursor = addCursor(c.frame, Point(100, 20), 1);
        cursor->setShowAim(true);
        engine::RefPtr<engine::Image> frame = drawFrame();
        const int midY = static_cast<int>((c.bottom + c.top) / 2);
        const int midX = static_cast<int>((c.left + c.right) / 2);
        EXPECT_NEAR(runInRow(*frame, midY, 80, midX).centre(), c.left, 0.6f) << c.name;
        EXPECT_NEAR(runInRow(*frame, midY, midX, 160).centre(), c.right, 0.6f) << c.name;
        EXPECT_EQ(runInRow(*frame, midY, midX - 3, midX + 3).length(), 0) << c.name << ": hollow";
        // The horizontal edges, read down one column.
        int bottom = -1;
        int top = -1;
        for (int y = 0; y < 96; ++y) {
            if (rgbNear(pixel(*frame, midX, y), kCursorColor)) {
                bottom = bottom < 0 ? y : bottom;
                top = y;
            }
        }
        EXPECT_NEAR(bottom, c.bottom - 1, 1.1f) << c.name;
        EXPECT_NEAR(top, c.top, 1.1f) << c.name;
        cursor->getParent()->removeFromParent();
    }
}

TEST_F(VTRgnSquareCursorTest, LineWidthFollowsTheTotalScaleBetweenItsLimits) {
    const float zoom = VTGenGuiUtils::getZoomFactor();
    struct WidthCase {
        float scale;
        float width;
    };
    // 3 × scale but at least 3, halved, times the zoom factor, at most 7.
    const WidthCase cases[] = {{0.2f, 1.5f * zoom},
                               {1, 1.5f * zoom},
                               {2, std::min(7.0f, 3 * zoom)},
                               {6, std::min(7.0f, 9 * zoom)}};
    for (const WidthCase& c : cases) {
        // A 40-wide frame scaled: its square spans 20 × scale, centred on the window point
        // (160, 48).
        VTRgnSquareCursor* cursor =
            addCursor(Rect(-20, -20, 40, 40), Point(160 / c.scale, 48 / c.scale), c.scale);
        cursor->setShowAim(true);
        engine::RefPtr<engine::Image> frame = drawFrame();
        const PixelRun left = runInRow(*frame, 48, 0, 160);
        EXPECT_NEAR(left.centre(), 160 - 10 * c.scale, 1) << "scale " << c.scale;
        EXPECT_NEAR(left.length(), c.width, 1) << "scale " << c.scale;
        cursor->getParent()->removeFromParent();
    }
}

}  // namespace
