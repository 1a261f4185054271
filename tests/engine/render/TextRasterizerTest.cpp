/*
 * Renders short strings to images and measures the pixels: which columns and rows are lit, what
 * colour they have and how large the image is. Each test describes the text in a FontSpec, gets an
 * image through rasterize() and mostly compares extents from litExtent() with the box or with
 * another rendering. Bounds are loose where a glyph's shape decides the result and exact where the
 * layout does, as for box sizes, line counts and the shadow's offset.
 */
#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/HeadlessContext.h"

namespace {

using engine::FontSpec;
using engine::Image;
using engine::RefPtr;
using engine::TextAlignment;
using engine::TextRasterizer;

constexpr const char* kRegular = "fonts/Arial Narrow.ttf";
constexpr const char* kBold = "fonts/Arial Narrow Bold.ttf";

// A zero in the box leaves that side free: {} fits the image to the text, {40, 0} fixes the width
// and lets the height grow with the lines, {110, 30} fixes both.
FontSpec font(int size, engine::Size box = {}, TextAlignment alignment = TextAlignment::Center) {
    FontSpec spec;
    spec.fontName = kRegular;
    spec.fontSize = size;
    spec.dimensions = box;
    spec.alignment = alignment;
    return spec;
}

// The RefPtr converts to false when no image was made, which is how the missing font is noticed.
RefPtr<Image> rasterize(const std::string& text, const FontSpec& spec) {
    return RefPtr<Image>(TextRasterizer::rasterize(text, spec, 1));
}

// The lit (covered) columns and rows of an image: first and last, -1 when none.
struct Extent {
    int left = -1, right = -1, top = -1, bottom = -1;
};

// Rows are scanned from the top, so the first lit row stays as top and the latest becomes bottom,
// while left and right need comparing across rows. Lit pixels at (5, 2) and (3, 4) give left 3,
// right 5, top 2 and bottom 4.
Extent litExtent(const Image& image) {
    Extent extent;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Pixels less than about half covered count as unlit, so faint antialiased edges don't
            // widen the extent.
            if (image.getPixel(x, y).a < 128) {
                continue;
            }
            extent.left = extent.left < 0 ? x : std::min(extent.left, x);
            extent.right = std::max(extent.right, x);
            extent.top = extent.top < 0 ? y : extent.top;
            extent.bottom = y;
        }
    }
    return extent;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
    // without a surface.
    void SetUp() override { ASSERT_NE(testing_support::HeadlessContext::surface(), nullptr); }
};

// The pixel bounds in the other tests depend on the face's widths, so a different font under the
// same file name should fail here first.
TEST_F(TextRasterizerTest, TheAssetFontsAreTheNarrowLiberationFaces) {
    FT_Face regular = engine::FontLibrary::shared().getFace(kRegular, 20);
    ASSERT_NE(regular, nullptr);
    EXPECT_STREQ(regular->family_name, "Liberation Sans Narrow");
    EXPECT_STREQ(regular->style_name, "Regular");
    FT_Face bold = engine::FontLibrary::shared().getFace(kBold, 20);
    ASSERT_NE(bold, nullptr);
    EXPECT_STREQ(bold->style_name, "Bold");
}

TEST_F(TextRasterizerTest, AFreeBoxFitsTheTextAndIsFilledWithTheFillColour) {
    FontSpec spec = font(32);
    spec.fillColor = engine::Color3B(255, 0, 0);
    RefPtr<Image> image = rasterize("88", spec);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    EXPECT_GT(image->getWidth(), 20);
    EXPECT_LT(image->getWidth(), 50);
    EXPECT_GE(image->getHeight(), 32);
    // Fully covered pixels are red, premultiplied.
    int covered = 0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const engine::Pixel pixel = image->getPixel(x, y);
            if (pixel.a == 255) {
                ++covered;
                EXPECT_EQ(pixel, (engine::Pixel{255, 0, 0, 255}));
            }
            // With a fill of full red, premultiplied red equals alpha at any coverage: a pixel
            // with alpha 100 holds red 100, and an empty one 0 and 0.
            EXPECT_EQ(pixel.r, pixel.a);
        }
    }
    // An entirely transparent image would satisfy the loop's checks, so enough fully covered
    // pixels must have been seen.
    EXPECT_GT(covered, 50);
}

TEST_F(TextRasterizerTest, AlignmentPlacesTheLineInAFixedBox) {
    const auto extent = [](TextAlignment alignment) {
        RefPtr<Image> image = rasterize("1", font(20, {110, 30}, alignment));
        EXPECT_EQ(image->getWidth(), 110);
        EXPECT_EQ(image->getHeight(), 30);
        return litExtent(*image);
    };
    const Extent left = extent(TextAlignment::Left);
    const Extent centre = extent(TextAlignment::Center);
    const Extent right = extent(TextAlignment::Right);
    // The glyph's side bearings keep it a few pixels off the edges.
    EXPECT_LE(left.left, 4);
    // The middle of the 110 wide box is 55.
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 55, 3);
    EXPECT_GE(right.right, 104);
    // An equal lit width shows that alignment only shifts the glyph and doesn't change its shape.
    EXPECT_EQ(left.right - left.left, right.right - right.left);
}

TEST_F(TextRasterizerTest, VerticalAlignmentMovesTheLineInItsBox) {
    FontSpec spec = font(16, {40, 60});
    spec.verticalAlignment = engine::VerticalTextAlignment::Top;
    const Extent top = litExtent(*rasterize("8", spec));
    spec.verticalAlignment = engine::VerticalTextAlignment::Center;
    const Extent centre = litExtent(*rasterize("8", spec));
    spec.verticalAlignment = engine::VerticalTextAlignment::Bottom;
    const Extent bottom = litExtent(*rasterize("8", spec));
    // A blank image would get past this check with a bottom of -1, but its -1 values fail the two
    // checks below.
    EXPECT_LT(top.bottom, 22);
    EXPECT_NEAR((centre.top + centre.bottom) / 2, 30, 4);
    EXPECT_GT(bottom.top, 40);
}

TEST_F(TextRasterizerTest, AFixedWidthWrapsAtSpacesAndWithinTooLongWords) {
    const FontSpec oneLine = font(16);
    const int lineHeight = rasterize("word", oneLine)->getHeight();
    RefPtr<Image> wrapped = rasterize("word word word", font(16, {40, 0}));
    EXPECT_EQ(wrapped->getWidth(), 40);
    // At 40 pixels wide no two of the words fit on a line, so three words make three lines, each
    // as high as the single line measured above.
    EXPECT_EQ(wrapped->getHeight(), 3 * lineHeight);
    EXPECT_EQ(rasterize("a\nb", oneLine)->getHeight(), 2 * lineHeight);
    RefPtr<Image> broken = rasterize("wwwwwwwwwwww", font(16, {30, 0}));
    // Twelve letters without a space leave no place to wrap, so the line has to break inside the
    // word.
    EXPECT_GT(broken->getHeight(), 2 * lineHeight);
    EXPECT_LT(litExtent(*broken).right, 30);
}

TEST_F(TextRasterizerTest, NothingIsDrawnOutsideAFixedBox) {
    // Far too much text for the box: the box keeps its size and is cut.
    RefPtr<Image> image = rasterize("8888888888 8888888888 8888888888", font(30, {50, 20}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 50);
    EXPECT_EQ(image->getHeight(), 20);
}

TEST_F(TextRasterizerTest, StrokeAndShadowPaintAroundTheFill) {
    FontSpec plain = font(24);
    plain.fillColor = engine::Color3B(255, 255, 255);
    FontSpec stroked = plain;
    stroked.stroke = {true, engine::Color3B(0, 0, 255), 2};
    RefPtr<Image> image = rasterize("I", stroked);
    const Extent plainLit = litExtent(*rasterize("I", plain));
    const Extent strokeLit = litExtent(*image);
    EXPECT_GT(strokeLit.right - strokeLit.left, plainLit.right - plainLit.left + 2);
    // The stroke's colour at the glyph's left edge, the fill's in the middle.
    const int middle = (strokeLit.top + strokeLit.bottom) / 2;
    const engine::Pixel edge = image->getPixel(strokeLit.left, middle);
    // The outermost lit pixel may be only partly covered, so the channels are compared with each
    // other instead of with an exact blue.
    EXPECT_GT(edge.b, edge.r);
    const engine::Pixel inside = image->getPixel((strokeLit.left + strokeLit.right) / 2, middle);
    // White here means that the fill lies over the stroke; blue on top would leave red below 255.
    EXPECT_EQ(inside.r, 255);

    FontSpec shadowed = plain;
    shadowed.shadow = {true, engine::Size(4, -4), 0, 1};
    const Extent shadowLit = litExtent(*rasterize("I", shadowed));
    const Extent fillOnly = litExtent(*rasterize("I", plain));
    // Right and down by 4: the lit area grows to the right and towards the bottom.
    EXPECT_EQ(shadowLit.right - shadowLit.left, fillOnly.right - fillOnly.left + 4);
    EXPECT_EQ(shadowLit.bottom - shadowLit.top, fillOnly.bottom - fillOnly.top + 4);
}

// Glyphs are kept once loaded: by face, size and stroke, so another size or a stroke never gets
// the glyphs of the first, and the first comes back the same.
TEST_F(TextRasterizerTest, KeptGlyphsBelongToTheirSizeAndStroke) {
    FontSpec stroked = font(20);
    stroked.stroke = {true, engine::Color3B(0, 0, 255), 2};
    RefPtr<Image> small = rasterize("80", font(20));
    RefPtr<Image> large = rasterize("80", font(30));
    RefPtr<Image> outlined = rasterize("80", stroked);
    // The first request again, after another size and a stroke have gone through the same font, so
    // anything they left behind would show.
    RefPtr<Image> again = rasterize("80", font(20));
    ASSERT_TRUE(small && large && outlined && again);
    const Extent smallLit = litExtent(*small);
    const Extent largeLit = litExtent(*large);
    EXPECT_GT(largeLit.bottom - largeLit.top, smallLit.bottom - smallLit.top + 5);
    const Extent outlinedLit = litExtent(*outlined);
    EXPECT_GT(outlinedLit.right - outlinedLit.left, smallLit.right - smallLit.left + 2);
    // Comparing the bytes also catches changed shades, which an extent would miss.
    EXPECT_EQ(again->getData(), small->getData());
}

TEST_F(TextRasterizerTest, Utf8TextRendersAndBrokenBytesDoNotStopIt) {
    const int plain = litExtent(*rasterize("A", font(24))).right;
    // Two two-byte letters around a plain t. Each hex escape ends before the t because t is no hex
    // digit.
    RefPtr<Image> accented = rasterize("\xC3\x89t\xC3\xA9", font(24));
    ASSERT_TRUE(accented);
    EXPECT_GT(litExtent(*accented).right, plain);
    // A lone continuation byte and a truncated sequence become replacement glyphs.
    RefPtr<Image> broken = rasterize("a\x80z\xE2\x82", font(24));
    ASSERT_TRUE(broken);
    // The replacement glyphs take up width, so the text reaches further right than the same
    // letters alone; dropped bytes would give equal extents.
    EXPECT_GT(litExtent(*broken).right, litExtent(*rasterize("az", font(24))).right);
}

TEST_F(TextRasterizerTest, AMissingFontGivesNoImageAndALogLine) {
    // The capture has to exist before the call that logs.
    testing_support::LogCapture log;
    FontSpec spec = font(20);
    spec.fontName = "fonts/None.ttf";
    EXPECT_FALSE(rasterize("x", spec));
    EXPECT_TRUE(log.contains("cannot open font fonts/None.ttf"));
}

TEST_F(TextRasterizerTest, TextTexturesAreSizedInPoints) {
    RefPtr<engine::Texture> texture(engine::Texture::createWithText("12", font(20, {64, 32})));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), engine::Size(64, 32));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
}

}  // namespace
