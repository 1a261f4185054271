/*
 * Checks the helpers of VTGenGuiUtils that turn plain values into plain values: zoom, point and
 * hit tests, path and grid geometry, and colour arithmetic. Most tests walk a table of inputs and
 * expected results and add the failing case to the message. Point lists go in as engine arrays and
 * come back as vectors, so a comparison pins the order of the points as well as their places. The
 * zoom factor is kept for the life of the process, which is why its test runs in a child process
 * of its own.
 */
#include "generic/gui/VTGenGuiUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/SceneNode.h"
#include "engine/stage/Stage.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::Color3B;
using engine::Color4F;
using engine::ObjectArray;
using engine::Point;
using engine::PointArray;
using engine::Rect;
using engine::Size;
using testing_support::InstalledRecordingHost;

namespace {

PointArray* pointsOf(const std::vector<Point>& points) {
    PointArray* array = PointArray::create();
    for (const Point& point : points) {
        array->addPoint(point);
    }
    return array;
}

// When the cast yields null the list is empty, so a wrong result fails a comparison instead of
// crashing. An empty list therefore cannot tell null from an empty array; tests that care compare
// the pointer or count() directly.
std::vector<Point> listOf(const engine::RefObject* array) {
    const auto* points = engine::as<const PointArray>(array);
    return points ? points->getPoints() : std::vector<Point>{};
}

// Keeps the order of the outlines and of their corners. The array is dereferenced, so a group
// without squares has to give an empty array, not null.
std::vector<std::vector<Point>> outlinesOf(const ObjectArray* outlines) {
    std::vector<std::vector<Point>> result;
    for (engine::RefObject* outline : *outlines) {
        result.push_back(listOf(outline));
    }
    return result;
}

}  // namespace

namespace engine {

// Stands in the namespace of Point so that argument-dependent lookup finds it, both for the
// messages that stream a point and when gtest prints a failed comparison.
inline std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace engine

// ---- Geometry ----

TEST(VTGenGuiUtils, ZoomFactorIsTheWindowWidthOverTheDevicesReferenceWidth) {
    struct Case {
        Size window;
        bool tablet;
        float zoom;
    };
    // Phones divide by 320: 720 / 320 = 2.25. Tablets divide by 1024 when the window is wider than
    // high and by 768 otherwise, so 2048 / 1024 and 1536 / 768 both give 2. The square window pins
    // the tie to 768.
    const Case cases[] = {
        {{640, 960}, false, 2.0f},  {{720, 1280}, false, 2.25f}, {{2048, 1536}, true, 2.0f},
        {{1536, 2048}, true, 2.0f}, {{1024, 768}, true, 1.0f},   {{768, 768}, true, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VTGenGuiUtils::computeZoomFactor(c.window, c.tablet), c.zoom)
            << c.window.width << " x " << c.window.height << (c.tablet ? " tablet" : " phone");
    }
}

// Runs in a fresh process (threadsafe style re-executes the program), where no other test has
// computed the zoom factor yet.
TEST(VTGenGuiUtilsDeathTest, ZoomFactorComesFromTheFirstWindowAndIsKept) {
    // The style is a process-wide flag, so it is saved here and put back at the end for other
    // death tests.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first window gives 2048 / 1024 = 2. A fresh computation for the second would give 640 /
    // 768, about 0.83, so printing 2 twice shows that the first value was kept. The text goes to
    // stderr because that is the stream EXPECT_EXIT matches.
    const auto run = [] {
        InstalledRecordingHost host;
        host->tablet = true;
        engine::Stage& stage = engine::Stage::getInstance();
        stage.setDesignResolutionSize(Size(2048, 1536), engine::ResolutionPolicy::ExactFit);
        const float first = VTGenGuiUtils::getZoomFactor();
        stage.setDesignResolutionSize(Size(640, 960), engine::ResolutionPolicy::ExactFit);
        std::fprintf(stderr, "zoom %g then %g\n", first, VTGenGuiUtils::getZoomFactor());
        // The statement of EXPECT_EXIT must end the process itself; returning from it would count
        // as a failure.
        std::exit(0);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "zoom 2 then 2\n");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(VTGenGuiUtils, PointsAreClampedIntoRectanglesAndMovedOutToCorners) {
    const Rect rect(0, 0, 10, 20);
    struct Case {
        Point point;
        Point bound;
        bool inside;
        // A point inside goes to the corner of its quarter: (7, 3) is right of 5 and below 10, so
        // it goes to (10, 0). A point outside stays where it is.
        Point outBound;
    };
    const Case cases[] = {
        {{5, 10}, {5, 10}, true, {10, 20}},  // the centre counts as the upper half
        {{2, 3}, {2, 3}, true, {0, 0}},
        {{7, 3}, {7, 3}, true, {10, 0}},
        {{2, 19}, {2, 19}, true, {0, 20}},
        {{10, 20}, {10, 20}, true, {10, 20}},  // edges are inside
        {{-5, 25}, {0, 20}, false, {-5, 25}},
        {{10.5f, 5}, {10, 5}, false, {10.5f, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VTGenGuiUtils::boundPoint(c.point, rect), c.bound) << c.point;
        EXPECT_EQ(VTGenGuiUtils::isPointInRect(c.point, rect), c.inside) << c.point;
        EXPECT_EQ(VTGenGuiUtils::outBoundPoint(c.point, rect), c.outBound) << c.point;
    }
}

TEST(VTGenGuiUtils, HitTestShrinksTheNodeByAnInsetInScreenPoints) {
    // World = (20 + 4 x, 40 + 2 y) for a point (x, y) of the 100 × 50 child; an inset of 10
    // screen points is 2.5 of the child's points across and 5 up.
    engine::RefPtr<engine::SceneNode> parent(engine::SceneNode::create());
    engine::SceneNode* child = engine::SceneNode::create();
    parent->addChild(child);
    parent->setScale(2);
    child->setScaleX(2);
    child->setPosition(10, 20);
    child->setContentSize(Size(100, 50));
    struct Case {
        Point world;
        float inset;
        bool hit;
    };
    // The child covers 20 to 420 across and 40 to 140 up in the world, edges included. An inset of
    // 10 leaves 30 to 410 and 50 to 130, so (28, 50) misses by 2. An inset of -10 grows it to
    // start at 10 and 30, so (12, 40) hits and (8, 40) does not.
    const Case cases[] = {
        {{20, 40}, 0, true},     {{19, 40}, 0, false},   {{420, 140}, 0, true},
        {{421, 140}, 0, false},  {{30, 50}, 10, true},   {{28, 50}, 10, false},
        {{30, 48}, 10, false},   {{410, 130}, 10, true}, {{412, 130}, 10, false},
        {{410, 132}, 10, false}, {{12, 40}, -10, true},  {{8, 40}, -10, false},
        {{20, 30}, -10, true},   {{20, 28}, -10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VTGenGuiUtils::hitTestNodeWithWorldPos(child, c.world, c.inset), c.hit)
            << c.world << " inset " << c.inset;
    }
    EXPECT_FALSE(VTGenGuiUtils::hitTestNodeWithWorldPos(nullptr, Point(0, 0), 0));
}

TEST(VTGenGuiUtils, DottedLinePointsAreTheMiddlesOfEqualParts) {
    // Five parts of a line of 10 are 2 long each, so the first middle is at 1 and the rest follow
    // in steps of 2. Neither end of the line is itself a point.
    EXPECT_EQ(listOf(VTGenGuiUtils::getDottedLinePoints(Point(0, 0), Point(10, 0), 5)),
              (std::vector<Point>{{1, 0}, {3, 0}, {5, 0}, {7, 0}, {9, 0}}));
    EXPECT_EQ(VTGenGuiUtils::getDottedLinePoints(Point(0, 0), Point(10, 0), 0)->count(), 0u);
}

// ---- Paths ----

TEST(VTGenGuiUtils, StripOfAPathHasAPairPerPointBeyondTheEnds) {
    // Half the width, 1, goes to each side and also beyond both ends, hence x from -1 to 11. Each
    // pair has the left side of the walking direction first, the order a triangle strip needs.
    EXPECT_EQ(listOf(VTGenGuiUtils::getPolygonStripFromPath(pointsOf({{0, 0}, {10, 0}}), 2)),
              (std::vector<Point>{{-1, 1}, {-1, -1}, {11, 1}, {11, -1}}));
    EXPECT_EQ(listOf(VTGenGuiUtils::getPolygonStripFromPath(pointsOf({{5, 5}}), 4)),
              (std::vector<Point>{{7, 7}, {3, 7}, {7, 3}, {3, 3}}))
        << "the square around a lone point";
    // A turn gets one pair, where the side lines of both legs meet: (9, 1) inside the bend and
    // (11, -1) outside it.
    EXPECT_EQ(
        listOf(VTGenGuiUtils::getPolygonStripFromPath(pointsOf({{0, 0}, {10, 0}, {10, 10}}), 2)),
        (std::vector<Point>{{-1, 1}, {-1, -1}, {9, 1}, {11, -1}, {9, 11}, {11, 11}}));
    // No points and no array both give an empty array, so count() can be read without a null
    // check.
    EXPECT_EQ(VTGenGuiUtils::getPolygonStripFromPath(PointArray::create(), 2)->count(), 0u);
    EXPECT_EQ(VTGenGuiUtils::getPolygonStripFromPath(nullptr, 2)->count(), 0u);
}

// These are the corners of the strip in another order: the first of each pair going forwards, then
// the second of each pair going backwards, which makes a closed boundary.
TEST(VTGenGuiUtils, OutlineOfAPathIsTheLeftSideThereAndTheRightSideBack) {
    EXPECT_EQ(listOf(VTGenGuiUtils::getPolygonOutlineFromPath(pointsOf({{0, 0}, {10, 0}}), 2)),
              (std::vector<Point>{{-1, 1}, {11, 1}, {11, -1}, {-1, -1}}));
    EXPECT_EQ(
        listOf(VTGenGuiUtils::getPolygonOutlineFromPath(pointsOf({{0, 0}, {10, 0}, {10, 10}}), 2)),
        (std::vector<Point>{{-1, 1}, {9, 1}, {9, 11}, {11, 11}, {11, -1}, {-1, -1}}));
}

// ---- Outlines of grid squares ----

TEST(VTGenGuiUtils, OutlinesOfGroupsOfSquaresListTheirCornersFromTheTopLeft) {
    struct Case {
        const char* what;
        // Lower-left corners of squares with side 10, y pointing up.
        std::vector<Point> squares;
        std::vector<std::vector<Point>> outlines;
    };
    // Edges shared by two squares vanish, and so do corners on a straight line: two squares side
    // by side give four corners, not six. Holes run clockwise just as outer boundaries do, so the
    // direction does not tell them apart. Where there are several outlines, the one reaching
    // highest comes first.
    const Case cases[] = {
        {"one square", {{0, 0}}, {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}}},
        {"two side by side", {{0, 0}, {10, 0}}, {{{0, 10}, {20, 10}, {20, 0}, {0, 0}}}},
        {"an L of three",
         {{0, 0}, {10, 0}, {0, 10}},
         {{{0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}, {0, 0}}}},
        {"a ring: the outer boundary, then the hole",
         {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {20, 10}, {0, 20}, {10, 20}, {20, 20}},
         {{{0, 30}, {30, 30}, {30, 0}, {0, 0}}, {{10, 20}, {20, 20}, {20, 10}, {10, 10}}}},
        {"two pieces touching at a corner",
         {{0, 0}, {10, 10}},
         {{{10, 20}, {20, 20}, {20, 10}, {10, 10}}, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}}},
        {"a square given twice cancels", {{0, 0}, {0, 0}}, {}},
        {"overlapping squares off the grid: each its own boundary",
         {{0, 0}, {5, 5}},
         {{{5, 15}, {15, 15}, {15, 5}, {5, 5}}, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outlinesOf(VTGenGuiUtils::getPolygonsOutlineFromGroup(pointsOf(c.squares), 10)),
                  c.outlines)
            << c.what;
    }
}

TEST(VTGenGuiUtils, OutlineOfABlockIsItsFirstOutlineOrNull) {
    EXPECT_EQ(listOf(VTGenGuiUtils::getPolygonOutlineFromBlock(pointsOf({{0, 0}, {0, 10}}), 10)),
              (std::vector<Point>{{0, 20}, {10, 20}, {10, 0}, {0, 0}}));
    // Unlike the group function, which gives an empty array, this one gives null when there is no
    // outline.
    EXPECT_EQ(VTGenGuiUtils::getPolygonOutlineFromBlock(PointArray::create(), 10), nullptr);
    EXPECT_EQ(VTGenGuiUtils::getPolygonOutlineFromBlock(nullptr, 10), nullptr);
}

// ---- Colours ----

TEST(VTGenGuiUtils, ContrastMatchNeedsBothBrightnessAndColourDifference) {
    struct Case {
        int color;
        int other;
        // 1 when both differences reach their thresholds, 0 when just one does, -1 when neither
        // does.
        int match;
    };
    // Brightness weighs red, green and blue by 299, 587 and 114 thousandths and drops the
    // fraction: yellow has 225, which is 30 below white. The colour difference is the sum over the
    // channels, 3 x 127 = 381 for the grey.
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 1},   // both differences reached
        {0xFFFFFF, 0xFFFF00, -1},  // yellow on white: 30 and 255
        {0xFFFFFF, 0x808080, 0},   // brightness 127 apart, colours only 381
        {0xFF0000, 0x0000FF, 0},   // colours 510 apart, brightness only 47
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VTGenGuiUtils::getContrastMatchForColor(c.color, c.other, 125, 500), c.match)
            << std::hex << c.color << " / " << c.other;
    }
    EXPECT_EQ(VTGenGuiUtils::getContrastMatchForColor(0xFF0000, 0x0000FF, 47, 510), 1)
        << "thresholds are reached when equal";
}

TEST(VTGenGuiUtils, BetterContrastPrefersTheFirstCandidateUnlessTheSecondIsBetter) {
    struct Case {
        int color;
        int first;
        int second;
        int result;
    };
    const Case cases[] = {
        {0xFFFFFF, 0xFFFF00, 0x000000, 0x000000},  // -1 against 1
        {0xFFFFFF, 0x000000, 0xFFFF00, 0x000000},  // the first reaches both
        {0xFFFFFF, 0xFFFF00, 0x808080, 0x808080},  // -1 against 0
        {0xFFFFFF, 0x808080, 0xFFFF00, 0x808080},  // 0 against -1
        {0xFFFFFF, 0xFFFF00, 0xFFFFF0, 0xFFFF00},  // a tie stays with the first
    };
    // The second candidate wins only with a strictly higher match, so the order of the arguments
    // matters on a tie.
    for (const Case& c : cases) {
        EXPECT_EQ(VTGenGuiUtils::getBetterContrastForColor(c.color, c.first, c.second), c.result)
            << std::hex << c.first << " or " << c.second;
    }
}

TEST(VTGenGuiUtils, ColourWithOpacityFadesTowardsWhite) {
    const Color3B family(0, 100, 255);
    EXPECT_EQ(VTGenGuiUtils::getColorWithOpacity(family, 255), family);
    EXPECT_EQ(VTGenGuiUtils::getColorWithOpacity(family, 0), Color3B::white());
    // 51 / 255 is a fifth of the colour over four fifths of white: 204 + 0 for red, 204 + 20 for
    // green, 204 + 51 for blue.
    EXPECT_EQ(VTGenGuiUtils::getColorWithOpacity(family, 51), Color3B(204, 224, 255));
    EXPECT_EQ(VTGenGuiUtils::getColorWithOpacity(family, 400), family) << "clamped to 255";
    EXPECT_EQ(VTGenGuiUtils::getColorWithOpacity(family, -3), Color3B::white());

    // The float version mixes in the same way, 0.2 x 0.5 + 0.5 = 0.6 for red. The alpha of 0.3
    // that comes in plays no part; the result is opaque.
    const Color4F faded = VTGenGuiUtils::getColorWithOpacity(Color4F(0.2f, 0.4f, 0.6f, 0.3f), 0.5f);
    EXPECT_FLOAT_EQ(faded.r, 0.6f);
    EXPECT_FLOAT_EQ(faded.g, 0.7f);
    EXPECT_FLOAT_EQ(faded.b, 0.8f);
    EXPECT_FLOAT_EQ(faded.a, 1);
    EXPECT_EQ(VTGenGuiUtils::getColorWithOpacity(Color4F(0.2f, 0.4f, 0.6f, 0.3f), 2),
              Color4F(0.2f, 0.4f, 0.6f, 1));
}

TEST(VTGenGuiUtils, GradientMovesEachChannelTowardsBlackOrWhiteInPlace) {
    struct Case {
        int color;
        float fraction;
        bool darker;
        int result;
    };
    // Fractions are dropped: 0x80 lightened by half is 128 + 63.5, giving 191 or 0xBF, and 0xFF
    // darkened by half is 127 or 0x7F. A fraction of 2 stops at black instead of running into the
    // neighbouring channel.
    const Case cases[] = {
        {0x808080, 0.5f, true, 0x404040}, {0x808080, 0.5f, false, 0xBFBFBF},
        {0xFF0000, 0.5f, true, 0x7F0000}, {0x00FF00, 1, false, 0xFFFFFF},
        {0x123456, 0, true, 0x123456},    {0x808080, 2, true, 0x000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VTGenGuiUtils::getGradientForColor(c.color, c.fraction, c.darker), c.result)
            << std::hex << c.color << " by " << c.fraction << (c.darker ? " darker" : " lighter");
    }
}
