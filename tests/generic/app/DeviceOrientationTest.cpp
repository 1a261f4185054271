/*
 * Checks the device orientation against the shape of the window. A recording host supplies the
 * reported value, the stage's design size supplies the width and height, and a table pairs both
 * with the answer.
 */
#include <gtest/gtest.h>

#include "engine/stage/Stage.h"
#include "generic/app/DeviceOrientation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/puzzle/RecordingHostServices.h"

using engine::Size;
using testing_support::InstalledRecordingHost;

namespace {

// The stage's design size stands for the window.
class DeviceOrientationTest : public ::testing::Test {
protected:
    // The stage is a singleton that outlives the test, so a 1 by 1 square replaces the last window
    // shape.
    ~DeviceOrientationTest() override {
        engine::Stage::getInstance().setDesignResolutionSize(Size(1, 1),
                                                             engine::ResolutionPolicy::ExactFit);
    }
    static void window(float width, float height) {
        engine::Stage::getInstance().setDesignResolutionSize(Size(width, height),
                                                             engine::ResolutionPolicy::ExactFit);
    }
    InstalledRecordingHost host;
};

}  // namespace

TEST_F(DeviceOrientationTest, OrientationAgreesWithTheWindow) {
    struct Case {
        int reported;
        float width, height;
        int expected;
    };
    // Wide windows expect odd answers, so 0 becomes 1 and 2 becomes 3. Tall ones expect even
    // answers, with 3 wrapping round to 0. A square keeps the reported 0.
    const Case cases[] = {{0, 640, 360, 1}, {2, 640, 360, 3}, {1, 640, 360, 1}, {1, 360, 640, 2},
                          {3, 360, 640, 0}, {0, 360, 640, 0}, {0, 400, 400, 0}};
    for (const Case& c : cases) {
        host->orientation = c.reported;
        window(c.width, c.height);
        EXPECT_EQ(getDeviceOrientation(), c.expected) << c.reported << " " << c.width;
    }
    host->setMissing("getNativeDeviceOrientation");
    testing_support::LogCapture log;
    window(640, 360);
    EXPECT_EQ(getDeviceOrientation(), -1);
    EXPECT_TRUE(log.contains("GenPuzzleActivity/getNativeDeviceOrientation() not found"));
}
