// The region puzzle's document: a whole file read, and what each missing piece reports.
#include <gtest/gtest.h>

#include <vector>

#include "generic/format/VTGenFormatColor.h"
#include "product/format/VTRgnFormatBlock.h"
#include "product/format/VTRgnFormatPuzzle.h"
#include "tests/support/XmlTestSupport.h"

using format_testing::ReadResult;

namespace {

// Six cells in three blocks of two. The ids start at 10 so that they cannot be confused with
// positions or colours, and the second colour has three different bytes so that swapped channels
// would show. builderVersion and creationDate are left out, which the reader accepts.
constexpr char kPuzzle[] = R"(<?xml version="1.0"?>
<puzzle>
    <header>
        <guid>g-1</guid>
        <serialNumber>0007</serialNumber>
        <formatVersion major="1" minor="2"/>
        <code family="RGN" variant="1" model="0"/>
        <properties>
            <text name="name">Steps</text>
            <numeric name="difficulty" value="2"/>
        </properties>
    </header>
    <data>
        <dimensions width="3" height="2"/>
        <palette size="2">
            <color id="0" rgb="f0f0f0"/>
            <color id="1" rgb="203040"/>
        </palette>
        <blocks>
            <block color="1" id="10">0 0 0 1</block>
            <block color="0" id="11">1 0 2 0</block>
            <block color="1" id="12">1 1 2 1</block>
        </blocks>
    </data>
</puzzle>)";

// Reads kPuzzle with the node at `removed` (an XPath) taken out first.
ReadResult readWithout(VTRgnFormatPuzzle& puzzle, const char* removed) {
    pugi::xml_document document;
    pugi::xml_node root = format_testing::parse(document, kPuzzle);
    // Takes the first match. XPath counts from one, so block[2] is the second block.
    const pugi::xpath_node found = document.select_node(removed);
    // Catches a mistyped path, which would remove nothing and let the whole document be read.
    EXPECT_TRUE(found) << removed;
    // An attribute is removed through its owning element, a node through its parent.
    if (found.attribute()) {
        found.parent().remove_attribute(found.attribute());
    } else {
        found.node().parent().remove_child(found.node());
    }
    // root was fetched before the removal and stays valid as long as the removed node is not the
    // root itself.
    return format_testing::read(puzzle, root);
}

VTRgnFormatData& dataOf(const VTRgnFormatPuzzle& puzzle) {
    // Unchecked in both ways: the puzzle must hold a data object, and it must be the region
    // puzzle's own type. After a failed read this may be used where the failure arose inside the
    // data element, as the object is already in place by then.
    return static_cast<VTRgnFormatData&>(*puzzle.getData());
}

}  // namespace

TEST(VTRgnFormatPuzzle, ReadsHeaderDimensionsPaletteAndRegions) {
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    ASSERT_TRUE(format_testing::readText(*puzzle, kPuzzle).ok);
    EXPECT_EQ(puzzle->getHeader()->getName()->getString(), "Steps");
    EXPECT_EQ(puzzle->getHeader()->getCode()->getVariant()->getString(), "1");

    VTRgnFormatData& data = dataOf(*puzzle);
    EXPECT_EQ(data.getDimensions()->getWidth(), 3);
    EXPECT_EQ(data.getDimensions()->getHeight(), 2);
    // Fatal, because the colour at index 1 is fetched next.
    ASSERT_EQ(data.getPalette()->getColors()->count(), 2u);
    // The rgb text is read as hexadecimal without a prefix: "203040" gives 0x203040.
    EXPECT_EQ(
        static_cast<VTGenFormatColor*>(data.getPalette()->getColors()->objectAtIndex(1))->getRgb(),
        0x203040);
    std::vector<int> ids;
    for (engine::RefObject* region : *data.getRegions()) {
        ids.push_back(static_cast<VTRgnFormatBlock*>(region)->getRegionId()->getValue());
    }
    // The regions keep the order of the document.
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 12}));
}

TEST(VTRgnFormatPuzzle, ReportsTheFirstMissingPieceInDocumentOrder) {
    // A missing formatVersion or code is reported by its own reader, which gets a null node and
    // names its first attribute; a missing header, data, dimensions or palette is named by the
    // reader around it. Dropping either colour leaves one where the size says two, yet the
    // messages differ: without the first, the remaining id 1 comes where 0 is due and is refused
    // before the count matters; without the second, the ids are right and the size is wrong.
    const struct {
        const char* removed;
        const char* message;
    } cases[] = {
        {"/puzzle/header", "generic/format/VTGenFormatPuzzle::fromXML: header empty"},
        {"/puzzle/header/formatVersion", "generic/format/VTGenFormatVersion::fromXML: major empty"},
        {"/puzzle/header/formatVersion/@minor",
         "generic/format/VTGenFormatVersion::fromXML: minor empty"},
        {"/puzzle/header/code", "generic/format/VTGenFormatCode::fromXML: family empty"},
        {"/puzzle/header/code/@model", "generic/format/VTGenFormatCode::fromXML: model empty"},
        {"/puzzle/data", "VTRgnFormatPuzzle::fromXML: data empty"},
        {"/puzzle/data/dimensions", "generic/format/VTGenFormatData::fromXML: dimensions empty"},
        {"/puzzle/data/dimensions/@height",
         "generic/format/VTGenFormatDimensions::fromXML: height empty"},
        {"/puzzle/data/palette", "VTRgnFormatData::fromXML: palette empty"},
        {"/puzzle/data/palette/@size", "generic/format/VTGenFormatPalette::fromXML: size empty"},
        {"/puzzle/data/palette/color[2]",
         "generic/format/VTGenFormatPalette::fromXML: size invalid"},
        {"/puzzle/data/palette/color[1]", "generic/format/VTGenFormatPalette::fromXML: id invalid"},
        {"/puzzle/data/palette/color[1]/@rgb",
         "generic/format/VTGenFormatColor::fromXML: rgb empty"},
        {"/puzzle/data/blocks/block[2]/@color", "VTRgnFormatBlock::fromXML: color empty"},
        {"/puzzle/data/blocks/block[3]/text()", "VTRgnFormatBlock::fromXML: coordinates empty"},
    };
    for (const auto& c : cases) {
        // A new puzzle for each case, so nothing kept from an earlier partial read can influence
        // the next.
        VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
        const ReadResult result = readWithout(*puzzle, c.removed);
        EXPECT_FALSE(result.ok) << c.removed;
        EXPECT_EQ(result.message, c.message) << c.removed;
    }
}

TEST(VTRgnFormatPuzzle, OptionalPiecesMayBeMissing) {
    for (const char* removed : {"/puzzle/header/guid", "/puzzle/header/properties",
                                "/puzzle/header/serialNumber", "/puzzle/data/blocks"}) {
        VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
        EXPECT_TRUE(readWithout(*puzzle, removed).ok) << removed;
    }
    // Read once more without blocks to look at the result: the region list exists and is empty, so
    // callers can walk it without a null check.
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    ASSERT_TRUE(readWithout(*puzzle, "/puzzle/data/blocks").ok);
    EXPECT_TRUE(dataOf(*puzzle).getRegions()->empty());
}

TEST(VTRgnFormatPuzzle, DimensionsAreReadBeforeTheMissingPaletteIsReported) {
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    EXPECT_FALSE(readWithout(*puzzle, "/puzzle/data/palette").ok);
    // A failed read does not roll back: what was read before the failure stays in the object. The
    // returned flag, not the content, tells whether the document was complete.
    EXPECT_EQ(dataOf(*puzzle).getDimensions()->getWidth(), 3);
}

TEST(VTRgnFormatPuzzle, AFailingBlockIsNotAddedAfterTheOnesBefore) {
    VTRgnFormatPuzzle* puzzle = VTRgnFormatPuzzle::create();
    EXPECT_FALSE(readWithout(*puzzle, "/puzzle/data/blocks/block[2]/@id").ok);
    // The first block was added before the second failed, and the third was not reached, so one of
    // three is there.
    EXPECT_EQ(dataOf(*puzzle).getRegions()->count(), 1u);
}
