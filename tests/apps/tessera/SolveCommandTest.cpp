// `tessera solve`: the built program's answer for a unique puzzle, an ambiguous one, one of two
// colours, and files it cannot use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/PuzzleXml.h"
#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using json = nlohmann::ordered_json;
using testing_support::ProgramRun;
using testing_support::PuzzleSpec;
using testing_support::runTessera;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Tests hand the program either a folder holding caf.xml or a plain path, and compare its exit
// status and the JSON it prints.
class SolveCommandTest : public ::testing::Test {
protected:
    // Parsing runs with exceptions off, so output that is not JSON gives a discarded value instead
    // of a throw here; the status check before it reports the raw output.
    json solve(const std::string& path, int expectedStatus) {
        const ProgramRun run = runTessera({"solve", path});
        EXPECT_EQ(run.status, expectedStatus) << run.output << run.errors;
        return json::parse(run.output, nullptr, false);
    }
    // Returns the folder, not the file, so the program has to find caf.xml inside it. Each call
    // overwrites the puzzle put there before.
    std::string put(const PuzzleSpec& spec) {
        writeFile(dir.file("caf.xml"), testing_support::makePuzzleXml(spec));
        return dir.path();
    }

    TempDir dir;
};

}  // namespace

TEST_F(SolveCommandTest, AUniquePuzzleGivesItsSolution) {
    // A painted L in one-cell regions, with runs: the first row and column are full.
    PuzzleSpec spec = testing_support::puzzleOfSingleCells({"111", "100", "100"});
    spec.variant = "1";
    const json answer = solve(put(spec), 0);
    // The grade is copied from the answer, so its exact value stays open and only the bound below
    // holds it. Comparing dumps of ordered JSON also fixes the order of the keys.
    const json expected = {{"solutions", 1},
                           {"logical", true},
                           {"grade", answer["grade"]},
                           {"passes", 1},
                           {"solution", {{1, 1, 1}, {1, 0, 0}, {1, 0, 0}}}};
    EXPECT_EQ(answer.dump(), expected.dump());
    EXPECT_GE(answer["grade"].get<int>(), 1);
}

// Painting either diagonal gives one cell in each row and column, so the clues cannot tell 10/01
// from 01/10. With single cells, runs add nothing to the counts, hence the same answer for both
// variants.
TEST_F(SolveCommandTest, ASwapOfTwoByTwoHasTwoSolutionsAndNoLogic) {
    for (const char* variant : {"0", "1"}) {
        PuzzleSpec spec = testing_support::puzzleOfSingleCells({"10", "01"});
        spec.variant = variant;
        EXPECT_EQ(solve(put(spec), 0).dump(),
                  R"({"solutions":2,"logical":false,"grade":0,"passes":0})")
            << variant;
    }
}

TEST_F(SolveCommandTest, TwoColoursLeaveTwoSolutions) {
    const json answer = solve(put(testing_support::puzzleOfSingleCells({"12", "00"})), 0);
    EXPECT_EQ(answer["solutions"], 2);
    EXPECT_EQ(answer["logical"], false);
    // Without a unique solution the key is absent, not null or empty.
    EXPECT_FALSE(answer.contains("solution"));
}

TEST_F(SolveCommandTest, APuzzleThatCannotBeUsedExitsWithOne) {
    EXPECT_EQ(solve(dir.file("missing"), 1)["error"],
              "puzzle file not found: " + dir.file("missing"));
    writeFile(dir.file("caf.xml"), "<puzzle>");
    EXPECT_TRUE(solve(dir.path(), 1).contains("error"));
    PuzzleSpec empty;
    empty.width = 0;
    EXPECT_NE(solve(put(empty), 1)["error"].get<std::string>().find("cannot be played"),
              std::string::npos);
    // Larger than any board the model plays.
    PuzzleSpec huge;
    // 1001 by 1000 makes 1,001,000 cells, which has to be refused with an error rather than
    // searched.
    huge.width = 1001;
    huge.height = 1000;
    EXPECT_NE(solve(put(huge), 1)["error"].get<std::string>().find("no cells to solve"),
              std::string::npos);
}
