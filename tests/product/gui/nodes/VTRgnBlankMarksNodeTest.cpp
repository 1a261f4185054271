// The blank marks: the dot picture on the marked cells only, all in one draw, on the pixels a
// sprite of the picture would cover there, faded by the node's opacity.
#include "product/gui/VTRgnBlankMarksNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ImageBatch.h"
#include "tests/product/gui/nodes/NodeStageFixture.h"

namespace {

using engine::Point;

constexpr int kRows = 3;
constexpr int kCols = 5;
constexpr float kCell = 12;
// Indices run row by row from the top: with 5 columns, 6 is row 1, column 1 and 14 is row 2,
// column 4, the last cell. The test's calls on the marks node must end at exactly this set, or its
// frame differs from the sprites'.
const std::vector<int> kMarked = {0, 6, 7, 14};

// A grey disc on transparent pixels, the size of a cell, premultiplied.
engine::Texture* dotTexture() {
    std::vector<uint8_t> pixels;
    const int side = static_cast<int>(kCell);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) - 5.5f;
            const float dy = static_cast<float>(y) - 5.5f;
            // The middle of 12 pixels lies at 5.5. Offsets of 2.5 and 1.5 give 8.5, inside; 2.5
            // and 2.5 give 12.5, outside. So the disc is a 6 x 6 block without its corners, 32
            // pixels.
            const uint8_t grey = dx * dx + dy * dy < 9 ? 132 : 0;
            pixels.insert(pixels.end(), {grey, grey, grey, static_cast<uint8_t>(grey ? 255 : 0)});
        }
    }
    engine::RefPtr<engine::Image> image(
        engine::Image::createWithRawData(pixels.data(), side, side, true));
    return engine::Texture::createWithImage(image.get());
}

class VTRgnBlankMarksNodeTest : public testing_support::NodeStageFixture {
protected:
    void SetUp() override {
        NodeStageFixture::SetUp();
        dot_.reset(dotTexture());
        ASSERT_TRUE(dot_);
    }

    // The frame of the marks as sprites: one image node per marked cell, anchored at the cell's
    // bottom-left corner.
    engine::RefPtr<engine::Image> spritesFrame(uint8_t opacity) {
        engine::ImageBatch* batch = engine::ImageBatch::create(dot_.get(), kMarked.size());
        for (int index : kMarked) {
            engine::ImageNode* sprite = engine::ImageNode::create(dot_.get());
            sprite->setAnchorPoint(Point::zero());
            // The origin is the grid's top-left corner and y grows upwards, so a cell's bottom
            // edge lies row + 1 cells below it: index 7 (row 1, column 2) goes to (24, -24).
            sprite->setPosition(Point(kCell * static_cast<float>(index % kCols),
                                      -kCell * static_cast<float>(index / kCols + 1)));
            sprite->setOpacity(opacity);
            batch->addChild(sprite);
        }
        batch->setPosition(kOrigin);
        screen()->addChild(batch);
        engine::RefPtr<engine::Image> frame = drawFrame();
        // Taken off again so that later frames hold nothing of the sprites.
        screen()->removeChild(batch);
        return frame;
    }

    // The half point in x puts the dots between whole pixels, so the comparison covers sampling
    // too. The grid's 36 points of height below 70 stay inside the window.
    const Point kOrigin{20.5f, 70};
    engine::RefPtr<engine::Texture> dot_;
};

}  // namespace

TEST_F(VTRgnBlankMarksNodeTest, MarkedCellsShowTheDotAsSpritesWouldInOneDraw) {
    const engine::RefPtr<engine::Image> sprites = spritesFrame(255);
    const engine::RefPtr<engine::Image> fadedSprites = spritesFrame(100);
    VTRgnBlankMarksNode* marks = VTRgnBlankMarksNode::create(dot_.get(), kRows, kCols, kCell);
    ASSERT_NE(marks, nullptr);
    marks->setPosition(kOrigin);
    screen()->addChild(marks);
    // Starts from 0, 7 and 9; the single changes then clear 9 and add 6 and 14. Index 15 is one
    // past the last cell and must change nothing.
    marks->setMarkedCells([](int index) { return index == 0 || index == 7 || index == 9; });
    marks->setCellMarked(9, false);
    marks->setCellMarked(6, true);
    marks->setCellMarked(14, true);
    marks->setCellMarked(kRows * kCols, true);
    EXPECT_TRUE(marks->isCellMarked(6));
    EXPECT_FALSE(marks->isCellMarked(9));
    EXPECT_FALSE(marks->isCellMarked(kRows * kCols)) << "outside the grid";

    drawFrame();
    const unsigned draws = stage().getDrawCallCount();
    engine::RefPtr<engine::Image> frame = drawFrame();
    // Two empty frames would also be equal, so this first makes sure that dots were drawn: four
    // discs of 32 pixels against a bound of 80.
    EXPECT_GT(countNotBlack(*frame), 4 * 20);
    EXPECT_EQ(frame->getData(), sprites->getData());

    marks->setOpacity(100);
    EXPECT_EQ(drawFrame()->getData(), fadedSprites->getData()) << "faded";
    // The node stays on the screen with no cell marked, so the draw missing from the count below
    // is the one that showed all four marks.
    marks->setMarkedCells([](int) { return false; });
    drawFrame();
    EXPECT_EQ(stage().getDrawCallCount() + 1, draws) << "the marks were one draw";
}
