// `tessera run`: whole sessions of the product, headless, driven by scripts in the built program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "tests/apps/tessera/RunSession.h"
#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::ProgramRun;
using testing_support::runTessera;
using testing_support::sourcePath;

using run_tests::kDirectTaps;
using run_tests::Output;

namespace {

// A puzzle in three colours besides the background (the bundled ones have one).
constexpr const char* kThreeColours = "tests/fixtures/three-colour-toadstool";

// Adds two readers to the shared session fixture: one for the events a run printed, one for the
// files it left in the data folder.
class RunCommandTest : public run_tests::RunSession {
protected:
    // Keeps the codes in the order the events were printed and passes over events of other kinds.
    static std::vector<int> codes(const Output& output) {
        std::vector<int> found;
        for (const json& event : output.events) {
            if (event["event"] == "puzzleChanged") {
                found.push_back(event["code"]);
            }
        }
        return found;
    }
    // The folder is given relative to the saved puzzles, with its group in front, as in
    // RGN000/RGN00001.
    bool dataFileExists(const std::string& puzzleFolder, const std::string& name) const {
        return std::filesystem::exists(
            dir.file("data/tessera/puzzles/" + puzzleFolder + "/" + name));
    }
};

}  // namespace

TEST_F(RunCommandTest, ASessionStartsPaintsUndoesAndSavesInTheBackground) {
    // The three states show the board before the tap, after it and after the undo. The redo comes
    // after the last of them, so the board that goes to the background has the cell painted again.
    const ProgramRun result = run(std::string(kDirectTaps) +
                                      "state\ntap 3 3\nwait 1\nstate\nhost undo\nframes 2\n"
                                      "state\nhost redo\nframes 2\nhost background\n",
                                  {"puzzles/01-heart"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const Output output = parse(result);
    const std::vector<int> sent = codes(output);
    ASSERT_GE(sent.size(), 2u);
    // Only the presence of the codes 0 and 5 is checked, not their order or what else was sent.
    EXPECT_NE(std::find(sent.begin(), sent.end(), 0), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), 5), sent.end());
    ASSERT_EQ(output.states.size(), 3u);
    EXPECT_EQ(output.states[0]["puzzleId"], "RGN00001");
    EXPECT_EQ(output.states[1]["cells"][3][3], 1);
    EXPECT_EQ(output.states[2]["cells"][3][3], -1);
    EXPECT_EQ(output.states[2]["hasRedo"], true);
    for (const char* file : {"save.xml", "queue.xml", "gui.xml"}) {
        EXPECT_TRUE(dataFileExists("RGN000/RGN00001", file)) << file;
    }

    // A new process with the same data folder resumes the board, the view and the history.
    const ProgramRun again =
        run("frames 3\nstate\nhost undo\nframes 2\nstate\n", {"puzzles/01-heart"});
    ASSERT_EQ(again.status, 0) << again.errors;
    const Output resumed = parse(again);
    // The expected value is 1 although the last printed state showed -1, because the redo ran
    // between that state and the save.
    EXPECT_EQ(resumed.states[0]["cells"][3][3], 1);
    // The view is compared with the state printed before the redo, so this also relies on the redo
    // leaving scale and position alone.
    EXPECT_EQ(resumed.states[0]["scale"], output.states[2]["scale"]);
    EXPECT_EQ(resumed.states[0]["position"], output.states[2]["position"]);
    // The new process made no move of its own, so this undo can only take back the tap from the
    // first one.
    EXPECT_EQ(resumed.states[1]["cells"][3][3], -1);
}

TEST_F(RunCommandTest, SolvingByTapsEndsWithTheOverlayAndNextOpensTheNextPuzzle) {
    // The first state is printed once the wait is over and before the press, so it can still show
    // the overlay. The press at 220, 548 is what must bring up the next puzzle; it is a fixed
    // point in the window, so a change to the overlay's layout or the window size can make it
    // miss.
    const std::string script = std::string(kDirectTaps) + tapsForColour("puzzles/01-heart", 1) +
                               "wait 3\nstate\n"
                               "down 0 220 548\nup 0 220 548\nframes 3\nstate\n";
    const ProgramRun result = run(script, {"puzzles/01-heart", "puzzles/07-sailboat"});
    ASSERT_EQ(result.status, 0) << result.errors;
    const Output output = parse(result);
    ASSERT_EQ(output.states.size(), 2u);
    EXPECT_EQ(output.states[0]["solved"], true);
    EXPECT_EQ(output.states[0]["congratulations"], true);
    bool toldNext = false;
    for (const json& event : output.events) {
        toldNext = toldNext || event["event"] == "next";
    }
    EXPECT_TRUE(toldNext);
    // This is the id of the second puzzle on the command line, which shows that the session really
    // moved on and did not merely report the event.
    EXPECT_EQ(output.states[1]["puzzleId"], "RGN10002");
}

TEST_F(RunCommandTest, AMultiColourPuzzleIsSolvedWithTheColourChoice) {
    std::string script = kDirectTaps;
    // The colour is chosen before its taps, since a tap paints with the selected one. Colour 0,
    // the background, is left out, so the puzzle must count as solved without it. The last pass
    // leaves colour 3 selected, as checked below.
    for (int colour = 1; colour <= 3; ++colour) {
        script +=
            "host color " + std::to_string(colour) + "\n" + tapsForColour(kThreeColours, colour);
    }
    script += "state\n";
    const ProgramRun result = run(script, {kThreeColours});
    ASSERT_EQ(result.status, 0) << result.errors;
    const Output output = parse(result);
    ASSERT_EQ(output.states.size(), 1u);
    EXPECT_EQ(output.states[0]["selectedColor"], 3);
    EXPECT_EQ(output.states[0]["errors"], 0);
    EXPECT_EQ(output.states[0]["solved"], true);
}

// The state before the bad line must still be printed and the one after it must not, so exactly
// one is expected.
TEST_F(RunCommandTest, BadLinesStopWithStatusTwo) {
    for (const std::string bad : {"tap x 1", "host fly", "host color", "pinch 0", "jump"}) {
        const ProgramRun result = run("state\n" + bad + "\nstate\n", {"puzzles/01-heart"});
        EXPECT_EQ(result.status, 2) << bad;
        EXPECT_EQ(parse(result).states.size(), 1u) << bad;
        EXPECT_NE(result.errors.find("script line 2 (" + bad + ")"), std::string::npos) << bad;
    }
}

// Unlike the other tests here, this one calls the program directly, because render takes an output
// file and no script.
TEST_F(RunCommandTest, RenderWritesThePictureOfTheBoard) {
    const ProgramRun result =
        runTessera({"render", "--data", dir.file("data"), "--size", "360x640", "-o",
                    dir.file("board.png"), sourcePath("puzzles/01-heart")});
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string png = testing_support::readFile(dir.file("board.png"));
    // The lower limit stops the test on a missing or nearly empty file before its bytes are read.
    ASSERT_GT(png.size(), 1000u);
    // A PNG file opens with a byte that is not text, followed by these three letters, so the
    // comparison starts at 1.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}
