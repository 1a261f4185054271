// The region borders: a segment on each inner edge between two regions, and the strokes they are
// drawn with, which must cover exactly the segments' pixels.
#include "product/gui/VTRgnRegionBorders.h"

#include <gtest/gtest.h>

#include "engine/base/Color4F.h"
#include "engine/render/GlState.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "tests/product/gui/board/BoardPuzzles.h"
#include "tests/support/model/ModelFixture.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Point;

namespace {

constexpr float kCell = 32;

class VTRgnRegionBordersTest : public ::testing::Test {
protected:
    const VTRgnModelBoard& load(const testing_support::PuzzleSpec& spec) {
        fixture.putPuzzle(spec);
        return *fixture.load(spec);
    }

    testing_support::ModelFixture fixture;
};

}  // namespace

// A A B
// C D B
TEST_F(VTRgnRegionBordersTest, SegmentsByCellAndStrokesByLine) {
    const VTRgnModelBoard& model =
        load(board_tests::regionPuzzle({"AAB", "CDB"}, {{'A', 1}, {'B', 0}, {'C', 0}, {'D', 1}}));
    const Point o(10.5f, 100);
    const VTRgnRegionBorders borders(model, o, kCell);
    // (0, 0) above (1, 0); (0, 1) right of (0, 2) and above (1, 1); (1, 0) right of (1, 1).
    const float x0 = 10;
    const std::vector<Point> segments = {
        {x0, 68},      {x0 + 32, 68}, {x0 + 64, 100}, {x0 + 64, 68}, {x0 + 32, 68},
        {x0 + 64, 68}, {x0 + 32, 68}, {x0 + 32, 36},  {x0 + 64, 68}, {x0 + 64, 36}};
    EXPECT_EQ(borders.getSegments(), segments);
    // Row 0's lower edge in one stroke; then the line right of column 1, from the top down, and
    // that right of column 0.
    const std::vector<Point> strokes = {{x0, 68},      {x0 + 64, 68}, {x0 + 64, 100},
                                        {x0 + 64, 36}, {x0 + 32, 68}, {x0 + 32, 36}};
    EXPECT_EQ(borders.getStrokes(), strokes);
}

TEST_F(VTRgnRegionBordersTest, OneRegionHasNoBorders) {
    const VTRgnRegionBorders borders(load(board_tests::regionPuzzle({"AA", "AA"}, {{'A', 1}})),
                                     Point(0, 64), kCell);
    EXPECT_TRUE(borders.getSegments().empty());
    EXPECT_TRUE(borders.getStrokes().empty());
}

// Wide lines: each stroke reaches the rasteriser as one quad, and must colour exactly the pixels
// its segments would.
TEST_F(VTRgnRegionBordersTest, StrokesDrawTheSegmentsPixels) {
    ASSERT_NE(testing_support::HeadlessContext::surface(), nullptr);
    const VTRgnModelBoard& model = load(board_tests::regionPuzzle(
        {"AABBC", "DABCC", "DDECF", "GDEEF"},
        {{'A', 1}, {'B', 0}, {'C', 1}, {'D', 0}, {'E', 1}, {'F', 0}, {'G', 1}}));
    const VTRgnRegionBorders borders(model, Point(3.5f, 140), kCell);
    const engine::Color4F grey(0.5f, 0.5f, 0.5f, 1);
    auto draw = [&](const std::vector<Point>& points) {
        testing_support::HeadlessContext::beginFrame(engine::Size(180, 150));
        engine::GlState::shared().lineWidth(3);
        drawLines(points.data(), static_cast<unsigned>(points.size()), grey);
        return testing_support::HeadlessContext::readFrame();
    };
    ASSERT_LT(borders.getStrokes().size(), borders.getSegments().size());
    EXPECT_EQ(draw(borders.getStrokes())->getData(), draw(borders.getSegments())->getData());
}
