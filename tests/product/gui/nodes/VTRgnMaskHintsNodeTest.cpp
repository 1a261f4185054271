// The clue-pane veil: white at 80 % over the pane except the band around the centre, clamped to
// the pane, drawn with straight alpha and leaving the engine's blend function behind.
#include "product/gui/VTRgnMaskHintsNode.h"

#include <gtest/gtest.h>

#include "engine/render/GlState.h"
#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Color3B;
using engine::Rect;

// 80 % white over black.
constexpr Color3B kVeil(204, 204, 204);
constexpr Color3B kBlackRgb(0, 0, 0);
const Rect kPane(10, 10, 100, 60);

struct MaskCase {
    const char* name;
    bool rows;
    float center;
    float margin;
    // The uncovered band along the axis across the band (y for rows, x for columns), clamped.
    float bandFrom;
    float bandTo;
};

class VTRgnMaskHintsNodeTest : public testing_support::NodeStageFixture {
protected:
    VTRgnMaskHintsNode* addMask(const MaskCase& c) {
        VTRgnMaskHintsNode* mask = engine::createObject<VTRgnMaskHintsNode>();
        mask->setFrame(kPane);
        mask->setIsRows(c.rows);
        mask->setCenter(c.center);
        mask->setMargin(c.margin);
        screen()->addChild(mask);
        return mask;
    }
};

TEST_F(VTRgnMaskHintsNodeTest, VeilCoversThePaneButTheClampedBand) {
    const MaskCase cases[] = {
        {"rows", true, 40, 10, 30, 50},
        {"columns", false, 60, 16, 44, 76},
        {"rows, band partly above the pane", true, 65, 10, 55, 70},
        {"columns, band partly left of the pane", false, 12, 8, 10, 20},
        {"rows, margin 0", true, 40, 0, 40, 40},
    };
    for (const MaskCase& c : cases) {
        VTRgnMaskHintsNode* mask = addMask(c);
        engine::RefPtr<engine::Image> frame = drawFrame();
        // Pixel centres along the axis across the band, inside and just outside the pane.
        const float paneFrom = c.rows ? kPane.getMinY() : kPane.getMinX();
        const float paneTo = c.rows ? kPane.getMaxY() : kPane.getMaxX();
        for (int i = static_cast<int>(paneFrom) - 5; i < static_cast<int>(paneTo) + 5; ++i) {
            const float centre = i + 0.5f;
            const bool inPane = centre > paneFrom && centre < paneTo;
            const bool inBand = centre > c.bandFrom && centre < c.bandTo;
            const Color3B expected = inPane && !inBand ? kVeil : kBlackRgb;
            const engine::Pixel p = c.rows ? pixel(*frame, 60, i) : pixel(*frame, i, 40);
            EXPECT_TRUE(rgbNear(p, expected)) << c.name << " at " << i << ": " << p;
        }
        EXPECT_EQ(engine::GlState::shared().getBlendFunc(), engine::BlendFunc::premultiplied())
            << c.name;
        mask->removeFromParent();
    }
}

}  // namespace
