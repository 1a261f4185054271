// The command line's conventions: usage errors exit 2 with a message that says what is expected,
// --version answers, and the default data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using testing_support::ProgramRun;
using testing_support::runTessera;
using testing_support::sourcePath;
using testing_support::TempDir;
using testing_support::writeFile;

namespace fs = std::filesystem;

namespace {

constexpr int kExitUsage = 2;

class CommandLineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each gets its own folder and script. The
    // member dir is ready by the time this body runs, although it is declared further down.
    CommandLineTest() { writeFile(dir.file("script.txt"), "close\n"); }
    // A whole model session with the default data folder under XDG_DATA_HOME=<dir>/data.
    ProgramRun modelWithDefaultData() {
        // Going through env sets the variable for the child process alone and leaves the test's
        // own environment as it was. No --data is passed, since that would bypass the default
        // these tests look at.
        std::vector<std::string> command = {"env", "XDG_DATA_HOME=" + dir.file("data")};
        for (const std::string& word : testing_support::tesseraCommand()) {
            command.push_back(word);
        }
        command.insert(command.end(), {"model", "--script", dir.file("script.txt"),
                                       sourcePath("puzzles/01-heart")});
        return testing_support::runCommand(command);
    }
    TempDir dir;
};

}  // namespace

TEST_F(CommandLineTest, UsageErrorsExitTwoAndSayWhatIsExpected) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string script = dir.file("script.txt");
    const std::string heart = sourcePath("puzzles/01-heart");
    // The bad sizes cover trailing text, a missing height, a zero width and a width too large for
    // a 32-bit int. The density nan is worth its own row: it parses as a number, yet every
    // ordering comparison with it is false, so a plain test for "0 or less" would let it through.
    const Case cases[] = {
        {{}, "A subcommand is required"},
        {{"info", "--nope", heart}, "--nope"},
        {{"model", heart}, "--script is required"},
        {{"run", "--size", "720x1280abc", "--script", script, heart}, "expects WxH"},
        {{"run", "--size", "720", "--script", script, heart}, "expects WxH"},
        {{"run", "--size", "0x1280", "--script", script, heart}, "expects WxH"},
        {{"run", "--size", "99999999999x5", "--script", script, heart}, "expects WxH"},
        {{"run", "--density", "-1", "--script", script, heart}, "expects a number above 0"},
        {{"run", "--density", "nan", "--script", script, heart}, "expects a number above 0"},
        {{"run", "--density", "2x", "--script", script, heart}, "expects a number above 0"},
    };
    for (const Case& c : cases) {
        const ProgramRun result = runTessera(c.arguments);
        // The first case has no arguments, and back() on an empty vector is undefined.
        const std::string line = c.arguments.empty() ? "(none)" : c.arguments.back();
        EXPECT_EQ(result.status, kExitUsage) << line << "\n" << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        // The size limit catches a run that prints its whole help text along with the expected
        // words.
        EXPECT_LT(result.errors.size(), 200u) << "a message, not a dump: " << result.errors;
    }
}

TEST_F(CommandLineTest, VersionIsPrinted) {
    const ProgramRun result = runTessera({"--version"});
    EXPECT_EQ(result.status, 0);
    // The whole output is compared, so an extra line fails too.
    EXPECT_EQ(result.output, std::string("tessera ") + TESSERA_VERSION + "\n");
}

TEST_F(CommandLineTest, TheDefaultDataFolderHoldsThePuzzlesOnce) {
    const ProgramRun result = modelWithDefaultData();
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(fs::exists(dir.file("data/tessera/puzzles/RGN000/RGN00001/save.xml")));
    // The folder name must not be nested inside itself.
    EXPECT_FALSE(fs::exists(dir.file("data/tessera/tessera")));
}

TEST_F(CommandLineTest, AFolderMadeByTheEarlierDefaultIsStillUsed) {
    // An empty puzzles folder, made before the run, is all that tells the program to stay with the
    // nested location.
    fs::create_directories(dir.file("data/tessera/tessera/puzzles"));
    const ProgramRun result = modelWithDefaultData();
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_TRUE(fs::exists(dir.file("data/tessera/tessera/puzzles/RGN000/RGN00001/save.xml")));
    // A second puzzles folder beside the old one would split the player's saves between two
    // places.
    EXPECT_FALSE(fs::exists(dir.file("data/tessera/puzzles")));
}
