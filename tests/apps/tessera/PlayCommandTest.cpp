// `tessera play` in a real window under Xvfb: a click on a cell paints its region, Ctrl+Z takes it
// back, and leaving the window writes the save file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::runTessera;
using testing_support::sourcePath;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

constexpr int kCellSize = 32;
constexpr int kRow = 3;
constexpr int kCol = 3;

bool hasCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The window point of the heart's cell (3, 3) as a 360 x 640 window lays the board out: the
// grid's top-left corner lies at (57, 8 x 32 + 43) on the board with one clue per line.
engine::Point cellCentre(const json& state) {
    const float scale = state["scale"];
    const float x = state["position"][0];
    const float y = state["position"][1];
    const float localX = 57 + kCol * kCellSize + kCellSize / 2;
    const float localY = 8 * kCellSize + 43 - kRow * kCellSize - kCellSize / 2;
    return {x + localX * scale, 640 - (y + localY * scale)};
}

engine::Pixel pixelOf(const std::string& png, const engine::Point& point) {
    engine::RefPtr<engine::Image> image(engine::Image::createWithPngFile(png));
    EXPECT_TRUE(image) << png;
    return image ? image->getPixel(static_cast<int>(point.x), static_cast<int>(point.y))
                 : engine::Pixel{};
}

}  // namespace

TEST(PlayCommand, AClickPaintsCtrlZTakesItBackAndLeavingSaves) {
    if (!hasCommand("xvfb-run") || !hasCommand("xdotool")) {
        GTEST_SKIP() << "xvfb-run and xdotool are needed (scripts/setup installs them)";
    }
    TempDir dir;
    const std::string settings =
        "<userDefaults><entry key=\"Settings-PrecisionCursor\" value=\"false\"/></userDefaults>";
    writeFile(dir.file("layout/UserDefaults.xml"), settings);
    writeFile(dir.file("data/UserDefaults.xml"), settings);
    writeFile(dir.file("layout.txt"), "frames 3\nstate\n");
    const auto layout =
        runTessera({"run", "--data", dir.file("layout"), "--size", "360x640", "--script",
                    dir.file("layout.txt"), sourcePath("puzzles/01-heart")});
    ASSERT_EQ(layout.status, 0) << layout.errors;
    const json state =
        json::parse(layout.output.substr(layout.output.rfind("{\"state\"")))["state"];
    const engine::Point click = cellCentre(state);

    const std::string command =
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 xvfb-run -a -s "
        "'-screen 0 1024x1024x24' " +
        sourcePath("tests/apps/tessera/play_session.sh") + " '" + TESSERA_BINARY_DIR +
        "/bin/tessera' '" + dir.file("data") + "' '" + sourcePath("puzzles/01-heart") + "' " +
        std::to_string(static_cast<int>(click.x)) + " " +
        std::to_string(static_cast<int>(click.y)) + " '" + dir.file("painted.png") + "' '" +
        dir.file("undone.png") + "' >'" + dir.file("play.log") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << testing_support::readFile(dir.file("play.log"));

    const engine::Pixel painted = pixelOf(dir.file("painted.png"), click);
    EXPECT_NEAR(painted.r, 0xd8, 8);
    EXPECT_NEAR(painted.g, 0x34, 8);
    EXPECT_NEAR(painted.b, 0x4a, 8);
    const engine::Pixel undone = pixelOf(dir.file("undone.png"), click);
    EXPECT_GT(undone.g, 200);
    EXPECT_TRUE(std::filesystem::exists(dir.file("data/tessera/puzzles/RGN000/RGN00001/save.xml")));
}
