/*
 * Runs the desktop host behind the calls that puzzle code makes and checks what comes out: events
 * for the window, device facts, strings and drawn bitmaps. The fixture installs a
 * DesktopHostServices as the process-wide host, so free functions and VTAppUtils reach it without
 * being given it. Its event callback appends to a list in the fixture. Images are read back as raw
 * pixel bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/base/RefPtr.h"
#include "generic/gui/VTGenGuiImage.h"
#include "generic/puzzle/HostCallbacks.h"
#include "generic/puzzle/VTAppUtils.h"
#include "host/desktop/DesktopHostServices.h"

using engine::Color4F;

namespace {

class DesktopHostServicesTest : public ::testing::Test {
protected:
    DesktopHostServicesTest() {
        DesktopHostOptions options;
        options.density = 2;
        options.width = 360;
        options.height = 640;
        // The callback captures this, so the host must not outlive the fixture.
        auto desktop = std::make_unique<DesktopHostServices>(
            options, [this](const HostEvent& event) { events.push_back(event); });
        // The raw pointer is taken before ownership moves to HostServices, and stays usable while
        // this host is installed.
        host = desktop.get();
        previous = HostServices::install(std::move(desktop));
    }
    // Putting the former host back takes the desktop one out of use while the event list still
    // exists, since members are destroyed after this body.
    ~DesktopHostServicesTest() override { HostServices::install(std::move(previous)); }

    static engine::RefPtr<VTGenGuiImage> image() {
        return engine::RefPtr<VTGenGuiImage>::adopt(engine::newObject<VTGenGuiImage>());
    }
    // Premultiplied RGBA of a pixel, rows from the top.
    static std::array<int, 4> pixel(const VTGenGuiImage& picture, int x, int y) {
        // A pixel takes 4 bytes and rows follow one another without padding: in a 24-pixel-wide
        // image, pixel (12, 3) starts at (3 * 24 + 12) * 4 = 336.
        const uint8_t* p =
            picture.getData().data() + (static_cast<size_t>(y) * picture.getWidth() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    DesktopHostServices* host = nullptr;
    std::unique_ptr<HostServices> previous;
    std::vector<HostEvent> events;
};

}  // namespace

TEST_F(DesktopHostServicesTest, CallbacksBecomeEvents) {
    host->onNativePuzzleChanged(5);
    exitPuzzle();
    playNextPuzzle();
    VTAppUtils::toastMessage("hello");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "puzzleChanged");
    EXPECT_EQ(events[0].code, 5);
    EXPECT_EQ(events[1].name, "exit");
    EXPECT_EQ(events[2].name, "next");
    EXPECT_EQ(events[3].text, "hello");
}

TEST_F(DesktopHostServicesTest, DeviceFactsAndStrings) {
    // The size is in device pixels: 360 by 640 times the density of 2.
    EXPECT_EQ(VTAppUtils::getDeviceSize(), engine::Size(720, 1280));
    EXPECT_FLOAT_EQ(VTAppUtils::getDeviceDensity(), 2);
    EXPECT_EQ(localizedString("AllCongratulationsButtonNext")->getString(), "Next");
    // A key without a text comes back as itself, not as null.
    EXPECT_EQ(localizedString("NoSuchKey")->getString(), "NoSuchKey");
    EXPECT_EQ(host->getNativeDeviceOrientation(), 0);
    host->setWindowSize(640, 360);
    EXPECT_EQ(host->getNativeDeviceOrientation(), 1);
}

TEST_F(DesktopHostServicesTest, CircleIsFilledInsideAndClearOutside) {
    auto circle = image();
    ASSERT_TRUE(circle->initWithCircle(10, 24, 24, Color4F(1, 0, 0, 1), Color4F(0, 0, 1, 1), 2));
    EXPECT_EQ(circle->getWidth(), 24);
    // Measured from the centre (12, 12), this point is fill. The corner is about 17 pixels away
    // and stays clear, and (12, 3), 9 pixels up, takes the blue stroke.
    EXPECT_EQ(pixel(*circle, 12, 12), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(*circle, 0, 0)[3], 0);
    EXPECT_GT(pixel(*circle, 12, 3)[2], 128);  // the stroke
}

TEST_F(DesktopHostServicesTest, RoundedRectangleHasRoundCornersAndPremultipliedColours) {
    auto rect = image();
    ASSERT_TRUE(
        rect->initWithRoundedRect(8, 8, 40, 20, Color4F(1, 1, 1, 0.5f), Color4F(1, 1, 1, 0.5f), 0));
    EXPECT_EQ(rect->getHeight(), 20);
    const auto centre = pixel(*rect, 20, 10);
    // Half of 255 is 127.5, so rounding may go either way. A colour not multiplied by alpha would
    // read 255 below.
    EXPECT_NEAR(centre[3], 128, 1);
    EXPECT_NEAR(centre[0], 128, 1);  // colour times alpha
    EXPECT_EQ(pixel(*rect, 0, 0)[3], 0);
}

TEST_F(DesktopHostServicesTest, TheFourDrawablesExistAndOthersDoNot) {
    for (const char* name :
         {"icon_puzzlesolved", "title_puzzlesolved", "barbutton_prev", "barbutton_next"}) {
        auto drawable = image();
        ASSERT_TRUE(drawable->initWithDrawable(name, true)) << name;
        // A load that succeeds could still give a blank picture, so nearly opaque pixels are
        // counted as well.
        int opaque = 0;
        for (int y = 0; y < drawable->getHeight(); ++y) {
            for (int x = 0; x < drawable->getWidth(); ++x) {
                opaque += pixel(*drawable, x, y)[3] > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 20) << name;
    }
    EXPECT_FALSE(image()->initWithDrawable("no_such_drawable", true));
}
