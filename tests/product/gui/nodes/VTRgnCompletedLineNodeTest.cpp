// The completed-line triangle: its shape for a row and for a column, fixed at init, in the node's
// colour, checked on frames read back.
#include "product/gui/VTRgnCompletedLineNode.h"

#include <gtest/gtest.h>

#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::Rect;

constexpr Color3B kMarker(0, 200, 0);
constexpr Color3B kRecoloured(0, 0, 255);
constexpr Color3B kBlackRgb(0, 0, 0);

// A pixel to read, and whether it must show the triangle's colour or the black background.
struct Probe {
    int x;
    int y;
    bool inside;
};

class VTRgnCompletedLineNodeTest : public testing_support::NodeStageFixture {
protected:
    // Draws one frame and checks every probe on it. A failed probe does not stop the rest, and
    // each channel may be off by one step.
    void expectTriangle(const char* name, const Probe* probes, size_t count, const Color3B& color) {
        engine::RefPtr<engine::Image> frame = drawFrame();
        for (size_t i = 0; i < count; ++i) {
            const Probe& probe = probes[i];
            const engine::Pixel p = pixel(*frame, probe.x, probe.y);
            EXPECT_TRUE(rgbNear(p, probe.inside ? color : kBlackRgb))
                << name << " at (" << probe.x << ", " << probe.y << "): " << p;
        }
    }
};

TEST_F(VTRgnCompletedLineNodeTest, RowMarkerPointsRightInsideItsFrame) {
    // Frame (10, 10, 30, 20): the triangle (12, 26), (12, 14), (38, 20).
    VTRgnCompletedLineNode* marker =
        VTRgnCompletedLineNode::create(Rect(10, 10, 30, 20), kMarker, true);
    screen()->addChild(marker);
    // Probe (35, 19) sits close under the tip: at x 35.5 the triangle reaches 6 * 2.5 / 26, about
    // 0.58, either side of y 20, and the pixel's centre is 0.5 below. (30, 25) and (30, 15) lie
    // inside the frame but beyond the sloping edges, so a filled rectangle would fail.
    const Probe probes[] = {{13, 20, true},  {13, 24, true},  {13, 15, true},  {35, 19, true},
                            {11, 20, false}, {13, 27, false}, {13, 12, false}, {39, 20, false},
                            {30, 25, false}, {30, 15, false}};
    expectTriangle("row", probes, std::size(probes), kMarker);
}

TEST_F(VTRgnCompletedLineNodeTest, ColumnMarkerPointsDownAndKeepsItsShapeButNotItsColour) {
    // Frame (10, 10, 20, 30): the triangle (14, 38), (26, 38), (20, 12).
    VTRgnCompletedLineNode* marker =
        VTRgnCompletedLineNode::create(Rect(10, 10, 20, 30), kMarker, false);
    screen()->addChild(marker);
    // The same shape turned to point down: (20, 14) is just above the tip, while (15, 20) and (25,
    // 20) lie in the frame beside the narrowing sides.
    const Probe probes[] = {{15, 37, true},  {24, 37, true},  {20, 14, true},
                            {20, 25, true},  {20, 39, false}, {12, 37, false},
                            {20, 11, false}, {15, 20, false}, {25, 20, false}};
    expectTriangle("column", probes, std::size(probes), kMarker);

    // The getter returns the new frame, yet the unchanged probes must still find the triangle at
    // its old place: only the colour follows a later change.
    marker->setFrame(Rect(50, 50, 20, 30));
    marker->setColor(kRecoloured);
    EXPECT_EQ(marker->getFrame(), Rect(50, 50, 20, 30));
    EXPECT_EQ(marker->getColor(), kRecoloured);
    expectTriangle("column after the changes", probes, std::size(probes), kRecoloured);
}

}  // namespace
