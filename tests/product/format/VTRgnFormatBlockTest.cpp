// One region record: its cells text, its failures, the text it writes and its copies.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/IntegerObject.h"
#include "product/format/VTRgnFormatBlock.h"
#include "tests/support/XmlTestSupport.h"

using engine::StringObject;
using format_testing::print;
using format_testing::ReadResult;
using format_testing::readText;

namespace {

std::vector<std::string> coordinatesOf(const VTRgnFormatBlock& block) {
    std::vector<std::string> texts;
    // The list hands out plain RefObject pointers. The cast is unchecked and relies on each piece
    // being a StringObject.
    for (engine::RefObject* element : *block.getCellsCoordinates()) {
        texts.push_back(static_cast<StringObject*>(element)->getString());
    }
    return texts;
}

// toXML fills a node that already exists, so the element's name is the caller's choice: "block"
// here, "region" inside a save file.
std::string written(const VTRgnFormatBlock& block) {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("block");
    EXPECT_TRUE(block.toXML(node));
    return print(node);
}

VTRgnFormatBlock* readBlock(const std::string& text) {
    VTRgnFormatBlock* block = VTRgnFormatBlock::create();
    // A non-fatal check, so a block that failed to read is still returned and the calling test
    // goes on with it.
    EXPECT_TRUE(readText(*block, text).ok) << text;
    return block;
}

}  // namespace

TEST(VTRgnFormatBlock, ReadsColourIdAndCellPairs) {
    VTRgnFormatBlock* block = readBlock("<block color='1' id='7'>3 0 4 0</block>");
    EXPECT_EQ(block->getColorId(), 1);
    // Fatal, because the next line dereferences the pointer; a block without a region has a null
    // one.
    ASSERT_NE(block->getRegionId(), nullptr);
    EXPECT_EQ(block->getRegionId()->getValue(), 7);
    EXPECT_EQ(coordinatesOf(*block), (std::vector<std::string>{"3", "0", "4", "0"}));
    EXPECT_EQ(written(*block), "<block color=\"1\" id=\"7\">3 0 4 0</block>\n");
}

TEST(VTRgnFormatBlock, SpacesAroundAndBetweenNumbersAreIgnored) {
    VTRgnFormatBlock* block = readBlock("<block color='1' id='2'>  3   0 </block>");
    // Leading, trailing and repeated spaces yield no empty pieces, which would otherwise upset the
    // count of coordinates. Writing joins the pieces with single spaces, so the original spacing
    // is lost.
    EXPECT_EQ(coordinatesOf(*block), (std::vector<std::string>{"3", "0"}));
    EXPECT_EQ(written(*block), "<block color=\"1\" id=\"2\">3 0</block>\n");
}

// The numbers are what the model reads; the pieces are what the save file gets back.
TEST(VTRgnFormatBlock, PiecesReadAsTheirNumbersAndAreWrittenBackAsTheyCame) {
    VTRgnFormatBlock* block = readBlock("<block color='1' id='2'>03 +1 x 4</block>");
    // "03" gives 3, "+1" gives 1 and "x", which has no number, gives 0. It still counts as a
    // piece, so the four pieces form two pairs and the read succeeds.
    EXPECT_EQ(block->getCoordinates(), (std::vector<int>{3, 1, 0, 4}));
    EXPECT_EQ(coordinatesOf(*block), (std::vector<std::string>{"03", "+1", "x", "4"}));
    EXPECT_EQ(written(*block), "<block color=\"1\" id=\"2\">03 +1 x 4</block>\n");
}

TEST(VTRgnFormatBlock, AnIdThatIsNotANumberReadsAsRegionZero) {
    VTRgnFormatBlock* block = readBlock("<block color='1' id='north'>0 0</block>");
    // Region 0 can also be a real id, so a bad id cannot be told from it afterwards. A missing id
    // is different and fails the read.
    EXPECT_EQ(block->getRegionId()->getValue(), 0);
}

TEST(VTRgnFormatBlock, ReportsTheFirstMissingPiece) {
    // The order is colour, id, coordinates: the first case lacks both attributes and reports the
    // colour. "3 0 4" has three numbers, which leaves 4 without a partner, and is reported just
    // like a text with no numbers.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"<block>0 0</block>", "VTRgnFormatBlock::fromXML: color empty"},
        {"<block color='1'>0 0</block>", "VTRgnFormatBlock::fromXML: id empty"},
        {"<block color='1' id='0'>3 0 4</block>", "VTRgnFormatBlock::fromXML: coordinates empty"},
        {"<block color='1' id='0'></block>", "VTRgnFormatBlock::fromXML: coordinates empty"},
        {"<block color='1' id='0'>   </block>", "VTRgnFormatBlock::fromXML: coordinates empty"},
    };
    for (const auto& c : cases) {
        const ReadResult result = readText(*VTRgnFormatBlock::create(), c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message) << c.text;
    }
}

TEST(VTRgnFormatBlock, ANewBlockWritesNoRegionAsMinusOne) {
    // The -1 for the id stands for a null region and arises in writing. The empty text means that
    // this output could not be read back, as a block needs at least one pair.
    EXPECT_EQ(written(*VTRgnFormatBlock::create()), "<block color=\"-1\" id=\"-1\"></block>\n");
}

TEST(VTRgnFormatBlock, ACopyIsIndependentOfItsOriginal) {
    VTRgnFormatBlock* original = readBlock("<block color='2' id='5'>1 1 1 2</block>");
    // copy() hands its reference to the caller. adopt takes it over without adding another, which
    // the count of 1 below confirms.
    auto copy =
        engine::RefPtr<VTRgnFormatBlock>::adopt(static_cast<VTRgnFormatBlock*>(original->copy()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_EQ(copy->getColorId(), 2);
    // Compares pointers: the region id is an object of its own, and the copy must get a new one
    // with an equal value.
    EXPECT_NE(copy->getRegionId(), original->getRegionId());
    EXPECT_EQ(copy->getRegionId()->getValue(), 5);
    EXPECT_EQ(copy->getCoordinates(), original->getCoordinates());
    EXPECT_EQ(coordinatesOf(*copy), coordinatesOf(*original));

    // Changing the copy and then looking at the original would reveal any state the two still
    // shared.
    copy->setColorId(0);
    EXPECT_EQ(original->getColorId(), 2);
    EXPECT_EQ(written(*original), "<block color=\"2\" id=\"5\">1 1 1 2</block>\n");
}

// The boxed list is the caller's: emptying it leaves the block's cells as they were.
TEST(VTRgnFormatBlock, TheBoxedCellListIsMadeForTheCaller) {
    VTRgnFormatBlock* block = readBlock("<block color='2' id='5'>1 1 1 2</block>");
    block->getCellsCoordinates()->removeAllObjects();
    EXPECT_EQ(coordinatesOf(*block), (std::vector<std::string>{"1", "1", "1", "2"}));
    EXPECT_EQ(block->getCoordinates(), (std::vector<int>{1, 1, 1, 2}));
}

TEST(VTRgnFormatBlock, CopiesIntoTheZonesTargetReplacingItsContents) {
    VTRgnFormatBlock* original = readBlock("<block color='1' id='3'>0 0</block>");
    VTRgnFormatBlock* target = readBlock("<block color='9' id='9'>5 5 6 6</block>");
    engine::CopyZone zone{target};

    // The target itself comes back and no object is made, so the result is not adopted as it is
    // for copy().
    EXPECT_EQ(original->copyWithZone(&zone), target);
    EXPECT_EQ(target->getColorId(), 1);
    EXPECT_EQ(target->getRegionId()->getValue(), 3);
    // The target had four coordinates before. Two remain, so the old ones are dropped and not
    // appended to.
    EXPECT_EQ(target->getCoordinates(), (std::vector<int>{0, 0}));
    EXPECT_EQ(coordinatesOf(*target), (std::vector<std::string>{"0", "0"}));
}

TEST(VTRgnFormatBlock, ABlockWithoutRegionCopiesAsNoRegion) {
    VTRgnFormatBlock* original = VTRgnFormatBlock::create();
    // A zone whose target is not a block gives a new block.
    engine::CopyZone zone{engine::IntegerObject::create(4)};
    // This call made a new object, so its reference is adopted. The cast is followed by a check,
    // since a result of another type must not pass.
    auto copy = engine::RefPtr<VTRgnFormatBlock>::adopt(
        engine::as<VTRgnFormatBlock>(original->copyWithZone(&zone)));
    ASSERT_TRUE(copy);
    // The missing region stays a null pointer through the copy and is not turned into the -1 used
    // in writing.
    EXPECT_EQ(copy->getRegionId(), nullptr);
    EXPECT_EQ(copy->getColorId(), -1);
}
