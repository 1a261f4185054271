/*
 * Checks the drawing helpers in two ways: the pure geometry by comparing points and rectangles,
 * and the drawing calls by looking at pixels of a small headless frame. A drawing test starts with
 * a cleared draw counter, draws in red, and then tests pixels inside and outside the expected
 * shape, mostly along with the number of draw calls. The frame is read back once, at the first
 * pixel looked at, so all drawing has to come before that.
 */
#include "generic/gui/VTGenGuiDrawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawPrimitives.h"
#include "engine/render/RenderState.h"
#include "engine/render/ShaderCache.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Color4F;
using engine::Point;
using engine::Rect;
using testing_support::HeadlessContext;
using testing_support::pixelAt;

namespace {

constexpr Color4F kRed(1, 0, 0, 1);
constexpr engine::Pixel kRedPixel{255, 0, 0, 255};

// A 40 × 40 frame in pixel coordinates; the frame is read back on first look.
class VTGenGuiDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(HeadlessContext::surface(), nullptr);
        HeadlessContext::beginFrame(engine::Size(40, 40));
        // The counter is shared by all rendering, so it starts from zero after the frame is set
        // up; the tests expect exact counts.
        engine::RenderState::shared().resetDrawCallCount();
    }
    // The content scale is shared state that two of the tests set to 2. Without this reset it
    // would double the coordinates of later ones.
    void TearDown() override { engine::RenderState::shared().setContentScaleFactor(1); }

    bool isRed(int x, int y) {
        // Reads the frame back once and keeps the image for the rest of the test. Anything drawn
        // after the first call would not be seen.
        if (!frame_) {
            frame_ = HeadlessContext::readFrame();
        }
        return pixelAt(*frame_, x, y) == kRedPixel;
    }
    static unsigned drawCalls() { return engine::RenderState::shared().getDrawCallCount(); }

private:
    engine::RefPtr<engine::Image> frame_;
};

void expectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    // Stops here on different lengths, because the loop indexes both lists by the expected size.
    // Coordinates are compared one by one, with a tolerance for float rounding and the point's
    // index in the message.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << "point " << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << "point " << i;
    }
}

}  // namespace

TEST(VTGenGuiDrawingGeometry, OctagonCornersAreRoundedInwardToWholeUnits) {
    const auto octagon = getOctagonVertices(Point(10.5f, 10.5f), 4);
    expectPoints(
        {octagon.begin(), octagon.end()},
        {{9, 10.5f}, {9, 9}, {10.5f, 9}, {12, 9}, {12, 10.5f}, {12, 12}, {10.5f, 12}, {9, 12}});
    const auto wide = getOctagonVertices(Point(20, 20), 20);
    expectPoints({wide.begin(), wide.end()},
                 {{10, 20}, {13, 13}, {20, 10}, {27, 13}, {30, 20}, {27, 27}, {20, 30}, {13, 27}});
}

TEST(VTGenGuiDrawingGeometry, DottedLineCentresAreTheMiddlesOfEqualParts) {
    // A length of 10 in five parts gives parts of 2, whose middles are 1, 3, 5, 7 and 9. No centre
    // falls on an end point, and the centres run from the first point to the second. A count of
    // zero yields an empty list and no division by zero.
    expectPoints(getDottedLineCentres(Point(0, 0), Point(10, 0), 5),
                 {{1, 0}, {3, 0}, {5, 0}, {7, 0}, {9, 0}});
    expectPoints(getDottedLineCentres(Point(0, 8), Point(0, 0), 2), {{0, 6}, {0, 2}});
    EXPECT_TRUE(getDottedLineCentres(Point(0, 0), Point(10, 0), 0).empty());
}

TEST(VTGenGuiDrawingGeometry, RectangleHelpers) {
    struct Case {
        const char* what;
        Rect actual;
        Rect expected;
    };
    // Inset takes its amount off both sides, so 10 wide less 2 leaves 6. Rectangles that only
    // touch give an intersection without width but with a position, while separate ones give the
    // zero rectangle, so the two outcomes can be told apart.
    const Case cases[] = {
        {"standardise keeps a negative size", rectStandardize(Rect(10, 10, -4, -6)),
         Rect(10, 10, -4, -6)},
        {"standardise of a plain rectangle", rectStandardize(Rect(1, 2, 3, 4)), Rect(1, 2, 3, 4)},
        {"inset shrinks", rectInset(Rect(0, 0, 10, 10), 2, 3), Rect(2, 3, 6, 4)},
        {"negative inset grows", rectInset(Rect(0, 0, 10, 10), -1, -1), Rect(-1, -1, 12, 12)},
        {"inset of a negative size is not standardised", rectInset(Rect(10, 10, -4, -4), 1, 1),
         Rect(11, 11, -6, -6)},
        {"touching rectangles meet in an edge",
         rectIntersection(Rect(0, 0, 10, 10), Rect(10, 0, 5, 5)), Rect(10, 0, 0, 5)},
        {"apart", rectIntersection(Rect(0, 0, 10, 10), Rect(11, 0, 5, 5)), Rect::zero()},
        {"above", rectIntersection(Rect(0, 0, 10, 10), Rect(0, 12, 5, 5)), Rect::zero()},
        {"overlap", rectIntersection(Rect(0, 0, 10, 10), Rect(4, -2, 10, 5)), Rect(4, 0, 6, 3)},
        {"inside", rectIntersection(Rect(0, 0, 10, 10), Rect(2, 3, 4, 5)), Rect(2, 3, 4, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST_F(VTGenGuiDrawingTest, OctoPointsFillAnOctagonPerPoint) {
    const Point points[] = {{20, 20}};
    drawOctoPoints(points, 1, 20, kRed);

    EXPECT_TRUE(isRed(20, 20));
    EXPECT_TRUE(isRed(11, 20)) << "left corner";
    EXPECT_TRUE(isRed(20, 28)) << "top corner";
    EXPECT_FALSE(isRed(11, 11)) << "the square's corner is cut off";
    EXPECT_FALSE(isRed(28, 28));
    EXPECT_FALSE(isRed(31, 20));
    EXPECT_EQ(drawCalls(), 1u);
}

TEST_F(VTGenGuiDrawingTest, DiamondPointsAreOneDrawEach) {
    const Point points[] = {{10, 10}, {30, 30}};
    drawDiamondPoints(points, 2, 16, kRed);

    EXPECT_TRUE(isRed(10, 10));
    // Half of the size 16 is 8, so a pixel belongs to the diamond while its horizontal and
    // vertical distances add up to less than 8. Here they are 6 + 0; at (4, 4) they are 6 + 6.
    EXPECT_TRUE(isRed(4, 10));
    EXPECT_FALSE(isRed(4, 4)) << "outside the diamond's edge";
    EXPECT_TRUE(isRed(30, 36));
    EXPECT_FALSE(isRed(20, 20));
    EXPECT_EQ(drawCalls(), 2u);
}

TEST_F(VTGenGuiDrawingTest, DottedLinePutsDotsInTheMiddleOfEachPart) {
    // 40 units in four parts puts the dots at 5, 15, 25 and 35, each reaching 2 to either side.
    // The line's ends and the borders between parts stay empty.
    drawDottedLine(Point(0, 20), Point(40, 20), 4, 4, kRed);

    for (int x : {5, 15, 25, 35}) {
        EXPECT_TRUE(isRed(x, 20)) << x;
    }
    for (int x : {0, 10, 20, 30, 39}) {
        EXPECT_FALSE(isRed(x, 20)) << x;
    }
    EXPECT_EQ(drawCalls(), 4u);
}

TEST_F(VTGenGuiDrawingTest, CirclesScaleTheirPointsByTheContentScale) {
    // Centre and radius are both scaled: (10, 10) with radius 5 becomes (20, 20) with radius 10.
    // The pixel (27, 27) lies about 9.9 from that centre, so it is on the circle but between two
    // dots.
    engine::RenderState::shared().setContentScaleFactor(2);
    // Dots at 0, 90, 180 and 270 degrees of a circle of radius 5 around (10, 10), doubled.
    drawDottedCircle(Point(10, 10), 5, 0, 4, 3, kRed);

    for (const Point& dot : {Point(30, 20), Point(20, 30), Point(10, 20), Point(20, 10)}) {
        EXPECT_TRUE(isRed(static_cast<int>(dot.x), static_cast<int>(dot.y)))
            << dot.x << ", " << dot.y;
    }
    EXPECT_FALSE(isRed(20, 20));
    EXPECT_FALSE(isRed(27, 27)) << "between two dots";
    EXPECT_EQ(drawCalls(), 4u);
}

TEST_F(VTGenGuiDrawingTest, SolidCircleIsOneFan) {
    engine::RenderState::shared().setContentScaleFactor(2);
    // The radius of 7 becomes 14 pixels. The 32 segments share one draw call, so the count does
    // not grow with the smoothness of the circle.
    drawSolidCircle(Point(10, 10), 7, 32, kRed);

    EXPECT_TRUE(isRed(20, 20));
    EXPECT_TRUE(isRed(32, 20));
    EXPECT_TRUE(isRed(28, 28)) << "inside, 12 from the centre";
    EXPECT_FALSE(isRed(31, 31)) << "outside, 15.6 from the centre";
    EXPECT_FALSE(isRed(35, 20));
    EXPECT_EQ(drawCalls(), 1u);
}

TEST_F(VTGenGuiDrawingTest, StripPolyIsDrawnAsATriangleStrip) {
    // As a fan these points would leave the band's lower right end open.
    const Point band[] = {{0, 0}, {40, 0}, {0, 10}, {40, 10}};
    drawStripPoly(band, 4, kRed);

    EXPECT_TRUE(isRed(2, 2));
    // The pixel that tells the two apart: the strip's second triangle, made of points 1, 2 and 3,
    // covers it, while neither triangle of a fan around the first point does.
    EXPECT_TRUE(isRed(38, 2));
    EXPECT_FALSE(isRed(20, 15));
    EXPECT_EQ(drawCalls(), 1u);
}

TEST_F(VTGenGuiDrawingTest, LinesTakeTheirColourWithoutChangingTheDrawColour) {
    const Color4F before(0, 1, 0, 1);
    engine::setDrawColor(before);
    // Half coordinates run through the middle of a pixel row or column, so a thin line at y = 10.5
    // fills row 10 without depending on rounding at the edge.
    const Point points[] = {{0, 10.5f}, {40, 10.5f}, {20.5f, 0}, {20.5f, 40}, {0, 30.5f}};
    drawLines(points, 5, kRed);

    EXPECT_TRUE(isRed(3, 10));
    EXPECT_TRUE(isRed(20, 35));
    EXPECT_FALSE(isRed(3, 30)) << "the odd last point";
    EXPECT_EQ(drawCalls(), 1u);
    // The colour is passed to drawLines for that call alone. Code that set the shared draw colour
    // earlier must find it unchanged.
    EXPECT_EQ(engine::getDrawColor(), before);
}

TEST_F(VTGenGuiDrawingTest, LinesFollowTheProgramAfterTheShadersAreReloaded) {
    // The reload comes before the drawing, so the line would fail to appear if drawLines held on
    // to a program or uniform location that is no longer valid.
    engine::ShaderCache::shared().reloadDefaultShaders();
    const Point points[] = {{0, 20.5f}, {40, 20.5f}};
    drawLines(points, 2, kRed);

    EXPECT_TRUE(isRed(10, 20));
}
