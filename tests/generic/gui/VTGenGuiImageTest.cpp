/*
 * Checks that an image asks the host for a bitmap and takes over whatever the host hands back. The
 * request runs from an initialiser to the recording host, whose reply function passes bytes to
 * nativeInitBitmapDC; these land in the shared BitmapDC, from which the image takes them. As that
 * store is shared by all images, the tests also check that it is emptied and that an old bitmap is
 * not picked up by mistake. Failures covered are a missing host method, no reply, and a reply that
 * is refused or empty.
 */
#include "generic/gui/VTGenGuiImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "generic/puzzle/BitmapDC.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::Color4F;
using engine::RefPtr;
using testing_support::HostCall;
using testing_support::InstalledRecordingHost;
using testing_support::LogCapture;

namespace {

constexpr Color4F kColour{1, 1, 1, 1};
// Two pixels of four bytes each, which fits a bitmap of 2 × 1 exactly.
const std::vector<uint8_t> kTwoPixels = {10, 20, 30, 255, 40, 50, 60, 128};

RefPtr<VTGenGuiImage> newImage() {
    return RefPtr<VTGenGuiImage>::adopt(engine::newObject<VTGenGuiImage>());
}

// A host that answers every bitmap request with the bytes as a bitmap of width × height.
void replyWith(InstalledRecordingHost& host, int width, int height, std::vector<uint8_t> bytes) {
    // Captures by value because the host keeps the function and calls it long after replyWith has
    // returned.
    host->onCall = [=](const HostCall& call) {
        // True when the name starts with "create": rfind with position 0 can match nowhere but at
        // the front. Other host calls get no bitmap.
        if (call.method.rfind("create", 0) == 0) {
            nativeInitBitmapDC(width, height, bytes.data(), bytes.size());
        }
    };
}

// Pairs an initialiser with the host method it must call. The same name serves as the expected
// call and as the method to take away.
struct Initialiser {
    const char* hostMethod;
    std::function<bool(VTGenGuiImage&)> init;
};

// A new initialiser needs an entry here; both the success test and the missing-method test walk
// this list.
const std::vector<Initialiser>& everyInitialiser() {
    static const std::vector<Initialiser> initialisers = {
        {"createBitmapForText",
         [](VTGenGuiImage& i) {
             return i.initWithTextInRect("7", "font", 0, engine::TextAlignment::Left, 0, 0, kColour,
                                         kColour);
         }},
        {"createBitmapCharCenteredInRectFillStroke",
         [](VTGenGuiImage& i) {
             return i.initWithTextCenteredInRect("7", "font", 0, 0, kColour, kColour, 0);
         }},
        {"createRoundedRectBitmapFillStroke",
         [](VTGenGuiImage& i) { return i.initWithRoundedRect(1, 1, 2, 1, kColour, kColour, 1); }},
        {"createRoundedRectBitmapFillStrokeAlt",
         [](VTGenGuiImage& i) {
             return i.initWithRoundedRectAlt(1, 1, 2, 1, kColour, kColour, 1);
         }},
        {"createCircleBitmapFillStroke",
         [](VTGenGuiImage& i) { return i.initWithCircle(1, 2, 1, kColour, kColour, 1); }},
        {"createCircleBitmapGradient",
         [](VTGenGuiImage& i) { return i.initWithCircleGradient(1, 2, 1, kColour, kColour, 1); }},
        {"createXBitmapStroke", [](VTGenGuiImage& i) { return i.initWithX(0, 2, 1, kColour, 1); }},
        {"createStarBitmapFillStroke",
         [](VTGenGuiImage& i) { return i.initWithStar(2, 1, kColour); }},
        {"createLineBitmapStroke",
         [](VTGenGuiImage& i) { return i.initWithLine(2, 1, 0, 0, 2, 1, 1, kColour); }},
        {"createLineBitmapStrokeAlt",
         [](VTGenGuiImage& i) { return i.initWithLineAlt(2, 1, 0, 0, 2, 1, 1, kColour); }},
        {"createDrawableBitmap",
         [](VTGenGuiImage& i) { return i.initWithDrawable("barbutton_next", true); }},
    };
    return initialisers;
}

}  // namespace

TEST(VTGenGuiImage, TheImageHoldsTheHostsBytesInTheOrderSent) {
    InstalledRecordingHost host;
    replyWith(host, 2, 1, kTwoPixels);
    RefPtr<VTGenGuiImage> image = newImage();

    ASSERT_TRUE(image->initWithCircle(1, 2, 1, kColour, kColour, 0));
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getHeight(), 1);
    // The bytes must arrive unconverted, the half-transparent second pixel included.
    EXPECT_EQ(image->getData(), kTwoPixels);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    EXPECT_FALSE(BitmapDC::getInstance().hasData()) << "the image took the bitmap";
}

TEST(VTGenGuiImage, EachInitialiserSendsItsRequestAndTakesTheReply) {
    InstalledRecordingHost host;
    replyWith(host, 2, 1, kTwoPixels);
    for (const Initialiser& initialiser : everyInitialiser()) {
        // Leaves just this initialiser's request in the list, so the comparison also catches a
        // second, unwanted call.
        host->clearCalls();
        RefPtr<VTGenGuiImage> image = newImage();
        EXPECT_TRUE(initialiser.init(*image)) << initialiser.hostMethod;
        EXPECT_EQ(host->getCallNames(), std::vector<std::string>{initialiser.hostMethod});
        EXPECT_EQ(image->getData(), kTwoPixels) << initialiser.hostMethod;
    }
}

TEST(VTGenGuiImage, EachInitialiserFailsWhenTheHostLacksTheMethod) {
    InstalledRecordingHost host;
    replyWith(host, 2, 1, kTwoPixels);
    for (const Initialiser& initialiser : everyInitialiser()) {
        // A good reply is in place all the same, so the missing method is what makes the
        // initialiser fail.
        host->setMissing(initialiser.hostMethod);
        EXPECT_FALSE(initialiser.init(*newImage())) << initialiser.hostMethod;
    }
}

TEST(VTGenGuiImage, AHostThatDrawsNothingFailsTheImageInsteadOfReusingTheLastBitmap) {
    InstalledRecordingHost host;
    // Leaves a valid bitmap in the shared store, while the host has no reply function. An image
    // that did not look for a fresh reply would succeed with these old pixels.
    ASSERT_TRUE(nativeInitBitmapDC(2, 1, kTwoPixels.data(), kTwoPixels.size()));
    LogCapture log;

    EXPECT_FALSE(newImage()->initWithRoundedRect(1, 1, 2, 1, kColour, kColour, 1));
    EXPECT_TRUE(
        log.has(engine::LogPriority::Error, "VTGenGuiImage: the host handed back no picture"));
}

TEST(VTGenGuiImage, ARefusedOrEmptyReplyFailsTheImage) {
    // 2 × 2 pixels need 16 bytes and get 8. The empty bitmap has a byte count that fits its size,
    // so it must be turned down for having no pixels.
    struct Case {
        const char* what;
        int width;
        int height;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"too few bytes", 2, 2, kTwoPixels},
        {"too wide", 65536, 1, kTwoPixels},
        {"no pixels", 0, 0, {}},
    };
    for (const Case& c : cases) {
        InstalledRecordingHost host;
        replyWith(host, c.width, c.height, c.bytes);
        LogCapture log;
        EXPECT_FALSE(newImage()->initWithCircle(1, 2, 2, kColour, kColour, 0)) << c.what;
        // Asks merely that the failure is logged, since the three cases may fail at different
        // points.
        EXPECT_FALSE(log.lines().empty()) << c.what;
    }
}
