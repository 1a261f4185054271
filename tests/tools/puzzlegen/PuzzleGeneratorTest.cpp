// The puzzle generator: how it cuts pictures into regions, the files it writes (read back with
// the product's format classes) and its picture files.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <vector>

#include "engine/base/StringObject.h"
#include "generic/format/VTGenFormatColor.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "tests/support/TempDir.h"
#include "tests/tools/puzzlegen/CutChecks.h"
#include "tools/puzzlegen/PictureFile.h"
#include "tools/puzzlegen/PuzzleGenerator.h"


namespace {

// Colours each cell by the parity of row plus column, starting with 0 at column 0, row 0. Side
// neighbours always differ, so no region can grow beyond one cell.
Picture checkerboard(int width, int height) {
    Picture picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            picture.set(column, row, (row + column) % 2);
        }
    }
    return picture;
}

// Null gets a visible text of its own, so a missing element differs from an empty one in failure
// messages.
std::string textOf(const engine::StringObject* text) {
    return text ? text->getString() : "<null>";
}

}  // namespace

TEST(PuzzleGenerator, CutsEveryPictureSoundly) {
    const struct {
        const char* label;
        Picture picture;
        uint64_t seed;
        // Cases that give no fourth value keep this default; the last two set 2 and 1.
        int maxSize = PuzzleGenerator::kMaxRegionSize;
    } cases[] = {
        {"one cell", Picture(1, 1), 1},
        {"one row", Picture(17, 1), 2},
        {"one colour", Picture(9, 7), 3},
        // Nothing of one colour touches: every region is a single cell.
        {"checkerboard", checkerboard(6, 5), 4},
        {"random 2 colours", Picture::random(30, 20, 2, 5), 5},
        {"random 5 colours", Picture::random(25, 40, 5, 6), 6},
        {"random, another seed", Picture::random(25, 40, 5, 6), 7},
        {"regions of two at most", Picture::random(20, 20, 2, 8), 8, 2},
        {"a region per cell", Picture::random(10, 10, 2, 9), 9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The same limit goes to the cutter and to the check, so a region larger than its case
        // allows fails.
        expectSoundCut(c.picture, PuzzleGenerator::cutRegions(c.picture, c.seed, c.maxSize),
                       c.maxSize);
    }
}

// The picture has a single colour, so no colour border forces a small region and single cells can
// only come from the way the cutter works.
TEST(PuzzleGenerator, MostRegionsHaveSeveralCells) {
    const Picture picture(40, 40);
    const std::vector<PuzzleRegion> regions = PuzzleGenerator::cutRegions(picture, 9);
    const auto singles = std::count_if(regions.begin(), regions.end(),
                                       [](const PuzzleRegion& r) { return r.cells.size() == 1; });
    // Fewer than one region in ten may be a single cell: of 200 regions, 19 singles pass and 20
    // fail. Multiplying avoids the rounding of an integer division.
    EXPECT_LT(singles * 10, static_cast<long>(regions.size())) << singles << " single cells";
}

TEST(PuzzleGenerator, TheSeedDecidesTheCut) {
    const Picture picture = Picture::random(20, 20, 3, 1);
    // Compares cell lists only, including the order of regions and of the cells within them; ids
    // and colours are left out.
    const auto cellsOf = [](const std::vector<PuzzleRegion>& regions) {
        std::vector<std::vector<std::pair<int, int>>> cells;
        for (const PuzzleRegion& region : regions) {
            cells.push_back(region.cells);
        }
        return cells;
    };
    EXPECT_EQ(cellsOf(PuzzleGenerator::cutRegions(picture, 42)),
              cellsOf(PuzzleGenerator::cutRegions(picture, 42)));
    // Without this, a cutter that ignored its seed would still pass the comparison above.
    EXPECT_NE(cellsOf(PuzzleGenerator::cutRegions(picture, 42)),
              cellsOf(PuzzleGenerator::cutRegions(picture, 43)));
}

// Writes a random puzzle, reads it back with the product's own classes and compares header,
// palette and regions with the description it came from.
TEST(PuzzleGenerator, WritesAFileThePuzzleReaderAccepts) {
    const PuzzleDescription description = PuzzleGenerator::randomPuzzle(14, 9, 4, "1", 77);
    ASSERT_EQ(PuzzleGenerator::check(description), "");
    const std::string text = PuzzleGenerator::writePuzzleFile(description);
    // Pins the exact start of the text, tabs and line breaks included, which the XML parser below
    // would not notice.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>\n<puzzle>\n\t<header>\n", 0), 0u) << text;

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    engine::StringObject* error = nullptr;
    ASSERT_TRUE(puzzle->fromXML(document.document_element(), &error)) << textOf(error);

    const VTGenFormatHeader& header = *puzzle->getHeader();
    EXPECT_EQ(textOf(header.getCode()->getFamily()), "RGN");
    EXPECT_EQ(textOf(header.getCode()->getVariant()), "1");
    // The 77 passed to randomPuzzle comes back padded to four digits.
    EXPECT_EQ(textOf(header.getSerialNumber()), "0077");
    EXPECT_EQ(textOf(header.getName()), description.name);
    EXPECT_EQ(header.getDifficulty(), description.difficulty);

    const auto& data = static_cast<const VTRgnFormatData&>(*puzzle->getData());
    EXPECT_EQ(data.getDimensions()->getWidth(), 14);
    EXPECT_EQ(data.getDimensions()->getHeight(), 9);
    ASSERT_EQ(data.getPalette()->getColors()->count(), 4u);
    EXPECT_EQ(
        static_cast<VTGenFormatColor*>(data.getPalette()->getColors()->objectAtIndex(2))->getRgb(),
        static_cast<int>(description.palette[2]));

    // The written text holds no PuzzleRegion objects to compare with, so the cut is made again.
    // This works because the same picture and seed give the same regions in the same order.
    const std::vector<PuzzleRegion> regions =
        PuzzleGenerator::cutRegions(description.picture, description.seed);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(data.getRegions()->count(), regions.size());
    for (size_t index = 0; index < regions.size(); ++index) {
        auto* block = static_cast<VTRgnFormatBlock*>(data.getRegions()->objectAtIndex(index));
        EXPECT_EQ(block->getRegionId()->getValue(), regions[index].id);
        EXPECT_EQ(block->getColorId(), regions[index].color);
        // Coordinates are stored as a flat list with two numbers per cell, so a region of 3 cells
        // has 6 entries.
        EXPECT_EQ(block->getCellsCoordinates()->count(), 2 * regions[index].cells.size());
    }
}

// Each step changes the same description and expects one exact message. Some steps leave an
// earlier error in place, so the test also fixes which error is reported first.
TEST(PuzzleGenerator, RefusesDescriptionsItCannotWrite) {
    PuzzleDescription description = PuzzleGenerator::randomPuzzle(5, 5, 3, "0", 1);
    description.palette.pop_back();
    // The palette now has two colours, indices 0 and 1. Setting a cell to 2 makes sure the lost
    // index is in use, whatever the random picture held.
    description.picture.set(0, 0, 2);
    EXPECT_EQ(PuzzleGenerator::check(description),
              "the picture uses palette index 2 but the palette has 2 colours");
    // Three colours again, so index 2 is valid and the check gets as far as the values; 0x1000000
    // is one more than the largest six-digit colour.
    description.palette = {0xffffff, 0x1000000, 0};
    EXPECT_EQ(PuzzleGenerator::check(description), "palette colour 1000000 is not 0xRRGGBB");
    description.palette = {0xffffff, 0, 0};
    description.variant = PuzzleDescription::kAnyVariant;
    EXPECT_EQ(PuzzleGenerator::check(description),
              "variant any is for --unique, which chooses the variant");
    // The variant is still the refused one, so this also shows that an empty palette is reported
    // before it.
    description.palette.clear();
    EXPECT_EQ(PuzzleGenerator::check(description), "the palette is empty");
    // The palette is still empty here, so the empty picture has to be reported first.
    description.picture = Picture();
    EXPECT_EQ(PuzzleGenerator::check(description), "the picture is empty");
}

TEST(PictureFile, ReadsSettingsPaletteAndRows) {
    std::string error;
    // The input mixes forms on purpose: colours with and without 0x, and one row ending in a
    // carriage return and line feed. The width of 3 checked below shows that the carriage return
    // is not taken as a cell.
    const std::optional<PuzzleDescription> description = PictureFile::parse(
        "# a comment\nname A small thing\nvariant 1\nserial 0042\ndifficulty 5\n"
        "created 2025-01-01\nseed 99\nregions 3\npalette ffffff 0x102030\nrows\n010\r\n110\n",
        error);
    ASSERT_TRUE(description) << error;
    EXPECT_EQ(description->name, "A small thing");
    EXPECT_EQ(description->variant, "1");
    EXPECT_EQ(description->serial, "0042");
    EXPECT_EQ(description->difficulty, 5);
    EXPECT_EQ(description->creationDate, "2025-01-01");
    EXPECT_EQ(description->seed, 99u);
    EXPECT_EQ(description->maxRegionSize, 3);
    EXPECT_EQ(description->palette, (std::vector<uint32_t>{0xffffff, 0x102030}));
    EXPECT_EQ(description->picture.getWidth(), 3);
    EXPECT_EQ(description->picture.getHeight(), 2);
    // Coordinates are column, then row. Row 1 is "110", so column 0 holds 1, while the same column
    // of row 0 holds 0; mixed-up rows would fail here.
    EXPECT_EQ(description->picture.at(0, 1), 1);
    EXPECT_EQ(description->picture.at(2, 1), 0);
}

// Messages about settings count lines from 1, but messages about the picture count rows from 0, so
// the short second row is called row 1.
TEST(PictureFile, SaysWhatIsWrong) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"colour red\nrows\n0\n", "line 1: cannot use \"colour red\""},
        {"palette ffffff\nseed -3\nrows\n0\n", "line 2: cannot use \"seed -3\""},
        {"palette fffffff\nrows\n0\n", "line 1: cannot use \"palette fffffff\""},
        {"regions 0\nrows\n0\n", "line 1: cannot use \"regions 0\""},
        {"regions 65\nrows\n0\n", "line 1: cannot use \"regions 65\""},
        {"palette ffffff\n", "the picture has no rows"},
        {"rows\n010\n01\n", "picture row 1 is not 3 cells long"},
        {"rows\n0x0\n", "picture row 0 holds 'x', not a palette index"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The input goes into each failure message because the loop sets no trace to tell the
        // cases apart.
        EXPECT_FALSE(PictureFile::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
