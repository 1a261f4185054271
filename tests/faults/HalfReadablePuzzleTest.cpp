// Puzzle files that are not whole: a region or the palette that does not read, dimensions that
// are not positive, a serial number holding a NUL. Every command refuses them the same way: exit
// status 1 with an {"error":...} line, nothing shown, nothing put into the data folder.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "tests/faults/FaultFixture.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::makePuzzleXml;
using testing_support::PuzzleSpec;
using testing_support::replacedOnce;

namespace {

constexpr int kCannotBeUsed = 1;

// Two rows of two cells, usable as they stand. Each case spoils one thing in this puzzle, so a
// refusal points at that one thing.
PuzzleSpec smallPuzzle() {
    return testing_support::puzzleOfSingleCells({"10", "01"});
}

// Only the two numbers change; the rest of the spec still describes the 2 by 2 picture.
PuzzleSpec withDimensions(int width, int height) {
    PuzzleSpec spec = smallPuzzle();
    spec.width = width;
    spec.height = height;
    return spec;
}

PuzzleSpec withSerial(const std::string& serial) {
    PuzzleSpec spec = smallPuzzle();
    spec.serial = serial;
    return spec;
}

struct HalfReadableCase {
    // Becomes the end of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::string caf;
};

// The first two cases edit the finished XML: region 1 gets the three numbers 1 0 1 in place of 1
// 0, and the palette claims size 3 while its entries stay as they were. The others change the spec
// before the XML is made. The serial spells NUL as a character reference, so the C++ string itself
// holds no zero byte.
const HalfReadableCase kHalfReadable[] = {
    {"SecondRegion",
     replacedOnce(makePuzzleXml(smallPuzzle()), "id=\"1\">1 0<", "id=\"1\">1 0 1<")},
    {"Palette",
     replacedOnce(makePuzzleXml(smallPuzzle()), "<palette size=\"2\">", "<palette size=\"3\">")},
    {"NoCells", makePuzzleXml(withDimensions(0, 0))},
    {"NegativeDimensions", makePuzzleXml(withDimensions(-8, -8))},
    {"NulInTheSerial", makePuzzleXml(withSerial("ab&#0;cd"))},
};

const std::vector<std::vector<std::string>> kCommands = {
    {"info"},
    {"model", "--script", "SCRIPT"},
    {"run", "--size", "360x640", "--script", "SCRIPT"},
    {"render", "--size", "360x640", "-o", "OUT"},
};

class HalfReadablePuzzleTest : public ::testing::TestWithParam<HalfReadableCase> {
protected:
    // Swaps SCRIPT and OUT for paths in this test's temporary folder, then puts the puzzle file
    // last. "model --script SCRIPT" becomes model, --data and its path, --script and its path,
    // then caf.xml.
    std::vector<std::string> argumentsFor(const std::vector<std::string>& command) {
        std::vector<std::string> arguments;
        for (const std::string& word : command) {
            arguments.push_back(word == "SCRIPT" ? dir.file("script.txt")
                                : word == "OUT"  ? dir.file("board.png")
                                                 : word);
        }
        if (command.front() != "info") {
            arguments.insert(arguments.begin() + 1, {"--data", dir.file("data")});
        }
        arguments.push_back(dir.file("source/caf.xml"));
        return arguments;
    }

    testing_support::TempDir dir;
};

}  // namespace

TEST_P(HalfReadablePuzzleTest, EveryCommandRefusesItAndInstallsNothing) {
    testing_support::writeFile(dir.file("source/caf.xml"), GetParam().caf);
    testing_support::writeFile(dir.file("script.txt"), "state\n");
    // The commands share one data folder, so a puzzle installed by one also fails the check for
    // those after it.
    for (const auto& command : kCommands) {
        const testing_support::ProgramRun result =
            testing_support::runTessera(argumentsFor(command));
        EXPECT_EQ(result.status, kCannotBeUsed) << command.front() << ": " << result.output;
        // The whole output is parsed as one JSON value: a second line beside the error would make
        // the parse throw and fail the test.
        EXPECT_TRUE(json::parse(result.output).contains("error")) << command.front();
        EXPECT_FALSE(std::filesystem::exists(dir.file("data/tessera/puzzles"))) << command.front();
    }
}

INSTANTIATE_TEST_SUITE_P(PuzzleFiles, HalfReadablePuzzleTest, ::testing::ValuesIn(kHalfReadable),
                         [](const auto& info) { return std::string(info.param.name); });

// An identifier that cannot be a folder's name is told as such: three parts of 100 characters.
TEST(PuzzleIdentifier, OneTooLongForAFolderNameSaysSo) {
    testing_support::TempDir dir;
    // Each part alone would fit in a folder name; together they pass 300 characters, beyond the
    // 255 bytes Linux file systems usually allow.
    PuzzleSpec spec = withSerial(std::string(100, '7'));
    spec.family = std::string(100, 'F');
    spec.variant = std::string(100, '0');
    testing_support::writeFile(dir.file("source/caf.xml"), makePuzzleXml(spec));
    testing_support::writeFile(dir.file("script.txt"), "state\n");
    const testing_support::ProgramRun result =
        testing_support::runTessera({"model", "--data", dir.file("data"), "--script",
                                     dir.file("script.txt"), dir.file("source/caf.xml")});
    EXPECT_EQ(result.status, kCannotBeUsed);
    EXPECT_NE(json::parse(result.output).value("error", "").find("too long for a folder name"),
              std::string::npos)
        << result.output;
}
