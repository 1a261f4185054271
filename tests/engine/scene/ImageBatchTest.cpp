/*
 * Draws ImageBatch nodes offscreen and checks the pixels read back, and in several tests the
 * number of draw calls as well. Tests build a batch with makeBatch(), which hangs it on the
 * fixture's screen, fill it through cell(), then render with drawFrame() and probe single pixels.
 * Probes count from the bottom-left corner of the frame, in the same units as node positions.
 * Several tests alter children after a first frame, because the batch holds on to corner data
 * between frames and stale data would show only in a second one.
 */
#include "engine/scene/ImageBatch.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/GlState.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ImageNode.h"
#include "engine/scene/SolidColorLayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::ImageBatch;
using engine::ImageNode;
using engine::Pixel;
using engine::Point;
using engine::Rect;

class ImageBatchTest : public testing_support::StageFixture {
protected:
    ImageBatch* makeBatch(size_t capacity) {
        ImageBatch* batch = ImageBatch::create("sym32.png", capacity);
        screen()->addChild(batch);
        return batch;
    }
    // A 1 × 1 cut of the white symbol scaled up, as board cells are made.
    ImageNode* cell(ImageBatch* batch, Point position, float side, const Color3B& tint) {
        // The cut is one point wide and high, so the scale equals the side: setScale(16) gives a
        // 16 × 16 square. The zero anchor makes position its bottom-left corner, which lets the
        // tests work out covered ranges by simple addition.
        ImageNode* node = ImageNode::create(batch->getTexture(), Rect(2, 2, 1, 1));
        node->setAnchorPoint(Point());
        node->setScale(side);
        node->setPosition(position);
        node->setColor(tint);
        batch->addChild(node);
        return node;
    }
};

// The grid spans 100 × 0.64 = 64 points, the whole frame. Pixel 10 has its centre at 10.5, and
// 10.5 / 0.64 is about 16.4, so it falls in blue column 16. Pixel 63 has its centre at 63.5,
// inside the last column, which starts at 99 × 0.64 = 63.36, so it is red.
TEST_F(ImageBatchTest, TenThousandSpritesDrawInOneDrawCall) {
    ImageBatch* batch = makeBatch(10000);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 10000; ++i) {
        // A 100 × 100 grid of 0.64-point cells; the last row and column are red.
        const int row = i / 100;
        const int column = i % 100;
        const bool red = row == 99 || column == 99;
        cell(batch, Point(column * 0.64f, row * 0.64f), 0.64f,
             red ? Color3B(255, 0, 0) : Color3B(0, 0, 255));
    }
    engine::RefPtr<engine::Image> frame = drawFrame();
    // The count is read after drawFrame() and covers the whole frame, so anything else drawn on
    // the screen would break the expectation too.
    EXPECT_EQ(stage().getDrawCallCount(), 1u);
    EXPECT_EQ(pixel(*frame, 10, 10), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixel(*frame, 63, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*frame, 10, 63), (Pixel{255, 0, 0, 255}));
}

TEST_F(ImageBatchTest, BatchedSpritesKeepTheirTransformColourOpacityAndVisibility) {
    ImageBatch* batch = makeBatch(3);
    batch->setPosition(Point(8, 8));
    ImageNode* red = cell(batch, Point(0, 0), 16, Color3B(255, 0, 0));
    ImageNode* hidden = cell(batch, Point(24, 0), 16, Color3B(0, 255, 0));
    ImageNode* faint = cell(batch, Point(0, 24), 16, Color3B(255, 255, 255));
    hidden->setVisible(false);
    faint->setOpacity(0);
    // Widens red after it was added, from x 8..24 to x 8..40 in the frame. The probe at x 30 is
    // covered only if the separate x scale is respected.
    red->setScaleX(32);

    engine::RefPtr<engine::Image> frame = drawFrame();
    EXPECT_EQ(pixel(*frame, 30, 12), (Pixel{255, 0, 0, 255})) << "batch (8, 8) + 2 × 16 wide";
    // The hidden cell would cover x 32..48 and red ends at 40, so x 44 can only be lit by the
    // hidden cell.
    EXPECT_EQ(pixel(*frame, 44, 12), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(pixel(*frame, 12, 36), (Pixel{0, 0, 0, 255})) << "opacity 0 shows nothing";
    EXPECT_EQ(stage().getDrawCallCount(), 1u);
}

TEST_F(ImageBatchTest, AChildOfAnotherKindKeepsItsPlaceInZOrder) {
    ImageBatch* batch = makeBatch(2);
    cell(batch, Point(0, 0), 32, Color3B(255, 0, 0));
    // Drawn over the first cell, under the second.
    engine::SolidColorLayer* layer =
        engine::SolidColorLayer::create(Color3B(0, 255, 0), 255, engine::Size(64, 16));
    batch->addChild(layer, 1);
    ImageNode* top = cell(batch, Point(0, 0), 8, Color3B(0, 0, 255));
    // cell() adds without a z value, so blue has to be lifted above the layer's z of 1 here. The
    // order becomes red, layer, blue, and the layer splits the two cells into separate runs.
    batch->reorderChild(top, 2);

    engine::RefPtr<engine::Image> frame = drawFrame();
    // Red covers 32 × 32 and the layer 64 × 16, so y 20 is above the layer and shows red, while y
    // 10 lies in both and shows the layer. Blue covers just 8 × 8 in the corner.
    EXPECT_EQ(pixel(*frame, 20, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*frame, 20, 10), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixel(*frame, 4, 4), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(stage().getDrawCallCount(), 3u) << "one per run, one for the layer";
}

// The batch keeps its children's corners between frames: every change after a frame must show
// in the next. Two 16-point cells side by side, red under blue where they overlap.
TEST_F(ImageBatchTest, ChangesToBatchedChildrenShowInTheNextFrame) {
    const Pixel red{255, 0, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    const Pixel green{0, 255, 0, 255};
    const Pixel black{0, 0, 0, 255};
    // One change to make between two frames, with the pixel that tells whether it arrived. The
    // callback gets the batch, the red cell a and the blue cell b, in that order.
    struct Case {
        const char* what;
        std::function<void(ImageBatch*, ImageNode*, ImageNode*)> change;
        Point probe;
        Pixel expected;
    };
    // Cell a covers x 0..16 and b covers x 8..24, so (4, 4) belongs to a alone and (12, 4) to the
    // overlap. Moved to (40, 40), a covers 40..56 and the probe is 44; scaled to 40 it reaches
    // past b's edge at 24, so 36 shows red.
    const Case cases[] = {
        {"a colour", [](ImageBatch*, ImageNode* a, ImageNode*) { a->setColor(Color3B(0, 255, 0)); },
         Point(4, 4), green},
        {"hidden", [](ImageBatch*, ImageNode* a, ImageNode*) { a->setVisible(false); }, Point(4, 4),
         black},
        {"moved", [](ImageBatch*, ImageNode* a, ImageNode*) { a->setPosition(Point(40, 40)); },
         Point(44, 44), red},
        {"scaled", [](ImageBatch*, ImageNode* a, ImageNode*) { a->setScale(40); }, Point(36, 36),
         red},
        {"reordered",
         [](ImageBatch* batch, ImageNode* a, ImageNode*) { batch->reorderChild(a, 5); },
         Point(12, 4), red},
        {"removed", [](ImageBatch* batch, ImageNode*, ImageNode* b) { batch->removeChild(b); },
         Point(12, 4), red},
        {"given a child of its own, drawn by itself",
         [](ImageBatch*, ImageNode* a, ImageNode*) {
             // The child is a plain SceneNode. The colour is changed after it is attached, so the
             // case also checks that a cell with a child still picks up later changes.
             a->addChild(engine::SceneNode::create());
             a->setColor(Color3B(0, 255, 0));
         },
         Point(4, 4), green},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh pair of cells; a batch left from the previous case would
        // still be drawn and disturb the probes.
        screen()->removeAllChildren();
        ImageBatch* batch = makeBatch(2);
        ImageNode* a = cell(batch, Point(0, 0), 16, Color3B(255, 0, 0));
        ImageNode* b = cell(batch, Point(8, 0), 16, Color3B(0, 0, 255));
        engine::RefPtr<engine::Image> before = drawFrame();
        // Blue on top in the overlap proves the first frame really drew both cells, so the second
        // frame is tested against corners already stored.
        ASSERT_EQ(pixel(*before, 12, 4), blue);
        c.change(batch, a, b);
        engine::RefPtr<engine::Image> after = drawFrame();
        EXPECT_EQ(pixel(*after, static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)),
                  c.expected)
            << c.what;
    }
}

// Drawn under a scissor box, the batch leaves out what lies outside; a child moved into the box
// after a frame is still drawn there.
TEST_F(ImageBatchTest, AChildMovedIntoTheScissorBoxIsDrawnThere) {
    ImageBatch* batch = makeBatch(2);
    ImageNode* moving = cell(batch, Point(0, 0), 8, Color3B(255, 0, 0));
    cell(batch, Point(8, 0), 8, Color3B(0, 0, 255));
    // This frame is drawn without a scissor box while the cell is still at (0, 0), so the batch
    // has stored corners that lie outside the box used below.
    drawFrame();
    moving->setPosition(Point(48, 48));

    // The frame is driven by hand instead of through drawFrame(), because the scissor test has to
    // be on exactly while the batch is visited.
    testing_support::HeadlessContext::beginFrame(engine::Size(64, 64));
    engine::RenderState::shared().setViewport(Rect(0, 0, 64, 64));
    engine::GlState& gl = engine::GlState::shared();
    // The box covers 40..64 on both axes. The moved cell now covers 48..56 and lies inside it,
    // while the blue cell at x 8..16 lies outside.
    gl.scissor(40, 40, 24, 24);
    gl.enable(GL_SCISSOR_TEST);
    batch->visit();
    // GlState is shared, so the scissor test is switched off again before anything else draws.
    gl.disable(GL_SCISSOR_TEST);
    engine::RefPtr<engine::Image> frame = testing_support::HeadlessContext::readFrame();
    EXPECT_EQ(pixel(*frame, 52, 52), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*frame, 12, 4), (Pixel{0, 0, 0, 255})) << "outside the box";
}

TEST_F(ImageBatchTest, AMissingImageGivesNoBatch) {
    // The capture is created before the call so that the message logged inside create() is caught.
    testing_support::LogCapture log;
    EXPECT_EQ(ImageBatch::create("no-such-image.png", 4), nullptr);
    EXPECT_TRUE(log.contains("image no-such-image.png not found"));
}

}  // namespace
