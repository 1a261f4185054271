// `tessera model`: scripts drive the loaded puzzle and its board model in the built program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::ProgramRun;
using testing_support::runTessera;
using testing_support::sourcePath;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// GoogleTest builds a new fixture for each test, so tests do not share a folder. Runs within one
// test do share it, and that is how a second run finds what the first one saved.
class ModelCommandTest : public ::testing::Test {
protected:
    // Each call overwrites script.txt but leaves the data folder as the last run left it.
    ProgramRun run(const std::string& script, const std::string& puzzle = "puzzles/01-heart") {
        writeFile(dir.file("script.txt"), script);
        return runTessera({"model", "--data", dir.file("data"), "--script", dir.file("script.txt"),
                           sourcePath(puzzle)});
    }
    // The "state" objects printed, in order.
    static std::vector<json> states(const ProgramRun& run) {
        std::vector<json> found;
        size_t start = 0;
        // Reads one JSON object per line that ends in a newline; text after the last newline is
        // ignored. Any other kind of line makes parse or at throw, which fails the test.
        for (size_t end; (end = run.output.find('\n', start)) != std::string::npos;
             start = end + 1) {
            json line = json::parse(run.output.substr(start, end - start));
            found.push_back(line.at("state"));
        }
        return found;
    }

    TempDir dir;
};

}  // namespace

TEST_F(ModelCommandTest, StateReportsTheBoardAndTheVirtualClock) {
    const ProgramRun result =
        run("state\n"
            "group start\npaint 3 2 1   # a comment\ngroup end\n"
            "wait 5\nselect 4 4\nstate\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    const auto found = states(result);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]["puzzleId"], "RGN00001");
    EXPECT_EQ(found[0]["cleared"], true);
    EXPECT_EQ(found[0]["hasUndo"], false);
    EXPECT_EQ(found[0]["selected"], json::array({0, 0}));
    EXPECT_EQ(found[0]["cells"].size(), 8u);
    // Cells are indexed in the order of the paint arguments: paint 3 2 1 puts colour 1 in
    // cells[3][2].
    EXPECT_EQ(found[1]["cells"][3][2], 1);
    EXPECT_EQ(found[1]["hasUndo"], true);
    // Exactly 5 can be expected because the wait moves the virtual clock, not a real one.
    EXPECT_EQ(found[1]["playTime"], 5);
    EXPECT_EQ(found[1]["selected"], json::array({4, 4}));
    EXPECT_GE(found[1]["historyLength"].get<int>(), 3);
    // Nothing was undone, so the position stands at the end of the history.
    EXPECT_EQ(found[1]["historyPosition"], found[1]["historyLength"]);
}

// The bad line sits between two state commands. One printed state shows that the line before it
// ran and the line after it did not, and the message must give both the line's number and its
// text.
TEST_F(ModelCommandTest, BadLineStopsTheScriptWithStatusTwo) {
    for (const std::string bad :
         {"paint 1 x 2", "jump", "group sideways", "wait -1", "undo twice"}) {
        const ProgramRun result = run("state\n" + bad + "\nstate\n");
        EXPECT_EQ(result.status, 2) << bad;
        EXPECT_EQ(states(result).size(), 1u) << bad;
        EXPECT_NE(result.errors.find("script line 2 (" + bad + ")"), std::string::npos)
            << result.errors;
    }
}

// A puzzle that fails to load gives 1, apart from the 2 of a bad script line, and the error is
// JSON on the standard output.
TEST_F(ModelCommandTest, PuzzleThatCannotBeInstalledGivesStatusOne) {
    const ProgramRun result = run("state\n", "puzzles/no-such-puzzle");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(json::parse(result.output).contains("error"));
}

// Each group must come back as one undo step. The second paints 0, which differs from the -1 of an
// untouched cell, so undoing it must restore -1 and not 0.
TEST_F(ModelCommandTest, ProgressAndHistorySurviveANewProcess) {
    const ProgramRun first =
        run("group start\npaint 3 2 1\ngroup end\n"
            "group start\npaint 3 5 0\ngroup end\n"
            "wait 30\nclose\nstate\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    // The last state is taken after close, so the new process is compared with the board as it
    // stood then.
    const json before = states(first).back();

    const ProgramRun second = run("state\nundo\nstate\nundo\nstate\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    const auto after = states(second);
    EXPECT_EQ(after[0]["cells"], before["cells"]);
    EXPECT_EQ(after[0]["playTime"], 30);
    EXPECT_EQ(after[0]["historyLength"], before["historyLength"]);
    EXPECT_EQ(after[0]["hasUndo"], true);
    // Undo walks back the moves made before the restart, the last first.
    EXPECT_EQ(after[1]["cells"][3][5], -1);
    EXPECT_EQ(after[1]["cells"][3][2], 1);
    EXPECT_EQ(after[2]["cells"][3][2], -1);
    // Two groups were painted and two undos were made, so nothing from the first process may be
    // left to undo.
    EXPECT_EQ(after[2]["hasUndo"], false);
    EXPECT_EQ(after[2]["hasRedo"], true);
}
