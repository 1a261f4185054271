// A window frame under Xvfb: the test starts itself again inside xvfb-run, where the window is
// opened, a scene drawn and the screenshot saved; the outer test checks the picture.
#include "engine/stage/WindowSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/FileStore.h"
#include "engine/scene/SolidColorLayer.h"
#include "engine/scene/TextLabel.h"
#include "engine/stage/Stage.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color3B;
using engine::Point;
using engine::Size;

// Set (to the screenshot's path) only in the run inside Xvfb.
constexpr const char* kScreenshotVariable = "TESSERA_WINDOW_TEST_SCREENSHOT";

void drawWindowFrame(const std::string& screenshot) {
    std::unique_ptr<engine::WindowSurface> window =
        engine::WindowSurface::create("window test", Size(160, 120));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getFrameSize(), Size(160, 120));
    engine::FileStore::getInstance().addSearchPath(testing_support::sourcePath("assets"));
    engine::Stage& stage = engine::Stage::getInstance();
    stage.setSurface(window.get());
    stage.setDesignResolutionSize(window->getFrameSize(), engine::ResolutionPolicy::ShowAll);
    engine::RefPtr<engine::Screen> screen(engine::Screen::create());
    screen->addChild(engine::SolidColorLayer::create(Color3B(175, 86, 137), 255, Size(80, 120)));
    engine::TextLabel* label = engine::TextLabel::create("Tessera", "fonts/Arial Narrow.ttf", 24);
    label->setPosition(Point(110, 60));
    screen->addChild(label);
    stage.runWithScreen(screen.get());
    stage.drawFrame();
    window->pollEvents();
    EXPECT_TRUE(stage.saveScreenshot(screenshot));
    stage.end();
    stage.setSurface(nullptr);
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

TEST(WindowSurfaceTest, AFrameDrawnInAWindowUnderXvfbIsNotBlank) {
    if (const char* screenshot = std::getenv(kScreenshotVariable)) {
        drawWindowFrame(screenshot);
        return;
    }
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    testing_support::TempDir dir;
    const std::string screenshot = dir.file("window.png");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The window system's libraries (SDL's D-Bus link, the GL driver) keep memory past exit, so
    // the inner run does without the leak report; the live-object check still runs there.
    const std::string command =
        std::string(kScreenshotVariable) + "=" + quoted(screenshot) +
        " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 xvfb-run -a -s '-screen 0 "
        "320x240x24' " +
        quoted(self) +
        " --gtest_filter=WindowSurfaceTest.AFrameDrawnInAWindowUnderXvfbIsNotBlank > " +
        quoted(dir.file("log.txt")) + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << testing_support::readFile(dir.file("log.txt"));

    engine::RefPtr<engine::Image> image(engine::Image::createWithPngFile(screenshot));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 160);
    EXPECT_EQ(image->getPixel(20, 60), (engine::Pixel{175, 86, 137, 255}));
    std::set<int> colours;
    for (int y = 0; y < image->getHeight(); y += 2) {
        for (int x = 80; x < image->getWidth(); ++x) {
            const engine::Pixel p = image->getPixel(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    }
    EXPECT_GT(colours.size(), 3u) << "the text's pixels on the right half";
}

}  // namespace
