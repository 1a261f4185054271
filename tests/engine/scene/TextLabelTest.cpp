/*
 * Renders TextLabel nodes with a real font and checks their size and where their pixels fall.
 * Glyph shapes are not compared: the tests count coloured pixels in regions, with lit() or a
 * colour test as the filter, and set lower limits that leave room for differences in rasterizing.
 */
#include "engine/scene/TextLabel.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Pixel;
using engine::Point;
using engine::Size;
using engine::TextLabel;

constexpr const char* kFont = "fonts/Arial Narrow.ttf";

class TextLabelTest : public testing_support::StageFixture {
protected:
    // Twice as wide as it is high, which leaves empty space beside the labels for checking that
    // nothing spills out.
    TextLabelTest() : StageFixture(Size(128, 64)) {}

    // One non-zero channel is enough, so faint antialiased edge pixels count as well. Alpha is
    // left out because the empty background is opaque.
    static bool lit(const Pixel& pixel) { return pixel.r > 0 || pixel.g > 0 || pixel.b > 0; }
};

TEST_F(TextLabelTest, GlyphPixelsLieInsideTheLabelsBoxAndNoneOutside) {
    // g and j reach below the baseline, so the box has to allow for descenders.
    TextLabel* label = TextLabel::create("Wgj", kFont, 24);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Point());
    label->setPosition(Point(30, 12));
    screen()->addChild(label);
    const Size box = label->getContentSize();
    ASSERT_GT(box.width, 10);
    ASSERT_GT(box.height, 20);

    engine::RefPtr<engine::Image> frame = drawFrame();
    const int left = 30;
    const int bottom = 12;
    const int right = left + static_cast<int>(box.width);
    const int top = bottom + static_cast<int>(box.height);
    const int inside = testing_support::countPixels(*frame, left, bottom, right, top, lit);
    const int everywhere = testing_support::countPixels(*frame, 0, 0, 128, 64, lit);
    EXPECT_GT(inside, 40);
    // Equal counts mean that no lit pixel lies outside the box.
    EXPECT_EQ(everywhere, inside);
}

TEST_F(TextLabelTest, AFixedBoxIsTheContentSizeAndTheFillColourIsDrawn) {
    TextLabel* label =
        TextLabel::create("8", kFont, 30, Size(60, 40), engine::TextAlignment::Center,
                          engine::VerticalTextAlignment::Center);
    label->setFontFillColor(engine::Color3B(255, 0, 0));
    label->setAnchorPoint(Point());
    screen()->addChild(label);
    EXPECT_EQ(label->getContentSize(), Size(60, 40));

    engine::RefPtr<engine::Image> frame = drawFrame();
    // Accepts only pure red; partly covered edge pixels are darker and are not counted.
    const auto red = [](const Pixel& p) { return p.r == 255 && p.g == 0 && p.b == 0; };
    // The label is centred in a 60 × 40 box, so the digit is looked for around its middle, at x
    // 20..40.
    EXPECT_GT(testing_support::countPixels(*frame, 20, 5, 40, 35, red), 20);
    EXPECT_EQ(testing_support::countPixels(*frame, 60, 0, 128, 64, lit), 0);
}

TEST_F(TextLabelTest, ChangingTheTextRendersItAgain) {
    TextLabel* label = TextLabel::create("1", kFont, 20);
    const float narrow = label->getContentSize().width;
    label->setString("1111");
    EXPECT_EQ(label->getString(), "1111");
    // Four equal digits should be about four times as wide; 3 leaves a margin for spacing and
    // rounding. No frame is drawn, so the size must be up to date right after setString().
    EXPECT_GT(label->getContentSize().width, 3 * narrow);
}

TEST_F(TextLabelTest, AMissingFontLeavesAnEmptyLabel) {
    testing_support::LogCapture log;
    TextLabel* label = TextLabel::create("x", "fonts/Missing.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size());
    screen()->addChild(label);
    // Drawing a label that has no texture must work too, so a frame is drawn even though no pixel
    // is checked.
    drawFrame();
    EXPECT_TRUE(log.contains("cannot open font fonts/Missing.ttf"));
}

}  // namespace
