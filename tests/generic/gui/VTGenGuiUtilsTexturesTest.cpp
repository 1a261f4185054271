// The textures and strips of VTGenGuiUtils drawn on the headless context and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/BoolObject.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderState.h"
#include "engine/render/TextureRegistry.h"
#include "engine/scene/ImageNode.h"
#include "engine/stage/Stage.h"
#include "generic/gui/VTGenGuiDrawing.h"
#include "generic/gui/VTGenGuiUtils.h"
#include "generic/puzzle/BitmapDC.h"
#include "generic/puzzle/HostServices.h"
#include "tests/support/puzzle/RecordingHostServices.h"
#include "tests/support/stage/HeadlessContext.h"

using engine::Color4F;
using engine::Image;
using engine::Pixel;
using engine::Point;
using engine::PointArray;
using engine::Rect;
using engine::RefPtr;
using engine::Size;
using engine::Texture;
using testing_support::countPixels;
using testing_support::HeadlessContext;
using testing_support::pixelAt;

namespace {

// Strips and drawText share this font; comparing a slot with text drawn alone depends on it.
constexpr const char* kFont = "fonts/Arial Narrow Bold.ttf";
// Frames start from this colour, so whatever has alpha afterwards was drawn by the test.
constexpr Color4F kTransparent(0, 0, 0, 0);
constexpr Pixel kRedPixel{255, 0, 0, 255};

// The rectangle of the texture (points from its top-left corner) drawn at the frame's origin
// on transparent black, read back.
RefPtr<Image> drawTexture(Texture* texture, const Rect& rect, bool flipY = false) {
    // Rounded up so that a fractional cell fits: a width of 20.5 gets a frame of 21 pixels.
    HeadlessContext::beginFrame(Size(std::ceil(rect.size.width), std::ceil(rect.size.height)),
                                kTransparent);
    engine::ImageNode* sprite = engine::ImageNode::create(texture, rect);
    // Puts the lower-left corner of the picture at the origin. With a centred anchor only its
    // upper right quarter would be in view.
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setFlipY(flipY);
    sprite->visit();
    return HeadlessContext::readFrame();
}

RefPtr<Image> drawWhole(Texture* texture) {
    return drawTexture(texture, Rect(Point(), texture->getContentSize()));
}

// Counts half-covered edge pixels too, so it answers whether something was drawn, not whether the
// colour is right.
bool isInk(const Pixel& p) {
    return p.a > 0;
}

int inkIn(const Image& frame) {
    return countPixels(frame, 0, 0, frame.getWidth(), frame.getHeight(), isInk);
}

// Pixels that differ by more than a rounding step.
int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            const Pixel p = a.getPixel(x, y);
            const Pixel q = b.getPixel(x, y);
            // Red and alpha are enough for the white text compared here, where premultiplied
            // channels all follow alpha. The loop runs over the size of the first image, so the
            // second has to be at least as large.
            differing += std::abs(p.r - q.r) > 2 || std::abs(p.a - q.a) > 2 ? 1 : 0;
        }
    }
    return differing;
}

// The text as the strip's default font sets it in a box of the cell, drawn alone.
RefPtr<Image> drawText(const std::string& text, const Size& cell, float fontSize,
                       bool flipY = false) {
    engine::FontSpec font;
    font.fontName = kFont;
    // The fraction is dropped, so a size of 211 / 1.1 = 191.8 is set as 191.
    font.fontSize = static_cast<int>(fontSize);
    // Giving the box of the cell and centring both ways puts the text where a slot of the strip
    // has it, so the two can be compared pixel by pixel.
    font.dimensions = cell;
    font.alignment = engine::TextAlignment::Center;
    font.verticalAlignment = engine::VerticalTextAlignment::Center;
    Texture* texture = Texture::createWithText(text, font);
    return drawTexture(texture, Rect(Point(), texture->getContentSize()), flipY);
}

// A host that paints circles and rounded rectangles the way a real one would: premultiplied RGBA,
// rows from the top, sampled at pixel centres, handed back before the request returns.
class PaintingHost : public HostServices {
public:
    // The stroke lies inside the radius. For radius 10 and stroke 2 in 24 x 24 pixels, pixel (12,
    // 21) is sampled at (12.5, 21.5), about 9.5 from the centre and so between 8 and 10: stroke.
    // Pixel (0, 0) is about 16 away and stays clear.
    bool createCircleBitmapFillStroke(float radius, int width, int height, const Color4F& fill,
                                      const Color4F& stroke, float strokeWidth) override {
        const Point centre(width / 2.0f, height / 2.0f);
        return paint(width, height, [&](const Point& p) -> std::optional<Color4F> {
            const float distance = p.distance(centre);
            if (distance > radius) {
                return std::nullopt;
            }
            return distance > radius - strokeWidth ? stroke : fill;
        });
    }
    bool createRoundedRectBitmapFillStroke(float radiusX, float radiusY, int width, int height,
                                           const Color4F& fill, const Color4F&, float) override {
        // The offsets are zero between the corner boxes, so only a point inside a corner box can
        // fall outside the ellipse. With radius 8, pixel (1, 1) is 6.5 into the box both ways: 2 x
        // 0.8125 squared is 1.32, more than 1, so clear. Pixel (0, 10) has 7.5 across and 0 up, so
        // it is filled. The stroke is ignored.
        return paint(width, height, [&](const Point& p) -> std::optional<Color4F> {
            // Outside the corner ellipses' quarters, in each corner's box.
            const float dx = std::max(0.0f, std::max(radiusX - p.x, p.x - (width - radiusX)));
            const float dy = std::max(0.0f, std::max(radiusY - p.y, p.y - (height - radiusY)));
            const float ex = dx / radiusX;
            const float ey = dy / radiusY;
            if (ex * ex + ey * ey > 1) {
                return std::nullopt;
            }
            return fill;
        });
    }

private:
    // Asks shade for each pixel centre and writes four bytes in the order red, green, blue, alpha;
    // no colour means transparent.
    template <class Shade>
    static bool paint(int width, int height, Shade shade) {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color4F c = shade(Point(x + 0.5f, y + 0.5f)).value_or(kTransparent);
                for (float channel : {c.r * c.a, c.g * c.a, c.b * c.a, c.a}) {
                    pixels.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
                }
            }
        }
        // Must come before the return, because the request expects its bitmap by then. The pixel
        // buffer lives only as long as this call.
        nativeInitBitmapDC(width, height, pixels.data(), pixels.size());
        return true;
    }
};

// Swaps a host in for the length of a scope. Installing hands back the host before it, which the
// destructor reinstates, also when an ASSERT leaves the test early. In these tests it nests inside
// the recording host of the fixture: as a local of the test body it goes first, so the hosts come
// off in the reverse order of their installation.
class InstalledHost {
public:
    explicit InstalledHost(std::unique_ptr<HostServices> host)
        : previous_(HostServices::install(std::move(host))) {}
    ~InstalledHost() { HostServices::install(std::move(previous_)); }

private:
    std::unique_ptr<HostServices> previous_;
};

class VTGenGuiUtilsTexturesTest : public ::testing::Test {
protected:
    // Without a surface nothing can be drawn, so the ASSERT ends the test before its body runs.
    // The scale of 1 makes points and pixels the same, which the tests rely on when they compare
    // pixel counts with sizes in points.
    void SetUp() override {
        ASSERT_NE(HeadlessContext::surface(), nullptr);
        HeadlessContext::beginFrame(Size(8, 8));
        engine::RenderState::shared().setContentScaleFactor(1);
    }
    // GL state is shared by all tests in the process, so changes made while drawing are undone
    // here.
    void TearDown() override { engine::GlState::shared().restoreDefaults(); }

    // As a member it is installed before SetUp and removed after TearDown, anew for each test.
    testing_support::InstalledRecordingHost host_;

    // Leaves the test with a new context and reloaded graphics. The reload has to follow the
    // recreation, since it needs a live context. An ASSERT inside a helper returns from the helper
    // alone, which is why this one returns void.
    static void loseContext() {
        HeadlessContext::surface()->destroyContext();
        ASSERT_TRUE(HeadlessContext::surface()->recreateContext());
        engine::Stage::getInstance().reloadGraphics();
    }
};

}  // namespace

// ---- Thick paths ----

TEST_F(VTGenGuiUtilsTexturesTest, StripsAndOutlinesOfPathsCoverExactlyTheThickPath) {
    struct Case {
        const char* what;
        std::vector<Point> path;
        float length;
    };
    // Straight paths and single turns run in every direction, because left and right of the path
    // swap sides with it. Length is measured along the middle line: the U has 22 + 24 + 22 = 68.
    // Whole coordinates and an even width put all edges on pixel borders, so pixels can be counted
    // exactly.
    const Case cases[] = {
        {"right", {{14, 20}, {26, 20}}, 12},
        {"left", {{26, 20}, {14, 20}}, 12},
        {"up", {{20, 14}, {20, 26}}, 12},
        {"down", {{20, 26}, {20, 14}}, 12},
        {"right then up", {{10, 20}, {20, 20}, {20, 28}}, 18},
        {"right then down", {{10, 20}, {20, 20}, {20, 12}}, 18},
        {"left then up", {{30, 20}, {20, 20}, {20, 28}}, 18},
        {"left then down", {{30, 20}, {20, 20}, {20, 12}}, 18},
        {"up then right", {{20, 10}, {20, 20}, {28, 20}}, 18},
        {"up then left", {{20, 10}, {20, 20}, {12, 20}}, 18},
        {"down then right", {{20, 30}, {20, 20}, {28, 20}}, 18},
        {"down then left", {{20, 30}, {20, 20}, {12, 20}}, 18},
        {"a U", {{8, 30}, {8, 8}, {32, 8}, {32, 30}}, 68},
        {"a Z", {{6, 8}, {20, 8}, {20, 32}, {34, 32}}, 52},
    };
    const float width = 4;
    for (const Case& c : cases) {
        PointArray* path = PointArray::create();
        for (const Point& point : c.path) {
            path->addPoint(point);
        }
        // Each end adds half the width, so a path of 12 covers (12 + 4) x 4 = 64 pixels. A
        // right-angled turn changes nothing: what the outer side gains the inner side loses.
        const float area = (c.length + width) * width;

        HeadlessContext::beginFrame(Size(40, 40));
        const PointArray* strip = VTGenGuiUtils::getPolygonStripFromPath(path, width);
        drawStripPoly(strip->data(), static_cast<unsigned>(strip->count()), Color4F(1, 0, 0, 1));
        RefPtr<Image> frame = HeadlessContext::readFrame();
        // Only full red counts, so a gap between triangles, a half-covered pixel or a twisted
        // strip would change the number.
        EXPECT_EQ(countPixels(*frame, 0, 0, 40, 40, [](const Pixel& p) { return p == kRedPixel; }),
                  area)
            << c.what << ": the strip covers the path and its square ends, nothing else";

        const std::vector<Point>& outline =
            VTGenGuiUtils::getPolygonOutlineFromPath(path, width)->getPoints();
        // Twice the signed area, summed over the edges with the last corner joined to the first.
        // The sign depends on the direction of the outline, hence fabs below. An outline that
        // crossed itself would come out too small.
        float twiceArea = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Point& a = outline[i];
            const Point& b = outline[(i + 1) % outline.size()];
            twiceArea += a.x * b.y - b.x * a.y;
        }
        EXPECT_FLOAT_EQ(std::fabs(twiceArea) / 2, area) << c.what << ": the outline encloses it";
    }
}

// ---- Number strips ----

TEST_F(VTGenGuiUtilsTexturesTest, StripSlotsFollowEachOtherByTheCellWidthRoundedUp) {
    // A slot takes 21 whole pixels although the cell is 20.5 wide, so ten slots make 210. Slot 3
    // starts at 3 x 21 = 63, but its rectangle keeps the width of 20.5.
    const Size cell(20.5f, 20);
    Texture* strip = VTGenGuiUtils::textureForValuesRange(0, 10, cell, kFont, 16, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getPixelsWide(), 210);
    EXPECT_EQ(strip->getPixelsHigh(), 20);
    EXPECT_TRUE(strip->hasPremultipliedAlpha());
    EXPECT_TRUE(strip->isAntiAliased());
    EXPECT_EQ(VTGenGuiUtils::getValuesSlotRect(10, cell, 3), Rect(63, 0, 20.5f, 20));
    EXPECT_EQ(VTGenGuiUtils::getValuesSlotRect(10, cell, 9), Rect(189, 0, 20.5f, 20));
    // An index past the last slot or below zero gives the zero rectangle.
    EXPECT_EQ(VTGenGuiUtils::getValuesSlotRect(10, cell, 10), Rect::zero());
    EXPECT_EQ(VTGenGuiUtils::getValuesSlotRect(10, cell, -1), Rect::zero());

    RefPtr<Image> frame = drawWhole(strip);
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_GT(countPixels(*frame, slot * 21, 0, slot * 21 + 21, 20, isInk), 10) << slot;
    }
}

TEST_F(VTGenGuiUtilsTexturesTest, ASlotShowsItsNumberUprightAsTextAloneWouldShowIt) {
    const Size cell(24, 24);
    // The range is a first number and a count: 5, 6, 7, 8, so slot 2 holds the 7.
    Texture* strip = VTGenGuiUtils::textureForValuesRange(5, 4, cell, kFont, 20, nullptr);
    ASSERT_NE(strip, nullptr);

    RefPtr<Image> slot = drawTexture(strip, VTGenGuiUtils::getValuesSlotRect(4, cell, 2));
    RefPtr<Image> seven = drawText("7", cell, 20);
    RefPtr<Image> upsideDown = drawText("7", cell, 20, true);
    // Guards the next comparison, since two empty pictures would also be equal.
    EXPECT_GT(inkIn(*seven), 20);
    EXPECT_LE(differingPixels(*slot, *seven), 2);
    EXPECT_GT(differingPixels(*slot, *upsideDown), 20) << "the comparison tells the flip apart";
}

TEST_F(VTGenGuiUtilsTexturesTest, ValuesStripShowsStringsAndIntegersAndLeavesOtherSlotsEmpty) {
    const Size cell(24, 24);
    engine::ObjectArray* values = engine::ObjectArray::create();
    values->addObject(engine::StringObject::create("x"));
    values->addObject(engine::IntegerObject::create(42));
    // Neither a string nor an integer: its slot stays blank but keeps its place, so "ab" is still
    // in slot 3 and the strip is 4 x 24 = 96 wide.
    values->addObject(engine::BoolObject::create(true));
    values->addObject(engine::StringObject::create("ab"));
    Texture* strip = VTGenGuiUtils::textureForValues(values, cell, kFont, 20, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getPixelsWide(), 96);

    const auto slot = [&](int i) {
        return drawTexture(strip, VTGenGuiUtils::getValuesSlotRect(4, cell, i));
    };
    EXPECT_LE(differingPixels(*slot(0), *drawText("x", cell, 20)), 2);
    EXPECT_LE(differingPixels(*slot(1), *drawText("42", cell, 20)), 2);
    EXPECT_EQ(inkIn(*slot(2)), 0);
    EXPECT_LE(differingPixels(*slot(3), *drawText("ab", cell, 20)), 2);
}

// A range drawn with some numbers left out keeps every slot where it was: the shown numbers
// as the whole range draws them, the others (and those beyond what shown covers) empty.
TEST_F(VTGenGuiUtilsTexturesTest, ARangeLeavesTheNumbersNotShownEmptyInTheirSlots) {
    const Size cell(24, 24);
    // One entry fewer than the five slots. Of the numbers 5 to 9 only 6 and 8 are shown; slot 4
    // has no entry and counts as not shown.
    const std::vector<bool> shown = {false, true, false, true};
    RefPtr<Texture> whole(VTGenGuiUtils::textureForValuesRange(5, 5, cell, kFont, 20, nullptr));
    RefPtr<Texture> some(
        VTGenGuiUtils::textureForValuesRange(5, 5, cell, kFont, 20, nullptr, &shown));
    ASSERT_TRUE(whole && some);
    EXPECT_EQ(some->getPixelsWide(), whole->getPixelsWide());
    for (int i = 0; i < 5; ++i) {
        const Rect rect = VTGenGuiUtils::getValuesSlotRect(5, cell, i);
        RefPtr<Image> drawn = drawTexture(some.get(), rect);
        // The bound comes first so that shown is not read past its end for slot 4.
        const bool isShown = i < 4 && shown[static_cast<size_t>(i)];
        EXPECT_EQ(inkIn(*drawn) > 0, isShown) << "slot " << i;
        if (isShown) {
            // No tolerance here: leaving out neighbours must not shift or change a number at all.
            EXPECT_EQ(differingPixels(*drawn, *drawTexture(whole.get(), rect)), 0) << "slot " << i;
        }
    }
}

TEST_F(VTGenGuiUtilsTexturesTest, AFontDefinitionGivesTheStripsColour) {
    const Size cell(24, 24);
    // Sets neither a font name nor a size; the call passes those separately.
    engine::FontSpec red;
    red.fillColor = engine::Color3B(255, 0, 0);
    red.verticalAlignment = engine::VerticalTextAlignment::Center;
    struct Case {
        const engine::FontSpec* definition;
        Pixel ink;
    };
    for (const Case& c : {Case{nullptr, {255, 255, 255, 255}}, Case{&red, {255, 0, 0, 255}}}) {
        Texture* strip = VTGenGuiUtils::textureForValuesRange(8, 1, cell, kFont, 20, c.definition);
        ASSERT_NE(strip, nullptr);
        RefPtr<Image> frame = drawWhole(strip);
        // Exact equality counts only fully covered pixels, so soft glyph edges do not matter.
        EXPECT_GT(countPixels(*frame, 0, 0, 24, 24, [&](const Pixel& p) { return p == c.ink; }), 10)
            << int(c.ink.g);
    }
}

TEST_F(VTGenGuiUtilsTexturesTest, AStripTooWideForOneTextureWrapsIntoRowsAndEverySlotReads) {
    // The clues 0 to 200 of a large puzzle in boxes of 211 pixels.
    const int count = 201;
    const Size cell(211, 211);
    const float fontSize = 211 / 1.1f;
    // Depends on the GL implementation, so the number of slots per row is not fixed. In one row
    // the strip would need 201 x 211 = 42411 pixels. A limit of 4096, for example, has room for 19
    // whole slots side by side.
    const int limit = Texture::getMaxTextureSize();
    ASSERT_GT(count * 211, limit) << "the strip must not fit in one row for this test";

    Texture* strip = VTGenGuiUtils::textureForValuesRange(0, count, cell, kFont, fontSize, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_LE(strip->getPixelsWide(), limit);
    EXPECT_LE(strip->getPixelsHigh(), limit);

    // Stays -1 until a slot lies below the first row; the ASSERT after the loop then proves that
    // the strip did wrap.
    int firstOfSecondRow = -1;
    for (int i = 0; i < count; ++i) {
        const Rect slot = VTGenGuiUtils::getValuesSlotRect(count, cell, i);
        // Each slot must lie wholly within the texture, or drawing it would read beyond the edge.
        ASSERT_LE(slot.getMaxX(), strip->getContentSize().width) << i;
        ASSERT_LE(slot.getMaxY(), strip->getContentSize().height) << i;
        if (firstOfSecondRow < 0 && slot.origin.y > 0) {
            firstOfSecondRow = i;
        }
        EXPECT_GT(inkIn(*drawTexture(strip, slot)), 1000) << "slot " << i;
    }
    ASSERT_GT(firstOfSecondRow, 0);
    // The second row starts at the left edge again, directly below the first with no gap.
    EXPECT_EQ(VTGenGuiUtils::getValuesSlotRect(count, cell, firstOfSecondRow),
              Rect(0, 211, 211, 211));
    // The places where a wrong row or column would show: both sides of the first wrap, and the
    // very last slot. The large glyphs have longer edges, so more pixels may differ than in the
    // small strips.
    for (int i : {firstOfSecondRow - 1, firstOfSecondRow, count - 1}) {
        RefPtr<Image> slot = drawTexture(strip, VTGenGuiUtils::getValuesSlotRect(count, cell, i));
        EXPECT_LE(differingPixels(*slot, *drawText(std::to_string(i), cell, fontSize)), 20)
            << "slot " << i << " shows " << i;
    }
}

TEST_F(VTGenGuiUtilsTexturesTest, AStripIsRebuiltAfterTheContextIsLost) {
    const Size cell(24, 24);
    // Held by a RefPtr, since the same texture object has to survive the loss and be drawn again.
    RefPtr<Texture> strip(VTGenGuiUtils::textureForValuesRange(1, 3, cell, kFont, 20, nullptr));
    ASSERT_TRUE(strip);
    const Rect two = VTGenGuiUtils::getValuesSlotRect(3, cell, 1);
    // Read back into an image before the loss, so the picture can still be compared once the
    // context is gone. Slot 1 of the range starting at 1 shows the 2.
    RefPtr<Image> before = drawTexture(strip.get(), two);
    loseContext();

    // Rules out that two blank pictures pass for a successful rebuild.
    EXPECT_GT(inkIn(*before), 20);
    EXPECT_LE(differingPixels(*drawTexture(strip.get(), two), *before), 2);
}

TEST_F(VTGenGuiUtilsTexturesTest, NoStripWithoutSlots) {
    // An empty list, a count of zero and a cell without width each give null and not an empty
    // texture, so callers have to check for null.
    EXPECT_EQ(VTGenGuiUtils::textureForValues(engine::ObjectArray::create(), Size(24, 24), kFont,
                                              20, nullptr),
              nullptr);
    EXPECT_EQ(VTGenGuiUtils::textureForValuesRange(0, 0, Size(24, 24), kFont, 20, nullptr),
              nullptr);
    EXPECT_EQ(VTGenGuiUtils::textureForValuesRange(0, 3, Size(0, 24), kFont, 20, nullptr), nullptr);
    EXPECT_EQ(VTGenGuiUtils::getValuesSlotRect(0, Size(24, 24), 0), Rect::zero());
}

// ---- Host-drawn pictures ----

TEST_F(VTGenGuiUtilsTexturesTest, ACircleDrawnByTheHostBecomesATextureOfItsWholePixels) {
    InstalledHost painter(std::make_unique<PaintingHost>());
    const Color4F red(1, 0, 0, 1);
    const Color4F blue(0, 0, 1, 1);
    // The fractions of the size are dropped: 24.7 by 24.2 becomes 24 by 24 pixels.
    RefPtr<Texture> circle(VTGenGuiUtils::textureCircleInRect(10, 24.7f, 24.2f, red, blue, 2));
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->getPixelsWide(), 24);
    EXPECT_EQ(circle->getPixelsHigh(), 24);
    EXPECT_TRUE(circle->hasPremultipliedAlpha());

    // Used twice, before and after the context is lost, so both drawings are held to the same
    // picture.
    const auto expectPicture = [](const Image& frame) {
        EXPECT_EQ(pixelAt(frame, 12, 12), kRedPixel) << "the centre is filled";
        EXPECT_EQ(pixelAt(frame, 12, 21), (Pixel{0, 0, 255, 255})) << "the rim is stroked";
        EXPECT_EQ(pixelAt(frame, 0, 0), Pixel{}) << "the corners stay clear";
        EXPECT_EQ(pixelAt(frame, 23, 23), Pixel{});
    };
    expectPicture(*drawWhole(circle.get()));
    loseContext();
    expectPicture(*drawWhole(circle.get()));
}

TEST_F(VTGenGuiUtilsTexturesTest, ARoundedRectangleDrawnByTheHostHasRoundCornersAndFullEdges) {
    InstalledHost painter(std::make_unique<PaintingHost>());
    const Color4F white(1, 1, 1, 1);
    Texture* button = VTGenGuiUtils::textureRoundedRect(8, 8, 40, 20, white, white, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPixelsWide(), 40);
    EXPECT_EQ(button->getPixelsHigh(), 20);

    RefPtr<Image> frame = drawWhole(button);
    const Pixel opaqueWhite{255, 255, 255, 255};
    EXPECT_EQ(pixelAt(*frame, 20, 10), opaqueWhite);
    EXPECT_EQ(pixelAt(*frame, 0, 10), opaqueWhite) << "the middle of the left edge";
    EXPECT_EQ(pixelAt(*frame, 20, 19), opaqueWhite) << "the middle of the top edge";
    // One pixel in from each corner, in both directions, still lies outside the rounding of radius
    // 8.
    for (const auto& corner :
         {std::pair{1, 1}, std::pair{38, 1}, std::pair{1, 18}, std::pair{38, 18}}) {
        EXPECT_EQ(pixelAt(*frame, corner.first, corner.second), Pixel{})
            << corner.first << ", " << corner.second;
    }
}

TEST_F(VTGenGuiUtilsTexturesTest, NoTextureWhenTheHostDrawsNothing) {
    // The recording host has every method and replies with nothing.
    EXPECT_EQ(VTGenGuiUtils::textureCircleInRect(10, 20, 20, kTransparent, kTransparent, 0),
              nullptr);
    host_->setMissing("createDrawableBitmap");
    EXPECT_EQ(VTGenGuiUtils::textureFromDrawable("icon_puzzlesolved", true), nullptr);
}
