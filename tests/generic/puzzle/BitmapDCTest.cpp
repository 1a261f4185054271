/*
 * Follows a bitmap from request to image. A draw call on the single BitmapDC object is passed to
 * the installed host, whose reply arrives separately through nativeInitBitmapDC() and is kept
 * until takeData() hands it over. A recording host stands in for the real one, so the tests can
 * compare the exact arguments and decide whether and when a reply comes. Because the object is
 * shared by all tests, some take the data at the end just to leave it empty.
 */
#include "generic/puzzle/BitmapDC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Color4F.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::Color4F;
using engine::TextAlignment;
using testing_support::HostCall;
using testing_support::InstalledRecordingHost;
using testing_support::LogCapture;

namespace {

// Four different components make a swapped order visible in the recorded arguments.
constexpr Color4F kFill{1, 0.5f, 0.25f, 0.75f};
constexpr Color4F kStroke{0, 0, 1, 1};
using Arguments = std::vector<std::string>;
// kFill and kStroke as the host receives them: alpha, red, green, blue.
const Arguments kFillArguments = {"0.75", "1", "0.5", "0.25"};
const Arguments kStrokeArguments = {"1", "0", "0", "1"};

// Joins the groups into the flat list that the host records, so a colour can be written as one
// group in the table.
HostCall call(const char* method, std::initializer_list<Arguments> groups) {
    HostCall expected{method, {}};
    for (const Arguments& group : groups) {
        expected.arguments.insert(expected.arguments.end(), group.begin(), group.end());
    }
    return expected;
}

// Two pixels of four bytes each, enough for a 2 x 1 bitmap.
const uint8_t kTwoPixels[] = {10, 20, 30, 255, 40, 50, 60, 128};

BitmapDC& dc() {
    return BitmapDC::getInstance();
}

struct RequestCase {
    std::function<bool()> request;
    HostCall expected;
};

}  // namespace

TEST(BitmapDC, EachRequestReachesItsHostMethodWithTheArgumentsInTheHostsOrder) {
    InstalledRecordingHost host;
    // The numbers differ within most rows so that exchanged arguments show up. In the first row
    // the two "1" entries are different things: the first is the size argument and the second is
    // the code for right alignment.
    const std::vector<RequestCase> cases = {
        {[] {
             return dc().drawTextInRect("12", "font", 1, TextAlignment::Right, 2, 3, kFill,
                                        kStroke);
         },
         call("createBitmapForText",
              {{"12", "font", "1", "1", "2", "3"}, kFillArguments, kStrokeArguments})},
        {[] { return dc().drawTextCenteredInRect("A", "font", 1, 2, kFill, kStroke, 3); },
         call("createBitmapCharCenteredInRectFillStroke",
              {{"A", "font", "1", "2"}, kFillArguments, kStrokeArguments, {"3"}})},
        {[] { return dc().drawRoundedRect(4, 5, 60, 70, kFill, kStroke, 1.5f); },
         call("createRoundedRectBitmapFillStroke",
              {{"4", "5", "60", "70"}, kFillArguments, kStrokeArguments, {"1.5"}})},
        {[] { return dc().drawRoundedRectAlt(4, 5, 60, 70, kFill, kStroke, 1.5f); },
         call("createRoundedRectBitmapFillStrokeAlt",
              {{"4", "5", "60", "70"}, kFillArguments, kStrokeArguments, {"1.5"}})},
        {[] { return dc().drawCircle(8, 16, 17, kFill, kStroke, 2); },
         call("createCircleBitmapFillStroke",
              {{"8", "16", "17"}, kFillArguments, kStrokeArguments, {"2"}})},
        {[] { return dc().drawCircleGradient(8, 16, 17, kFill, kStroke, 2); },
         call("createCircleBitmapGradient",
              {{"8", "16", "17"}, kFillArguments, kStrokeArguments, {"2"}})},
        {[] { return dc().drawX(0.5f, 16, 17, kFill, 2); },
         call("createXBitmapStroke", {{"0.5", "16", "17"}, kFillArguments, {"2"}})},
        {[] { return dc().drawStar(16, 17, kFill); },
         call("createStarBitmapFillStroke", {{"16", "17"}, kFillArguments})},
        {[] { return dc().drawLine(16, 17, 1, 2, 3, 4, 5, kFill); },
         call("createLineBitmapStroke", {{"16", "17", "1", "2", "3", "4", "5"}, kFillArguments})},
        {[] { return dc().drawLineAlt(16, 17, 1, 2, 3, 4, 5, kFill); },
         call("createLineBitmapStrokeAlt",
              {{"16", "17", "1", "2", "3", "4", "5"}, kFillArguments})},
        {[] { return dc().drawDrawable("icon_puzzlesolved", true); },
         call("createDrawableBitmap", {{"icon_puzzlesolved", "true"}})},
    };
    for (const RequestCase& c : cases) {
        // Without clearing, calls from earlier rows would remain. Comparing with a list of one
        // also catches a request that calls the host twice.
        host->clearCalls();
        EXPECT_TRUE(c.request()) << c.expected;
        EXPECT_EQ(host->getCalls(), std::vector<HostCall>{c.expected});
    }
}

TEST(BitmapDC, TextAlignmentIsSentAsTheHostsCode) {
    EXPECT_EQ(BitmapDC::getAlignmentCode(TextAlignment::Left), -1);
    EXPECT_EQ(BitmapDC::getAlignmentCode(TextAlignment::Center), 0);
    EXPECT_EQ(BitmapDC::getAlignmentCode(TextAlignment::Right), 1);
    // A value outside the enum falls back to the code for centred text.
    EXPECT_EQ(BitmapDC::getAlignmentCode(static_cast<TextAlignment>(7)), 0) << "any other value";
}

TEST(BitmapDC, AMissingHostMethodIsLoggedAndTheRequestFails) {
    InstalledRecordingHost host;
    host->setMissing("createCircleBitmapFillStroke");
    LogCapture log;

    // The return value reports that the host lacks the method, and the log names it with its class
    // path.
    EXPECT_FALSE(dc().drawCircle(8, 16, 16, kFill, kStroke, 2));
    EXPECT_TRUE(log.has(engine::LogPriority::Error,
                        "com/vantorgames/generic/GenNativeBitmap/createCircleBitmapFillStroke() "
                        "not found"));
}

TEST(BitmapDC, SwapAlphaRotatesAWordLeftByEightBitsAndBack) {
    // The top byte moves to the bottom and the others move up: 11 22 33 44 becomes 22 33 44 11.
    // unswapAlpha() is the exact inverse.
    EXPECT_EQ(BitmapDC::swapAlpha(0x11223344u), 0x22334411u);
    EXPECT_EQ(BitmapDC::unswapAlpha(0x22334411u), 0x11223344u);
    EXPECT_EQ(BitmapDC::swapAlpha(0xFF000000u), 0x000000FFu);
}

TEST(BitmapDC, AReplyIsHeldUntilAnImageTakesItOnce) {
    ASSERT_TRUE(nativeInitBitmapDC(2, 1, kTwoPixels, sizeof kTwoPixels));
    EXPECT_EQ(dc().getWidth(), 2);
    EXPECT_EQ(dc().getHeight(), 1);

    auto words = dc().takeData();
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 2u);
    for (size_t i = 0; i < words->size(); ++i) {
        uint32_t received = 0;
        // Copying the four bytes reads them in the machine's own byte order without an alignment
        // problem, so the expected word is right on little and big endian machines alike.
        std::memcpy(&received, kTwoPixels + 4 * i, 4);
        EXPECT_EQ((*words)[i], BitmapDC::swapAlpha(received)) << "word " << i;
    }
    EXPECT_FALSE(dc().hasData()) << "handed over";
    // A second take yields nothing, so a bitmap cannot end up in two images.
    EXPECT_FALSE(dc().takeData());
}

TEST(BitmapDC, ARequestTheHostAnswersWithoutAReplyLeavesNoBitmap) {
    InstalledRecordingHost host;
    // Leaves an earlier bitmap in place, which the next request has to discard.
    ASSERT_TRUE(nativeInitBitmapDC(2, 1, kTwoPixels, sizeof kTwoPixels));

    // True only means that the host has the method. Whether a bitmap arrived has to be asked with
    // hasData().
    EXPECT_TRUE(dc().drawStar(2, 1, kFill));
    EXPECT_FALSE(dc().hasData()) << "the earlier bitmap is not the star";
}

TEST(BitmapDC, AReplyFromInsideTheRequestIsKept) {
    InstalledRecordingHost host;
    // The hook replies while drawStar() is still running. The old bitmap therefore has to be
    // dropped before the host is called: clearing it afterwards would throw away this reply.
    host->onCall = [](const HostCall& call) {
        if (call.method == "createStarBitmapFillStroke") {
            nativeInitBitmapDC(2, 1, kTwoPixels, 8);
        }
    };

    EXPECT_TRUE(dc().drawStar(2, 1, kFill));
    EXPECT_TRUE(dc().hasData());
    // Empties the shared object so that no bitmap is left for a later test.
    dc().takeData();
}

TEST(BitmapDC, ABitmapThatCannotBeAnImageIsRefused) {
    struct Case {
        const char* what;
        int width;
        int height;
        size_t length;
        const char* message;
    };
    const std::vector<uint8_t> pixels(16, 0);
    // Both sides are checked as well as the byte count, and the message tells which check refused
    // the bitmap. 65536 is one more than the largest side. In the last row 2 x 2 pixels need 16
    // bytes and 15 are given.
    const Case cases[] = {
        {"negative width", -1, 1, 16, "nativeInitBitmapDC: a bitmap of -1 x 1 pixels refused"},
        {"negative height", 1, -4, 16, "nativeInitBitmapDC: a bitmap of 1 x -4 pixels refused"},
        {"too wide", 65536, 1, 16, "nativeInitBitmapDC: a bitmap of 65536 x 1 pixels refused"},
        {"too tall", 1, 65536, 16, "nativeInitBitmapDC: a bitmap of 1 x 65536 pixels refused"},
        {"bytes short of width x height x 4", 2, 2, 15,
         "nativeInitBitmapDC: 15 bytes for a bitmap of 2 x 2 pixels refused"},
    };
    for (const Case& c : cases) {
        // A valid bitmap is stored before each bad one, so the check at the end of the loop proves
        // that a refusal also discards what was held.
        ASSERT_TRUE(nativeInitBitmapDC(2, 1, kTwoPixels, sizeof kTwoPixels));
        LogCapture log;
        EXPECT_FALSE(nativeInitBitmapDC(c.width, c.height, pixels.data(), c.length)) << c.what;
        EXPECT_TRUE(log.has(engine::LogPriority::Error, c.message)) << c.what;
        EXPECT_FALSE(dc().hasData()) << c.what << ": nothing is kept, not even the earlier one";
    }
    LogCapture log;
    // The length of 4 is just right for one pixel, so only the null pointer can be the reason for
    // the refusal.
    EXPECT_FALSE(nativeInitBitmapDC(1, 1, nullptr, 4)) << "no bytes at all";
    // 65535 pixels at four bytes each come to 262140 bytes, which shows that the limit itself is
    // still accepted.
    const std::vector<uint8_t> widest(65535 * 4, 0);
    EXPECT_TRUE(nativeInitBitmapDC(65535, 1, widest.data(), widest.size())) << "the largest side";
    dc().takeData();
}

TEST(BitmapDC, ExtraBytesBeyondTheBitmapAreIgnored) {
    // One pixel needs four bytes and eight are passed. Too many bytes are accepted, too few are
    // not, and only one word is kept.
    ASSERT_TRUE(nativeInitBitmapDC(1, 1, kTwoPixels, sizeof kTwoPixels));
    auto words = dc().takeData();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->size(), 1u);
}
