/*
 * Checks that joining straight segments yields fewer, longer strokes without changing the picture.
 * A table of cases compares the joined point lists exactly, and a drawing test then renders both
 * lists with a wide line and compares the frames byte for byte. Points are taken in pairs, the
 * start and end of one segment, both in the input and in the result.
 */
#include "generic/gui/SegmentJoining.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/GlState.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Point;

namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The order of strokes is compared too, and it need not be the input's: "OtherLines"
// yields the line at y = 6 before the one at y = 5.
struct JoinCase {
    std::string name;
    std::vector<Point> segments;
    std::vector<Point> strokes;
};

class SegmentJoiningTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(SegmentJoiningTest, JoinsStraightNeighbours) {
    EXPECT_EQ(joinStraightSegments(GetParam().segments), GetParam().strokes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentJoiningTest,
    ::testing::Values(
        JoinCase{"Touching", {{0, 5}, {4, 5}, {4, 5}, {8, 5}}, {{0, 5}, {8, 5}}},
        // Cell edges at truncated positions overlap by a fraction.
        JoinCase{"Overlapping", {{0, 5}, {4.5f, 5}, {4, 5}, {8.5f, 5}}, {{0, 5}, {8.5f, 5}}},
        JoinCase{"Apart", {{0, 5}, {3, 5}, {4, 5}, {8, 5}}, {{0, 5}, {3, 5}, {4, 5}, {8, 5}}},
        JoinCase{"OtherLines", {{0, 5}, {4, 5}, {4, 6}, {8, 6}}, {{4, 6}, {8, 6}, {0, 5}, {4, 5}}},
        // Downwards, as a board's vertical borders run; given in any order.
        JoinCase{"DownwardsKeepTheirWay", {{2, 6}, {2, 3}, {2, 9}, {2, 6}}, {{2, 9}, {2, 3}}},
        JoinCase{"OppositeWaysStayApart",
                 {{0, 5}, {4, 5}, {8, 5}, {4, 5}},
                 {{0, 5}, {4, 5}, {8, 5}, {4, 5}}},
        JoinCase{"SlantedKept", {{0, 0}, {3, 4}, {5, 1}, {5, 2}}, {{5, 1}, {5, 2}, {0, 0}, {3, 4}}},
        JoinCase{"OddPointLeftOut", {{0, 5}, {4, 5}, {9, 9}}, {{0, 5}, {4, 5}}}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

// Wide strokes cover exactly the pixels of the segments they join.
TEST(SegmentJoiningDrawingTest, WideStrokesDrawTheSegmentsPixels) {
    ASSERT_NE(testing_support::HeadlessContext::surface(), nullptr);
    const std::vector<Point> segments = {
        {2, 10},     {6.5f, 10}, {6, 10},     {10.5f, 10}, {10, 10},    {14.5f, 10}, {20, 31},
        {20, 26.5f}, {20, 27},   {20, 22.5f}, {20, 23},    {20, 18.5f}, {25, 5},     {29, 5},
    };
    // Opaque, so that pixels covered twice by overlapping segments get the same colour as pixels
    // covered once by a stroke.
    const engine::Color4F grey(0.5f, 0.5f, 0.5f, 1);
    auto draw = [&](const std::vector<Point>& points) {
        testing_support::HeadlessContext::beginFrame(engine::Size(40, 40));
        engine::GlState::shared().lineWidth(5);
        drawLines(points.data(), static_cast<unsigned>(points.size()), grey);
        return testing_support::HeadlessContext::readFrame();
    };
    const std::vector<Point> strokes = joinStraightSegments(segments);
    // Seven segments become three strokes: the row at y = 10 from x = 2 to 14.5, the column at x =
    // 20 from y = 31 down to 18.5, and the single segment at y = 5.
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(draw(strokes)->getData(), draw(segments)->getData());
}

}  // namespace
