// Whole sessions of the board through `tessera run` and `tessera render`, one for each situation
// where a player met a fault: the script plays it and the test reads back the state and, where
// the fault shows, the picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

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
using run_tests::kDirectTaps;
using run_tests::windowPointOfCell;
using testing_support::ProgramRun;
using testing_support::runTessera;
using testing_support::sourcePath;
using testing_support::writeFile;

namespace {

constexpr const char* kHeart = "puzzles/01-heart";
// The three-colour board these tests were written on; the bundled puzzles have one colour.
constexpr const char* kToadstool = "tests/fixtures/three-colour-toadstool";
// The family's background colour, which the window shows around the board.
constexpr Pixel kBackground{0xED, 0xD9, 0xE4, 0xFF};

class BoardSessionTest : public run_tests::RunSession {
protected:
    RefPtr<Image> picture(const std::string& name) const {
        return RefPtr<Image>(Image::createWithPngFile(dir.file(name)));
    }

    // Every cell of the heart's red regions, tapped until the last one solves it.
    static std::string heartSolvedByTaps() {
        return std::string(kDirectTaps) + tapsForColour(kHeart, 1);
    }

    static size_t differingPixels(const Image& a, const Image& b) {
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
            return static_cast<size_t>(a.getWidth()) * static_cast<size_t>(a.getHeight());
        }
        size_t differing = 0;
        for (int y = 0; y < a.getHeight(); ++y) {
            for (int x = 0; x < a.getWidth(); ++x) {
                differing += a.getPixel(x, y) != b.getPixel(x, y) ? 1 : 0;
            }
        }
        return differing;
    }
};

}  // namespace

// Going to the background a few frames into the solved animation ends it where it was heading:
// the same picture and overlay as when it runs its course.
TEST_F(BoardSessionTest, ClosingDuringTheSolvedAnimationEndsItWithTheOverlay) {
    // The last tap solves the puzzle; its wait would let the animation end.
    std::string solving = heartSolvedByTaps();
    solving.erase(solving.rfind("wait 0.4\n"));
    const json interrupted = lastState(run(solving +
                                               "frames 6\nhost background\nhost foreground\n"
                                               "frames 2\nstate\nscreenshot " +
                                               dir.file("interrupted.png") + "\n",
                                           {kHeart}));
    std::filesystem::remove_all(dir.file("data"));
    const json finished = lastState(
        run(solving + "wait 3\nstate\nscreenshot " + dir.file("finished.png") + "\n", {kHeart}));
    EXPECT_EQ(interrupted["congratulations"], true);
    EXPECT_EQ(finished["congratulations"], true);
    EXPECT_NEAR(interrupted["scale"].get<double>(), finished["scale"].get<double>(), 1e-3);
    RefPtr<Image> a = picture("interrupted.png");
    RefPtr<Image> b = picture("finished.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(differingPixels(*a, *b), 0u);
}

// Zoomed in and pushed up as far as the board goes, the rows the host's bottom bar would cover
// come into view above it, with frozen panes (whose counters' strip lies above the bar) or not.
TEST_F(BoardSessionTest, WithABottomInsetTheBottomRowsCanBePannedIntoView) {
    for (const char* freeze : {"0", "1"}) {
        SCOPED_TRACE(freeze);
        const json state =
            lastState(run(std::string(kDirectTaps) + "host inset 200\nhost freeze " + freeze +
                              "\nhost rulers 1\npinch 3\nframes 10\n"
                              "pan 0 -3000\nframes 10\ntap 24 10\nwait 1\n"
                              "state\nscreenshot " +
                              dir.file("bottom.png") + "\n",
                          {kToadstool}, "720x1280"));
        EXPECT_EQ(state["cells"][24][10], 1) << "the tap reached the last row";
        RefPtr<Image> image = picture("bottom.png");
        ASSERT_TRUE(image);
        const engine::Point centre = windowPointOfCell(state, 25, 24, 10, image->getHeight());
        EXPECT_LT(centre.y, image->getHeight() - 200) << "above the bar";
        const Pixel cell = image->getPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
        EXPECT_TRUE(isRed(cell)) << int(cell.r) << "," << int(cell.g) << "," << int(cell.b);
    }
}

TEST_F(BoardSessionTest, RestartKeepsTheHostsBottomInset) {
    const json state =
        lastState(run(std::string(kDirectTaps) + "host inset 200\ntap 3 3\nwait 1\nhost restart\n"
                                                 "frames 3\nstate\n",
                      {kToadstool}));
    EXPECT_EQ(state["bottomInset"], 200);
    EXPECT_EQ(state["cells"][3][3], -1);
}

// A view state whose cursor lies far off the board brings it back to the nearest cell or clue,
// where the precision cursor paints again.
TEST_F(BoardSessionTest, AStoredCursorOffTheBoardComesBackToTheBoardAndItsClues) {
    struct Case {
        const char* stored;
        json cursor;
        int paintedAtCursor;
    };
    for (const Case& c : {Case{R"(row="999" col="-999")", json::array({7, -1}), -1},
                          Case{R"(row="999" col="3")", json::array({7, 3}), 1}}) {
        SCOPED_TRACE(c.stored);
        writeFile(dir.file("data/tessera/puzzles/RGN000/RGN00001/gui.xml"),
                  std::string("<gui><Cursor ") + c.stored + "/></gui>");
        const run_tests::Output output = parse(
            run("set CursorTipWasShown true\nframes 3\nstate\ntap 0 0\nwait 1\nstate\n", {kHeart}));
        ASSERT_EQ(output.states.size(), 2u);
        EXPECT_EQ(output.states[0]["cursor"], c.cursor);
        EXPECT_EQ(output.states[1]["cells"][7][3], c.paintedAtCursor);
        std::filesystem::remove_all(dir.file("data"));
    }
}

// The touch waits for the layout it needs instead of landing on a board not laid out yet.
TEST_F(BoardSessionTest, ATapBeforeTheFirstLayoutPaintsTheCellTapped) {
    const json state = lastState(run(
        "set Settings-PrecisionCursor false\nhost settings\ntap 3 3\nframes 2\nstate\n", {kHeart}));
    EXPECT_EQ(state["cells"][3][3], 1);
}

// The next run starts with the settings of this one: taps paint the cell tapped, not the
// precision cursor's.
TEST_F(BoardSessionTest, SettingsOfARunAreKeptForTheNext) {
    ASSERT_EQ(run("set Settings-PrecisionCursor false\nhost settings\n", {kHeart}).status, 0);
    const json state = lastState(run("tap 1 1\nframes 2\nstate\n", {kHeart}));
    EXPECT_EQ(state["cells"][1][1], 1);
    EXPECT_EQ(state["cells"][3][3], -1) << "the cell under the precision cursor";
}

// The picture shows the window's background, and a view state written at another window size is
// fitted into this one as a rotation fits the board: the same picture as a first render.
TEST_F(BoardSessionTest, RenderShowsTheBackgroundAndFitsAViewStateFromAnotherWindow) {
    auto render = [this](const std::string& data, const std::string& size,
                         const std::string& output) {
        return runTessera({"render", "--data", dir.file(data), "--size", size, "-o",
                           dir.file(output), sourcePath(kToadstool)})
            .status;
    };
    ASSERT_EQ(render("data", "720x1280", "large.png"), 0);
    ASSERT_EQ(render("data", "480x800", "after.png"), 0);
    ASSERT_EQ(render("fresh", "480x800", "first.png"), 0);
    RefPtr<Image> after = picture("after.png");
    RefPtr<Image> first = picture("first.png");
    ASSERT_TRUE(after && first);
    EXPECT_EQ(first->getPixel(2, 2), kBackground);
    // The square cursor may land a fraction of a point apart.
    EXPECT_LT(differingPixels(*after, *first), 10u);
}

TEST_F(BoardSessionTest, SizesNoSurfaceCanHaveAreRefusedBeforeDrawing) {
    for (const char* size : {"20000x20000", "99999x99999"}) {
        SCOPED_TRACE(size);
        const ProgramRun result = runTessera({"render", "--data", dir.file("data"), "--size", size,
                                              "-o", dir.file("big.png"), sourcePath(kHeart)});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.output.find("larger than a surface can be"), std::string::npos)
            << result.output;
        EXPECT_FALSE(std::filesystem::exists(dir.file("big.png")));
    }
}
