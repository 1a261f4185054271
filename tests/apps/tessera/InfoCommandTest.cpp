// `tessera info`: the built program run on the sample puzzles and on files it must refuse.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TesseraProgram.h"

using nlohmann::json;
using testing_support::ProgramRun;
using testing_support::runTessera;
using testing_support::sourcePath;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// The most cells a region of a bundled puzzle may hold; the sample test below accepts six and
// fails on seven.
constexpr int kMaxRegionSize = 6;

// Runs `tessera info PATH`.
ProgramRun runInfo(const std::string& path) {
    return runTessera({"info", path});
}

// A wrong exit status is recorded but does not stop the caller. Parsing runs with exceptions off,
// so output that is not JSON comes back as a discarded value instead of a throw, and a caller can
// test for it with is_discarded().
json runInfoJson(const std::string& path, int expectedStatus) {
    const ProgramRun run = runInfo(path);
    EXPECT_EQ(run.status, expectedStatus) << run.output;
    return json::parse(run.output, nullptr, false);
}

// The opening of a puzzle file, with the puzzle element left open for puzzleFile to close. NAME is
// a marker that puzzleFile replaces; the other values reappear in the expected JSON of the first
// test.
const char kPuzzleStart[] =
    "<puzzle><header><serialNumber>0009</serialNumber><formatVersion major='1' minor='3'/>"
    "<code family='RGN' variant='1' model='2'/><properties>"
    "<text name='name'>NAME</text><numeric name='difficulty' value='6'/></properties></header>";

// Builds a board of two cells side by side, both covered by one block of colour 1. The name and
// the palette go in unescaped, so a test can plant invalid bytes or a faulty palette.
std::string puzzleFile(const std::string& name, const std::string& palette) {
    std::string text = kPuzzleStart;
    // The search is case-sensitive, so it passes over the lower-case name attribute and stops at
    // the marker, whose length is the 4. Without the marker, find would give npos and replace
    // would throw.
    text.replace(text.find("NAME"), 4, name);
    return text + "<data><dimensions width='2' height='1'/>" + palette +
           "<blocks><block color='1' id='4'>0 0 1 0</block></blocks></data></puzzle>";
}

// The two colours are spelled differently on purpose of the check: plain hex digits and digits
// after 0x. Both must come out in the one form with a leading #.
const char kPalette[] =
    "<palette size='2'><color id='0' rgb='fafafa'/>"
    "<color id='1' rgb='0x0a0b0c'/></palette>";

// Takes a colour as the command prints it, such as #fafafa. The loop starts at 1 to skip the # and
// reads two hex digits at 1, 3 and 5. Each channel must reach 0xe0, which is 224: #fafafa passes
// with 250 three times, while #0a0b0c fails at its first channel with 10.
bool isWhiteish(const std::string& rgb) {
    for (size_t channel = 1; channel < 7; channel += 2) {
        if (std::stoi(rgb.substr(channel, 2), nullptr, 16) < 0xe0) {
            return false;
        }
    }
    return true;
}

// Every region is connected through its cells' side neighbours.
bool isConnected(const json& cells) {
    // Each cell is a pair of column and row. The set holds the cells not yet reached, and the
    // region is connected if the fill from its first cell empties it.
    std::set<std::pair<int, int>> unvisited;
    for (const json& cell : cells) {
        unvisited.insert({cell[0].get<int>(), cell[1].get<int>()});
    }
    std::vector<std::pair<int, int>> pending = {*unvisited.begin()};
    unvisited.erase(unvisited.begin());
    while (!pending.empty()) {
        const auto [column, row] = pending.back();
        pending.pop_back();
        for (const auto& next : std::vector<std::pair<int, int>>{
                 {column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
            // erase returns 1 only the first time a cell is reached, so no cell is queued twice
            // and the loop ends. From (0,0) the fill reaches (1,0), but it leaves (1,1) behind if
            // that is the only other cell, because diagonals do not count.
            if (unvisited.erase(next)) {
                pending.push_back(next);
            }
        }
    }
    return unvisited.empty();
}

}  // namespace

TEST(InfoCommand, DescribesAPuzzleFile) {
    TempDir folder;
    writeFile(folder.file("caf.xml"), puzzleFile("Two cells", kPalette));
    const json info = runInfoJson(folder.file("caf.xml"), 0);
    // The id joins family, variant and serial: RGN, 1 and 0009 give RGN10009. The single block
    // fills the 2 by 1 board, so the row counts 2 in one run and each column counts 1.
    const json expected = json::parse(R"({
        "puzzleId": "RGN10009", "family": "RGN", "variant": "1", "model": "2", "serial": "0009",
        "name": "Two cells", "difficulty": 6, "difficultyName": "Hard", "formatVersion": [1, 3],
        "width": 2, "height": 1,
        "palette": [{"id": 0, "rgb": "#fafafa"}, {"id": 1, "rgb": "#0a0b0c"}],
        "regions": [{"id": 4, "color": 1, "cells": [[0, 0], [1, 0]]}],
        "cluesCount": 2, "rowCounts": [2], "colCounts": [1, 1], "rowRuns": [1],
        "colRuns": [1, 1], "maxHintsLength": 2, "hintsCount": 6})");
    // json keeps its keys sorted, so this comparison cannot notice a change in their order. That
    // is why the output is parsed again as ordered_json below.
    EXPECT_EQ(info, expected);
    // The fields come in a fixed order, as a reader of the output sees them.
    const auto ordered = nlohmann::ordered_json::parse(runInfo(folder.path()).output);
    std::vector<std::string> keys;
    for (const auto& item : ordered.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "puzzleId",  "family",     "variant",        "model",          "serial",
                  "name",      "difficulty", "difficultyName", "formatVersion",  "width",
                  "height",    "palette",    "regions",        "cluesCount",     "rowCounts",
                  "colCounts", "rowRuns",    "colRuns",        "maxHintsLength", "hintsCount"}));
    // A folder stands for the caf.xml it holds.
    EXPECT_EQ(json::parse(runInfo(folder.path()).output), info);
}

TEST(InfoCommand, FilesThatCannotBeReadGiveTheErrorAndStatusOne) {
    TempDir folder;
    writeFile(folder.file("noheader.xml"), "<puzzle><data/></puzzle>");
    writeFile(folder.file("broken.xml"), "<puzzle><header>");
    // The palette announces three colours but lists one.
    writeFile(folder.file("palette.xml"),
              puzzleFile("x", "<palette size='3'><color id='0' rgb='0'/></palette>"));
    // The last case passes the folder itself. No caf.xml is written in this test, so the message
    // must name the caf.xml that was looked for, not the folder.
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {folder.file("noheader.xml"), "generic/format/VTGenFormatPuzzle::fromXML: header empty"},
        {folder.file("palette.xml"), "generic/format/VTGenFormatPalette::fromXML: size invalid"},
        {folder.file("missing.xml"), "puzzle file not found: " + folder.file("missing.xml")},
        {folder.path(), "puzzle file not found: " + folder.file("caf.xml")},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runInfo(c.path);
        EXPECT_EQ(run.status, 1) << c.path;
        // The whole output is compared, so the error must be one compact JSON object followed by a
        // single newline, with nothing else around it.
        const std::string expected = json{{"error", c.error}}.dump() + "\n";
        EXPECT_EQ(run.output, expected) << c.path;
    }
    // This case stands apart from the table because only the start of its message is fixed; the
    // text after the colon is not compared.
    const json broken = runInfoJson(folder.file("broken.xml"), 1);
    EXPECT_EQ(broken.size(), 1u);
    // rfind with position 0 can match only at the very start, so a result of 0 means the message
    // begins with this text.
    EXPECT_EQ(broken["error"].get<std::string>().rfind("puzzle file is not well-formed XML: ", 0),
              0u)
        << broken;
}

TEST(InfoCommand, TextsThatAreNotUtf8StillGiveJson) {
    TempDir folder;
    // The bytes ff and fe can never occur in UTF-8. The space after them also ends the second hex
    // escape, which would otherwise swallow any hex digits that followed.
    writeFile(folder.file("caf.xml"), puzzleFile("bad \xff\xfe name", kPalette));
    const json info = runInfoJson(folder.file("caf.xml"), 0);
    ASSERT_FALSE(info.is_discarded());
    // EF BF BD is the replacement character U+FFFD in UTF-8. Each bad byte becomes one of its own,
    // so two are expected, and the text around them stays.
    EXPECT_EQ(info["name"], "bad \xEF\xBF\xBD\xEF\xBF\xBD name");
}

// The bundled puzzles: what each is meant to be, and a sound cut into regions.
TEST(InfoCommand, TheSamplePuzzlesAreSoundPictures) {
    const struct {
        const char* folder;
        const char* variant;
        int width;
        int height;
        size_t colors;
    } samples[] = {
        {"puzzles/01-heart", "0", 8, 8, 2},
        {"puzzles/07-sailboat", "1", 12, 12, 2},
        {"puzzles/18-toadstool", "0", 20, 25, 2},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.folder);
        const json info = runInfoJson(sourcePath(sample.folder), 0);
        // An error answer has no regions. The test stops here because info is const, and reading a
        // missing key of a const json with [] is undefined. Stopping also skips the samples still
        // to come.
        ASSERT_TRUE(info.contains("regions")) << info;
        EXPECT_EQ(info["family"], "RGN");
        EXPECT_EQ(info["model"], "0");
        EXPECT_EQ(info["variant"], sample.variant);
        EXPECT_EQ(info["puzzleId"],
                  "RGN" + std::string(sample.variant) + info["serial"].get<std::string>());
        EXPECT_NE(info["name"], "");
        EXPECT_NE(info["difficultyName"], "");
        EXPECT_EQ(info["width"], sample.width);
        EXPECT_EQ(info["height"], sample.height);
        ASSERT_EQ(info["palette"].size(), sample.colors);
        // Entry 0 of the palette is expected to be the light background.
        EXPECT_TRUE(isWhiteish(info["palette"][0]["rgb"])) << info["palette"][0];

        std::map<std::pair<int, int>, int> owners;
        std::set<int> colorsUsed;
        for (const json& region : info["regions"]) {
            const json& cells = region["cells"];
            EXPECT_GE(cells.size(), 1u) << region;
            EXPECT_LE(cells.size(), static_cast<size_t>(kMaxRegionSize)) << region;
            EXPECT_TRUE(isConnected(cells)) << region;
            colorsUsed.insert(region["color"].get<int>());
            for (const json& cell : cells) {
                const auto position = std::make_pair(cell[0].get<int>(), cell[1].get<int>());
                EXPECT_GE(position.first, 0);
                EXPECT_LT(position.first, sample.width);
                EXPECT_GE(position.second, 0);
                EXPECT_LT(position.second, sample.height);
                // emplace reports false when the position already has an owner, which catches two
                // regions that overlap as well as a cell listed twice in one region.
                EXPECT_TRUE(owners.emplace(position, region["id"].get<int>()).second)
                    << "cell claimed twice: " << cell;
            }
        }
        // With every position inside the board and none claimed twice, an equal count means no
        // cell is left out: the heart needs 8 times 8, or 64.
        EXPECT_EQ(owners.size(), static_cast<size_t>(sample.width * sample.height));
        EXPECT_EQ(colorsUsed.size(), sample.colors) << "every palette colour is in the picture";
    }
}
