// Hints through `tessera run`: the next line step on the little heart (its toast, its tints read
// back from the picture, the cursor moved, nothing in the history, all gone at the next move),
// a wrongly painted region named first, and the boards with nothing to say.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "tests/apps/tessera/RunSession.h"
#include "tests/support/PuzzleXml.h"

using engine::Image;
using engine::Pixel;
using engine::RefPtr;
using nlohmann::json;
using run_tests::kDirectTaps;
using run_tests::windowPointOfCell;
using testing_support::writeFile;

namespace {

constexpr const char* kHeart = "puzzles/01-heart";
constexpr int kHeartRows = 8;
constexpr const char* kNothingToSay = "No row or column can decide another region";

class HintSessionTest : public run_tests::RunSession {
protected:
    // The toasts of a run, in order.
    static std::vector<std::string> toastsOf(const run_tests::Output& output) {
        std::vector<std::string> toasts;
        for (const json& event : output.events) {
            if (event.value("event", "") == "toast") {
                toasts.push_back(event["text"]);
            }
        }
        return toasts;
    }

    Pixel pixelAt(const std::string& picture, const json& state, int row, int col) const {
        RefPtr<Image> image(Image::createWithPngFile(dir.file(picture)));
        EXPECT_TRUE(image) << picture;
        if (!image) {
            return Pixel{};
        }
        const engine::Point at = windowPointOfCell(state, kHeartRows, row, col, image->getHeight());
        return image->getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    std::string screenshot(const std::string& name) const {
        return "screenshot " + dir.file(name) + "\n";
    }
};

bool isTinted(const Pixel& pixel) {
    return pixel.r > 200 && pixel.g > 150 && pixel.b < 150;
}

}  // namespace

// On the fresh heart (row 0's automatic blank marks made) row 3's clue of 8 takes every cell:
// the region down the left edge from row 3 must be painted.
TEST_F(HintSessionTest, ALineStepIsToastedTintedAndLeavesTheHistoryAlone) {
    const run_tests::Output output =
        parse(run(std::string(kDirectTaps) + "wait 1\nstate\n" + screenshot("before.png") +
                      "host hint\nframes 2\nstate\n" + screenshot("hint.png") +
                      "host undo\nframes 2\nstate\n" + screenshot("undone.png"),
                  {kHeart}));
    ASSERT_EQ(output.states.size(), 3u);
    const json& before = output.states[0];
    const json& hinted = output.states[1];
    const json& undone = output.states[2];
    EXPECT_EQ(toastsOf(output),
              std::vector<std::string>{"Row 3 needs 8 painted cells: this region must be painted"});
    EXPECT_EQ(hinted["hintRegion"], 6);
    EXPECT_EQ(hinted["hintLine"], json::array({"row", 2}));
    EXPECT_EQ(hinted["cursor"], json::array({2, 0}));
    EXPECT_EQ(before["hintRegion"], nullptr);
    EXPECT_EQ(before["hintLine"], nullptr);
    for (const char* field : {"cells", "hasUndo", "hasRedo", "errors"}) {
        EXPECT_EQ(hinted[field], before[field]) << field;
    }
    // The region's three cells and the row's clue are tinted; a cell of another region is not.
    for (int row : {2, 3, 4}) {
        EXPECT_TRUE(isTinted(pixelAt("hint.png", hinted, row, 0))) << "row " << row;
        EXPECT_NE(pixelAt("hint.png", hinted, row, 0), pixelAt("before.png", before, row, 0));
    }
    EXPECT_NE(pixelAt("hint.png", hinted, 2, -1), pixelAt("before.png", before, 2, -1));
    EXPECT_EQ(pixelAt("hint.png", hinted, 5, 0), pixelAt("before.png", before, 5, 0));
    // Undo takes back the last move, the automatic blank marks: the hint was none, and its tints
    // are gone with it.
    EXPECT_EQ(undone["hintRegion"], nullptr);
    EXPECT_EQ(undone["hintLine"], nullptr);
    EXPECT_FALSE(undone["hasUndo"].get<bool>());
    EXPECT_EQ(undone["cells"][0][0], -1);
    EXPECT_FALSE(isTinted(pixelAt("undone.png", undone, 3, 0)));
    EXPECT_EQ(pixelAt("undone.png", undone, 2, -1), pixelAt("before.png", before, 2, -1));
}

// The next move clears the tints as it clears the check's crosses, whatever it paints.
TEST_F(HintSessionTest, TheNextMoveClearsTheHint) {
    const json state = lastState(
        run(std::string(kDirectTaps) + "wait 1\nhost hint\nframes 2\ntap 7 7\nwait 1\nstate\n",
            {kHeart}));
    EXPECT_EQ(state["hintRegion"], nullptr);
    EXPECT_EQ(state["hintLine"], nullptr);
    EXPECT_EQ(state["cells"][7][7], 1);
}

// A painted region that should be blank comes first, named by its first cell, however much
// logic could still say; its line is none.
TEST_F(HintSessionTest, AWrongRegionIsNamedFirstAndWhere) {
    // Region 13 of the heart (rows 5 to 7 at the left edge) is blank in the solution. Without
    // the automatic blank marks, which would fill column 0 with wrong blanks above it.
    const run_tests::Output output =
        parse(run(std::string(kDirectTaps) +
                      "set Settings-MarkBlankCells false\nhost settings\ntap 6 1\nwait 1\n"
                      "host hint\nframes 2\nstate\n",
                  {kHeart}));
    ASSERT_EQ(output.states.size(), 1u);
    const json& state = output.states[0];
    ASSERT_EQ(state["cells"][6][1], 1);
    EXPECT_EQ(toastsOf(output), std::vector<std::string>{
                                    "Row 6, column 1: this region is painted but should be blank"});
    EXPECT_EQ(state["hintRegion"], 13);
    EXPECT_EQ(state["hintLine"], nullptr);
    EXPECT_EQ(state["cursor"], json::array({5, 0}));
}

// Nothing to say: a 2 x 2 board whose clues (one cell in each line) fit both diagonals, and a
// solved board. The toast says which; nothing is tinted and the cursor stays.
TEST_F(HintSessionTest, BoardsWithNothingToSaySaySo) {
    writeFile(dir.file("swap/caf.xml"),
              testing_support::makePuzzleXml(testing_support::puzzleOfSingleCells({"10", "01"})));
    struct Case {
        std::string name;
        std::string puzzle;
        std::string before;
        std::string toast;
    };
    for (const Case& c :
         {Case{"two diagonals", dir.file("swap"), "", kNothingToSay},
          Case{"solved", testing_support::sourcePath(kHeart), "host solve\nwait 3\n",
               "Every region is decided: the puzzle is solved"}}) {
        SCOPED_TRACE(c.name);
        const run_tests::Output output =
            parse(run("frames 3\n" + c.before + "state\nhost hint\nframes 2\nstate\n", {c.puzzle}));
        ASSERT_EQ(output.states.size(), 2u);
        EXPECT_EQ(toastsOf(output), std::vector<std::string>{c.toast});
        EXPECT_EQ(output.states[1]["hintRegion"], nullptr);
        EXPECT_EQ(output.states[1]["hintLine"], nullptr);
        EXPECT_EQ(output.states[1]["cursor"], output.states[0]["cursor"]);
        EXPECT_EQ(output.states[1]["hasUndo"], output.states[0]["hasUndo"]);
        std::filesystem::remove_all(dir.file("data"));
    }
}

// Zoomed in and panned away from it, the hinted cell is brought into the window with the cursor.
TEST_F(HintSessionTest, TheHintedCellIsBroughtIntoView) {
    // The session's window, in points.
    constexpr int kWidth = 360;
    constexpr int kHeight = 640;
    const run_tests::Output output =
        parse(run(std::string(kDirectTaps) +
                      "wait 1\npinch 4\nwait 1\npan -2000 2000\nwait 1\nstate\nhost hint\n"
                      "frames 2\nstate\n",
                  {kHeart}));
    ASSERT_EQ(output.states.size(), 2u);
    const auto inWindow = [&](const json& state, int row, int col) {
        const engine::Point at = windowPointOfCell(state, kHeartRows, row, col, kHeight);
        return at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight;
    };
    const json& hinted = output.states[1];
    ASSERT_EQ(hinted["cursor"], json::array({2, 0}));
    EXPECT_FALSE(inWindow(output.states[0], 2, 0));
    EXPECT_TRUE(inWindow(hinted, 2, 0));
    EXPECT_EQ(hinted["scale"], output.states[0]["scale"]);
}
