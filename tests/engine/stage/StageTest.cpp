/*
 * Drives the stage one frame at a time: a test changes the screen stack, a timer or a setting,
 * draws a frame and then compares pixels, counts or the running screen. Screen changes wait for
 * the next frame, so the order of changing, drawing and checking matters. A frame also moves
 * timers on by the time the clock has advanced and drains the object pool. The last part repeats
 * one check for several resolution policies, on a frame twice as wide as its design.
 */
#include "engine/stage/Stage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/StringObject.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "tests/support/stage/StageFixture.h"

namespace {

using engine::Color3B;
using engine::Pixel;
using engine::Point;
using engine::Rect;
using engine::RefPtr;
using engine::ResolutionPolicy;
using engine::Screen;
using engine::Size;
using engine::SolidColorLayer;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// A screen filled with one colour.
Screen* filledScreen(const Color3B& color) {
    Screen* screen = Screen::create();
    screen->addChild(SolidColorLayer::create(color, 255));
    return screen;
}

class StageTest : public testing_support::StageFixture {};

TEST_F(StageTest, ScreenChangesTakeEffectAtTheNextFrame) {
    // The first frame makes the fixture's screen the running one, so the push below has a screen
    // to take over from.
    drawFrame();
    Screen* root = screen();
    Screen* pushed = filledScreen(Color3B(255, 0, 0));
    stage().pushScreen(pushed);
    EXPECT_EQ(stage().getRunningScreen(), root) << "until the next frame";
    EXPECT_EQ(pixel(*drawFrame(), 5, 5), kRed);
    EXPECT_EQ(stage().getRunningScreen(), pushed);
    // The root has stopped but keeps its place on the stack, which is why the count below is 3:
    // root, red and blue.
    EXPECT_FALSE(root->isRunning());
    EXPECT_TRUE(pushed->isRunning());

    stage().pushScreen(filledScreen(Color3B(0, 0, 255)));
    EXPECT_EQ(pixel(*drawFrame(), 5, 5), kBlue);
    EXPECT_EQ(stage().getScreenCount(), 3u);

    // Popping to the root makes the screens above leave at once; the running screen stays the
    // one drawn last until the next frame.
    Screen* top = stage().getRunningScreen();
    stage().popToRootScreen();
    EXPECT_EQ(stage().getScreenCount(), 1u);
    EXPECT_EQ(stage().getRunningScreen(), top);
    EXPECT_FALSE(top->isRunning());
    drawFrame();
    EXPECT_EQ(stage().getRunningScreen(), root);
    EXPECT_TRUE(root->isRunning());
}

TEST_F(StageTest, PopAndReplaceSwitchBackAndAcross) {
    drawFrame();
    stage().pushScreen(filledScreen(Color3B(255, 0, 0)));
    drawFrame();
    stage().popScreen();
    // The fixture's own screen is empty, so black here means that the red one is no longer drawn.
    EXPECT_EQ(pixel(*drawFrame(), 5, 5), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(stage().getRunningScreen(), screen());

    stage().replaceScreen(filledScreen(Color3B(0, 0, 255)));
    EXPECT_EQ(pixel(*drawFrame(), 5, 5), kBlue);
    // Replacing swaps the top entry, so the count stays at 1 where a push would have made it 2.
    EXPECT_EQ(stage().getScreenCount(), 1u);
    EXPECT_FALSE(screen()->isRunning());
}

TEST_F(StageTest, AFrameTicksTimersAndActionsByTheClockAndDrainsThePool) {
    struct Counter : engine::SceneNode {
        void tick(float dt) { seconds += dt; }
        float seconds = 0;
    };
    RefPtr<Counter> counter = RefPtr<Counter>::adopt(engine::newObject<Counter>());
    screen()->addChild(counter.get());
    counter->schedule(&Counter::tick);
    // The first frame adds no time to the counter; only the 0.25 and 0.5 that follow make up the
    // 0.75.
    drawFrame();
    drawFrame(0.25);
    drawFrame(0.5);
    EXPECT_FLOAT_EQ(counter->seconds, 0.75f);

    engine::StringObject* kept = engine::StringObject::create("kept");
    // The new object's one reference belongs to the pool. The test adds its own, making 2, so the
    // object survives the drain with 1 and can still be looked at.
    kept->retain();
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    drawFrame();
    EXPECT_EQ(kept->getReferenceCount(), 1u) << "the frame drained the pool";
    kept->release();
    // Takes the timer out of the scheduler, so that no entry for this node is left behind by the
    // test.
    counter->unscheduleAllSelectors();
}

TEST_F(StageTest, TheDrawCallCountIsTheLastFramesAndStatsAddTheirLabel) {
    screen()->addChild(SolidColorLayer::create(Color3B(255, 0, 0), 255));
    screen()->addChild(SolidColorLayer::create(Color3B(0, 255, 0), 255, Size(8, 8)));
    drawFrame();
    EXPECT_EQ(stage().getDrawCallCount(), 2u);

    stage().setDisplayStats(true);
    RefPtr<engine::Image> frame = drawFrame();
    // Switched off before the checks, so a failing one cannot leave the label on for other tests.
    // The count still describes the frame already drawn: two layers and the label.
    stage().setDisplayStats(false);
    EXPECT_EQ(stage().getDrawCallCount(), 3u);
    const auto notBackground = [](const Pixel& p) { return !(p.r == 255 && p.g == 0); };
    // The green square covers x 0 to 7 and would also count as not background, so the search
    // starts at x 8.
    EXPECT_GT(testing_support::countPixels(*frame, 8, 0, 64, 16, notBackground), 10)
        << "the label in the bottom-left corner";
}

TEST_F(StageTest, AnimationIntervalAndContentScaleFactorAreKept) {
    stage().setAnimationInterval(0.025);
    EXPECT_DOUBLE_EQ(stage().getAnimationInterval(), 0.025);
    stage().setAnimationInterval(0);
    // An interval of zero is rejected and the earlier value stays in force.
    EXPECT_DOUBLE_EQ(stage().getAnimationInterval(), 0.025) << "refused";
    stage().setContentScaleFactor(2);
    EXPECT_FLOAT_EQ(stage().getContentScaleFactor(), 2);
    stage().setContentScaleFactor(1);
}

TEST_F(StageTest, CaptureDrawsTheRunningScreenWithoutMovingTime) {
    screen()->addChild(SolidColorLayer::create(Color3B(255, 0, 0), 255));
    drawFrame();
    const unsigned drawCalls = stage().getDrawCallCount();
    clock_.advance(10);
    RefPtr<engine::Image> image(stage().captureFrame());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_EQ(image->getPixel(3, 3), kRed);
    // The capture draws the screen once more, yet the count must remain that of the last regular
    // frame.
    EXPECT_EQ(stage().getDrawCallCount(), drawCalls);
}

TEST_F(StageTest, ScreenshotIsSavedAsPng) {
    testing_support::TempDir dir;
    screen()->addChild(SolidColorLayer::create(Color3B(0, 0, 255), 255));
    drawFrame();
    ASSERT_TRUE(stage().saveScreenshot(dir.file("frame.png")));
    RefPtr<engine::Image> saved(engine::Image::createWithPngFile(dir.file("frame.png")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getPixel(60, 60), kBlue);
}

// One policy with the viewport it must give, in frame pixels, and a pair of matching points:
// windowPoint has y running down from the top, glPoint is in design units with y running up from
// the bottom.
struct PolicyCase {
    const char* name;
    ResolutionPolicy policy;
    Rect viewport;
    Point windowPoint;
    Point glPoint;
};

// A 200 × 100 frame showing a 100 × 100 design.
class DesignResolutionTest : public testing_support::StageFixture,
                             public ::testing::WithParamInterface<PolicyCase> {
protected:
    DesignResolutionTest() : StageFixture(Size(200, 100)) {}
};

TEST_P(DesignResolutionTest, ThePolicyPlacesTheDesignAreaOnTheFrame) {
    const PolicyCase& c = GetParam();
    stage().setDesignResolutionSize(Size(100, 100), c.policy);
    EXPECT_EQ(stage().getWinSize(), Size(100, 100));
    EXPECT_EQ(stage().getViewport(), c.viewport);
    // For NoBorder, window (100, 50) is 50 up from the bottom of the frame and 100 up from the
    // viewport's bottom at -50; divided by the scale of 2 this gives (50, 50).
    EXPECT_EQ(stage().convertToGl(c.windowPoint), c.glPoint);

    screen()->addChild(SolidColorLayer::create(Color3B(255, 0, 0), 255, Size(50, 100)));
    RefPtr<engine::Image> frame = drawFrame();
    // The design's left half is red: where it lands on the frame depends on the policy.
    const int redEdge = static_cast<int>(c.viewport.origin.x + c.viewport.size.width / 2);
    // For ShowAll the edge is at 50 + 100 / 2 = 100. Sampling two pixels to each side keeps the
    // check off the boundary itself.
    EXPECT_EQ(pixel(*frame, redEdge - 2, 50), kRed);
    EXPECT_EQ(pixel(*frame, redEdge + 2, 50), (Pixel{0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Policies, DesignResolutionTest,
                         ::testing::Values(
                             // Fit inside: scale 1, bordered left and right.
                             PolicyCase{"ShowAll", ResolutionPolicy::ShowAll, Rect(50, 0, 100, 100),
                                        Point(50, 0), Point(0, 100)},
                             // Cover: scale 2, the top and bottom quarters cut off.
                             PolicyCase{"NoBorder", ResolutionPolicy::NoBorder,
                                        Rect(0, -50, 200, 200), Point(100, 50), Point(50, 50)},
                             // Stretch: 2 across, 1 up.
                             PolicyCase{"ExactFit", ResolutionPolicy::ExactFit,
                                        Rect(0, 0, 200, 100), Point(100, 25), Point(50, 75)}),
                         [](const ::testing::TestParamInfo<PolicyCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
