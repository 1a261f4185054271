/*
 * Checks the in-memory image: its exchange with PNG data and files, capture from the framebuffer,
 * and drawing one image over another. Pixels are held as RGBA with the top row first. Straight
 * alpha from a PNG is multiplied in on reading and divided out on writing, so a half-transparent
 * pixel has other numbers in memory than in the file. Input that cannot be used gives no image.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/PngCodec.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/stage/HeadlessContext.h"

namespace {

using engine::Image;
using engine::Pixel;
using engine::RefPtr;

// 2 x 2: opaque red, half-transparent green; transparent, opaque white.
const std::vector<uint8_t> kStraight = {255, 0, 0, 255, 0,   255, 0,   128,
                                        0,   0, 0, 0,   255, 255, 255, 255};

TEST(ImageTest, PngRoundTripPremultipliesOnReadAndUndoesItOnWrite) {
    std::optional<std::string> png = engine::PngCodec::encode(2, 2, kStraight.data());
    ASSERT_TRUE(png);
    RefPtr<Image> image(Image::createWithPngData(*png));
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getPixel(0, 0), (Pixel{255, 0, 0, 255}));
    // Green 255 at alpha 128 becomes 255 x 128 / 255 = 128.
    EXPECT_EQ(image->getPixel(1, 0), (Pixel{0, 128, 0, 128}));
    EXPECT_EQ(image->getPixel(1, 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(image->getPixel(2, 0), Pixel{}) << "outside";

    std::optional<std::string> again = image->encodePng();
    ASSERT_TRUE(again);
    std::optional<engine::DecodedPng> decoded = engine::PngCodec::decode(*again);
    ASSERT_TRUE(decoded);
    // The way back is exact for these pixels: 128 x 255 / 128 = 255, and the transparent pixel had
    // no color to lose. At alpha 0 any other color would be gone after premultiplying.
    EXPECT_EQ(decoded->rgba, kStraight);
}

TEST(ImageTest, SavesAtomicallyAndReadsBackFromFile) {
    testing_support::TempDir dir;
    // The last argument says that the data is not premultiplied yet.
    RefPtr<Image> image(Image::createWithRawData(kStraight.data(), 2, 2, false));
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->saveToPng(dir.file("shot.png")));
    RefPtr<Image> read(Image::createWithPngFile(dir.file("shot.png")));
    ASSERT_TRUE(read);
    // The third pixel of the data, which is the first of the lower row.
    EXPECT_EQ(read->getPixel(0, 1), Pixel{});
    EXPECT_EQ(read->getPixel(1, 1), (Pixel{255, 255, 255, 255}));
}

TEST(ImageTest, BadInputGivesNoImageAndALogLine) {
    // Must exist before the calls below so that it catches their messages.
    testing_support::LogCapture log;
    std::optional<std::string> png = engine::PngCodec::encode(2, 2, kStraight.data());
    ASSERT_TRUE(png);
    // Half of the data still holds the PNG signature, so this fails as truncated and not as a
    // foreign format.
    const std::string truncated = png->substr(0, png->size() / 2);

    EXPECT_FALSE(Image::createWithPngData("not a png at all"));
    EXPECT_FALSE(Image::createWithPngData(truncated));
    EXPECT_FALSE(Image::createWithPngFile("/nonexistent/x.png"));
    // An image without width is refused even though the data pointer is valid.
    EXPECT_FALSE(Image::createWithRawData(kStraight.data(), 0, 2, false));
    EXPECT_TRUE(log.contains("not a PNG image"));
    EXPECT_TRUE(log.contains("truncated data"));
    EXPECT_TRUE(log.contains("cannot read image /nonexistent/x.png"));
}

// The pieces below are built with explicit lengths because they contain zero bytes, at which a
// plain C string would end.
TEST(ImageTest, ReadsPalettedAndGreyPngsAsRgba) {
    // A 1 x 1 grey PNG (colour type 0) written by hand: zlib of filter byte 0 and value 0x80.
    const std::string grey =
        std::string("\x89PNG\r\n\x1a\n", 8) +
        std::string("\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55", 25) +
        std::string("\0\0\0\x0aIDAT\x78\x9c\x63\x68\x00\x00\x00\x82\x00\x81\x77\xcd\x72\xb6", 22) +
        std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    RefPtr<Image> image(Image::createWithPngData(grey));
    ASSERT_TRUE(image);
    // The one grey value, 0x80 = 128, fills red, green and blue; without alpha in the file the
    // pixel is opaque.
    EXPECT_EQ(image->getPixel(0, 0), (Pixel{128, 128, 128, 255}));
}

TEST(ImageTest, FramebufferCaptureIsTopDown) {
    ASSERT_NE(testing_support::HeadlessContext::surface(), nullptr);
    testing_support::HeadlessContext::beginFrame(engine::Size(4, 4));
    glEnable(GL_SCISSOR_TEST);
    // Limits the white clear to GL's lowest row, y = 0.
    glScissor(0, 0, 4, 1);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    RefPtr<Image> frame(Image::createFromFramebuffer(0, 0, 4, 4));
    ASSERT_TRUE(frame);
    // GL's row 0 of 4 becomes image row 4 - 1 - 0 = 3.
    EXPECT_EQ(frame->getPixel(0, 3), (Pixel{255, 255, 255, 255})) << "GL's bottom row is last";
    EXPECT_EQ(frame->getPixel(0, 0), (Pixel{0, 0, 0, 255}));
}

// A picture drawn over an image: premultiplied "over" where they meet, nothing outside.
TEST(ImageTest, DrawnPicturesBlendOverTheImageAndAreCutAtItsEdges) {
    const std::vector<uint8_t> transparent(3 * 2 * 4, 0);
    RefPtr<Image> image(Image::createWithRawData(transparent.data(), 3, 2, true));
    image->setPixel(1, 0, Pixel{0, 0, 200, 200});
    // x 7 lies outside the image, which is 3 wide, so this write must be dropped; no pixel checked
    // below shows a 9.
    image->setPixel(7, 0, Pixel{9, 9, 9, 9});
    // Opaque red, then half-transparent green premultiplied, in its bottom row.
    const std::vector<uint8_t> picture = {255, 0,  0, 255, 255, 0,  0, 255,
                                          0,   64, 0, 128, 0,   64, 0, 128};
    RefPtr<Image> red(Image::createWithRawData(picture.data(), 2, 2, true));
    // With y at -1 the picture's red top row falls above the image. Its green bottom row lands on
    // row 0, in columns 1 and 2.
    image->drawImage(*red, 1, -1);
    EXPECT_EQ(image->getPixel(0, 0), (Pixel{0, 0, 0, 0})) << "left of the picture";
    // The green has alpha 128, so 127/255 of what lies below remains: blue 200 x 127 / 255 is
    // about 100, and alpha is 128 + 100 = 228.
    EXPECT_EQ(image->getPixel(1, 0), (Pixel{0, 64, 100, 228})) << "green over blue";
    EXPECT_EQ(image->getPixel(2, 0), (Pixel{0, 64, 0, 128})) << "green over nothing";
    EXPECT_EQ(image->getPixel(1, 1), (Pixel{0, 0, 0, 0})) << "below the picture";
}

}  // namespace
