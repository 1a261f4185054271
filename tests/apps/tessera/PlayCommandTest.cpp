// `tessera play` in a real window under Xvfb, played with the mouse and the keys as a person
// would (play_keys.sh): painting and undo, the banners and the list of keys, the keys that ask
// first, keyboard play and the colour bar. What the session left is read back from the window's
// screenshots and, with `tessera run` on the same data folder, from the saved puzzle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "tests/apps/tessera/RunSession.h"
#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using engine::Image;
using engine::Pixel;
using engine::RefPtr;
using nlohmann::json;
using run_tests::isRed;
using testing_support::runTessera;
using testing_support::sourcePath;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 640;
constexpr const char* kWindowSize = "360x640";
constexpr const char* kHeart = "puzzles/01-heart";
// Settings of a player who has started before: taps paint the cell tapped, the tip was shown.
constexpr const char* kReturningPlayer =
    "<userDefaults><entry key=\"Settings-PrecisionCursor\" value=\"false\"/>"
    "<entry key=\"CursorTipWasShown\" value=\"true\"/></userDefaults>";

bool hasCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

bool isDark(const Pixel& pixel) {
    return pixel.r < 70 && pixel.g < 70 && pixel.b < 70;
}

class PlayCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!hasCommand("xvfb-run") || !hasCommand("xdotool")) {
            GTEST_SKIP() << "xvfb-run and xdotool are needed (scripts/setup installs them)";
        }
    }

    // One session in a window on the puzzle, the steps of play_keys.sh; its stdout.
    std::string play(const std::string& puzzle, const std::vector<std::string>& steps) {
        std::string command =
            "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 xvfb-run -a -s "
            "'-screen 0 1024x1024x24' '" +
            sourcePath("tests/apps/tessera/play_keys.sh") + "' '" + TESSERA_BINARY_DIR +
            "/bin/tessera' '" + dir.file("data") + "' " + kWindowSize + " '" +
            dir.file("data/shot.png") + "' '" + sourcePath(puzzle) + "'";
        for (const std::string& step : steps) {
            command += " '" + step + "'";
        }
        command += " >'" + dir.file("play.log") + "' 2>&1";
        const int status = std::system(command.c_str());
        const std::string log = testing_support::readFile(dir.file("play.log"));
        EXPECT_EQ(status, 0) << log;
        return log;
    }

    // The board as the session saved it, as `tessera run` shows it.
    json savedState(const std::string& puzzle) {
        writeFile(dir.file("state.txt"), "frames 3\nstate\n");
        const auto run = runTessera({"run", "--data", dir.file("data"), "--size", kWindowSize,
                                     "--script", dir.file("state.txt"), sourcePath(puzzle)});
        EXPECT_EQ(run.status, 0) << run.errors;
        const size_t line = run.output.rfind("{\"state\"");
        return line == std::string::npos ? json::object()
                                         : json::parse(run.output.substr(line))["state"];
    }

    RefPtr<Image> shot(const std::string& name) const {
        RefPtr<Image> image(Image::createWithPngFile(dir.file(name)));
        EXPECT_TRUE(image) << name;
        return image;
    }

    static engine::Point cellCentre(const json& state, int rows, int row, int col) {
        return run_tests::windowPointOfCell(state, rows, row, col, kWindowHeight);
    }

    static std::string at(const engine::Point& point) {
        return std::to_string(static_cast<int>(point.x)) + "," +
               std::to_string(static_cast<int>(point.y));
    }

    static Pixel pixel(const Image& image, const engine::Point& point) {
        return image.getPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    TempDir dir;
};

}  // namespace

TEST_F(PlayCommandTest, AClickPaintsCtrlZTakesItBackAndLeavingSaves) {
    writeFile(dir.file("data/UserDefaults.xml"), kReturningPlayer);
    const engine::Point cell = cellCentre(savedState(kHeart), 8, 3, 3);
    play(kHeart, {"click", at(cell), "shot", dir.file("painted.png"), "key", "ctrl+z", "wait",
                  "0.5", "shot", dir.file("undone.png")});
    EXPECT_TRUE(isRed(pixel(*shot("painted.png"), cell)));
    EXPECT_GT(pixel(*shot("undone.png"), cell).g, 200);
    EXPECT_TRUE(std::filesystem::exists(dir.file("data/tessera/puzzles/RGN000/RGN00001/save.xml")));
}

// The first start explains the square cursor in a banner, the host's cursor tip shows as one too,
// and F1 lays the list of keys over the board; `play --help` prints that list and the README
// repeats it.
TEST_F(PlayCommandTest, ThePlayerExplainsItself) {
    const auto help = runTessera({"play", "--help"});
    const size_t keys = help.output.find("Keys:\n");
    ASSERT_NE(keys, std::string::npos) << help.output;
    std::string list = help.output.substr(keys + 6);
    list = list.substr(0, list.find("\n\n") + 1);
    EXPECT_NE(list.find("Space, Enter"), std::string::npos);
    EXPECT_NE(testing_support::readFile(sourcePath("README.md")).find("```\n" + list + "```"),
              std::string::npos)
        << "the README's list differs from:\n"
        << list;

    // No settings yet: a first start. The square cursor sits on the centre cell.
    const json layout = savedState(kHeart);
    const engine::Point cursor = cellCentre(layout, 8, 3, 3);
    ASSERT_FALSE(std::filesystem::exists(dir.file("data/UserDefaults.xml")));
    const std::string log =
        play(kHeart, {"shot", dir.file("first.png"), "key", "F1", "shot", dir.file("keys.png"),
                      "key", "F1", "wait", "8", "click", at(cursor), "shot", dir.file("tip.png")});
    const engine::Point banner(24, kWindowHeight - 24);
    EXPECT_TRUE(isDark(pixel(*shot("first.png"), banner)));
    // A cell above the list's lines, where no text lands.
    EXPECT_TRUE(isDark(pixel(*shot("keys.png"), cellCentre(layout, 8, 0, 7))))
        << "the list shades the board";
    EXPECT_NE(log.find("{\"event\":\"cursorTip\"}"), std::string::npos) << log;
    EXPECT_TRUE(isDark(pixel(*shot("tip.png"), banner)));
}

// R and S act only when pressed again within three seconds; the first press asks in a banner.
TEST_F(PlayCommandTest, RestartAndTheSolutionAskFirst) {
    writeFile(dir.file("data/UserDefaults.xml"), kReturningPlayer);
    const json before = savedState(kHeart);
    const engine::Point painted = cellCentre(before, 8, 3, 3);
    play(kHeart, {"click", at(painted),
                  "key",   "r",
                  "shot",  dir.file("asked.png"),
                  "key",   "r",
                  "wait",  "0.5",
                  "shot",  dir.file("restarted.png"),
                  "key",   "s",
                  "wait",  "3.5",
                  "key",   "s",
                  "shot",  dir.file("solution.png"),
                  "key",   "s"});
    const RefPtr<Image> asked = shot("asked.png");
    EXPECT_TRUE(isRed(pixel(*asked, painted))) << "one press restarts nothing";
    EXPECT_TRUE(isDark(pixel(*asked, engine::Point(24, kWindowHeight - 24))));
    EXPECT_FALSE(isRed(pixel(*shot("restarted.png"), painted)));
    EXPECT_FALSE(isRed(pixel(*shot("solution.png"), painted)))
        << "a press after the question expired only asks again";
    EXPECT_EQ(savedState(kHeart)["solved"], true);
}

// With the square cursor off, the first arrow key turns it on; the arrows move it (five cells
// with Shift) and Space or Enter paints the cell under it.
TEST_F(PlayCommandTest, KeyboardPlayMovesTheSquareCursorAndPaints) {
    writeFile(dir.file("data/UserDefaults.xml"), kReturningPlayer);
    play(kHeart, {"key", "Right", "key", "space", "key", "shift+Down", "key", "Return"});
    const json state = savedState(kHeart);
    EXPECT_EQ(state["cells"][3][4], 1) << "one cell right of the centre";
    EXPECT_EQ(state["cells"][7][4], 1) << "five rows down, stopped at the last";
    EXPECT_EQ(state["cells"][4][5], -1);
    EXPECT_NE(testing_support::readFile(dir.file("data/UserDefaults.xml"))
                  .find("key=\"Settings-PrecisionCursor\" value=\"true\""),
              std::string::npos);
}

// H gives a hint: its words in a banner, the region it decides tinted, and no move made.
TEST_F(PlayCommandTest, HGivesAHint) {
    writeFile(dir.file("data/UserDefaults.xml"), kReturningPlayer);
    const json before = savedState(kHeart);
    const std::string log = play(kHeart, {"key", "h", "wait", "0.5", "shot", dir.file("hint.png")});
    EXPECT_NE(log.find("Row 3 needs 8 painted cells: this region must be painted"),
              std::string::npos)
        << log;
    const RefPtr<Image> hint = shot("hint.png");
    EXPECT_TRUE(isDark(pixel(*hint, engine::Point(24, kWindowHeight - 24)))) << "the banner";
    const Pixel tinted = pixel(*hint, cellCentre(before, 8, 3, 0));
    EXPECT_TRUE(tinted.r > 200 && tinted.g > 150 && tinted.b < 150)
        << int(tinted.r) << "," << int(tinted.g) << "," << int(tinted.b);
    EXPECT_EQ(savedState(kHeart)["cells"], before["cells"]);
}

// The selected colour's swatch has a black ring and a white one round it: one stands out on any
// colour. The key 2 moves them to the second swatch.
TEST_F(PlayCommandTest, TheColourBarFramesTheSelectedSwatch) {
    writeFile(dir.file("data/UserDefaults.xml"), kReturningPlayer);
    play("tests/fixtures/three-colour-toadstool",
         {"shot", dir.file("first.png"), "key", "2", "shot", dir.file("second.png")});
    // Three swatches 8 points apart, 8 points inside the bar's 72; 3 points of ring each, read
    // above each swatch's middle.
    const float side = (kWindowWidth - 8 * 4) / 3.0f;
    auto ringsOf = [&](int swatch) {
        const float middle = 8 + (side + 8) * static_cast<float>(swatch - 1) + side / 2;
        const float top = kWindowHeight - 72 + 8;
        return std::make_pair(engine::Point(middle, top - 1.5f), engine::Point(middle, top - 4.5f));
    };
    const RefPtr<Image> first = shot("first.png");
    const RefPtr<Image> second = shot("second.png");
    const auto [inner1, outer1] = ringsOf(1);
    const auto [inner2, outer2] = ringsOf(2);
    EXPECT_TRUE(isDark(pixel(*first, inner1)));
    EXPECT_EQ(pixel(*first, outer1), (Pixel{255, 255, 255, 255}));
    EXPECT_NE(pixel(*first, outer2), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(pixel(*second, outer2), (Pixel{255, 255, 255, 255}));
    EXPECT_TRUE(isDark(pixel(*second, inner2)));
    EXPECT_NE(pixel(*second, outer1), (Pixel{255, 255, 255, 255}));
}
