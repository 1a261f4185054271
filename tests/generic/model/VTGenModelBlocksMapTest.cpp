// The blocks map: blocks by index and by type, and the longest block.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <vector>

#include "generic/model/VTGenModelMutableBlocksMap.h"

namespace {

// Parses one block element and reads it into a new block. The document is a local that dies on
// return while the block lives on, so what fromXML keeps must not point into it. The checks are
// EXPECT because gtest's ASSERT macros need a function that returns void.
VTGenFormatBlock* readBlock(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text)) << text;
    VTGenFormatBlock* block = VTGenFormatBlock::create();
    engine::StringObject* error = nullptr;
    EXPECT_TRUE(block->fromXML(document.document_element(), &error)) << text;
    return block;
}

std::vector<int> valuesOf(const VTGenModelIntSet* set) {
    return {set->begin(), set->end()};
}

// The cells are held as string objects, so the tests compare them with texts such as "3" and not
// with numbers.
std::vector<std::string> textsOf(const engine::ObjectArray* cells) {
    std::vector<std::string> texts;
    for (const engine::RefObject* cell : *cells) {
        texts.push_back(engine::as<const engine::StringObject>(cell)->getString());
    }
    return texts;
}

}  // namespace

TEST(VTGenModelBlocksMap, NumbersBlocksInOrderAndFilesThemByType) {
    VTGenModelMutableBlocksMap* map = VTGenModelMutableBlocksMap::create();
    EXPECT_EQ(map->getLongestBlock(), 0);
    EXPECT_EQ(map->addBlock(readBlock("<block type='sum' sum='7'>0 1 2</block>")), 0);
    EXPECT_EQ(map->addBlock(readBlock("<block type='product' sum='12'>3 4 5 6</block>")), 1);
    EXPECT_EQ(map->addBlock(readBlock("<block type='sum' sum='3'>7 8</block>")), 2);

    // Indexes count across types: the product block takes 1, so the two sum blocks are 0 and 2.
    EXPECT_EQ(valuesOf(map->blocksByType("sum")), (std::vector<int>{0, 2}));
    EXPECT_EQ(valuesOf(map->blocksByType("product")), (std::vector<int>{1}));
    // A type that no block has gives an empty set and not null, so count() can be called on the
    // result directly.
    EXPECT_EQ(map->blocksByType("difference")->count(), 0u);
    // The shorter block added last leaves the longest as it was.
    EXPECT_EQ(map->getLongestBlock(), 4);
}

TEST(VTGenModelBlocksMap, AnswersByIndexOnlyInsideTheMap) {
    VTGenModelMutableBlocksMap* map = VTGenModelMutableBlocksMap::create();
    VTGenFormatBlock* first = readBlock("<block type='sum' sum='7'>0 1 2</block>");
    // This block gives its sum in the attribute value, where the first uses sum; the table below
    // expects 5 from it all the same.
    VTGenFormatBlock* second = readBlock("<block type='sum' value='5'>3 4</block>");
    map->addBlock(first);
    map->addBlock(second);

    const struct {
        int index;
        VTGenFormatBlock* block;
        int length;
        int sum;
    } cases[] = {
        {0, first, 3, 7},
        {1, second, 2, 5},
        {-1, nullptr, 0, 0},
        {2, nullptr, 0, 0},
    };
    // Two blocks make 0 and 1 the valid indexes. On either side, at -1 and 2, the block and its
    // cells are null and the length and sum are 0.
    for (const auto& c : cases) {
        EXPECT_EQ(map->blockByIndex(c.index), c.block) << c.index;
        EXPECT_EQ(map->blockLenghtByIndex(c.index), c.length) << c.index;
        EXPECT_EQ(map->blockSumByIndex(c.index), c.sum) << c.index;
        EXPECT_EQ(map->blockCellsByIndex(c.index), c.block ? c.block->getCells() : nullptr)
            << c.index;
    }
    EXPECT_EQ(textsOf(map->blockCellsByIndex(1)), (std::vector<std::string>{"3", "4"}));
}

// A block that was never read has no type and no cells; it still takes the next index.
TEST(VTGenModelBlocksMap, RefusesANullBlockAndKeepsAnUnreadOne) {
    VTGenModelMutableBlocksMap* map = VTGenModelMutableBlocksMap::create();
    // The refused null uses up no index: the next block added still gets 0.
    EXPECT_EQ(map->addBlock(nullptr), -1);
    EXPECT_EQ(map->blockByIndex(0), nullptr);

    VTGenFormatBlock* unread = VTGenFormatBlock::create();
    EXPECT_EQ(map->addBlock(unread), 0);
    EXPECT_EQ(map->blockByIndex(0), unread);
    EXPECT_EQ(map->blockCellsByIndex(0), nullptr);
    EXPECT_EQ(map->blockLenghtByIndex(0), 0);
    EXPECT_EQ(map->blocksByType("")->count(), 0u);
    // A block without cells counts as length 0, so it does not raise the longest.
    EXPECT_EQ(map->getLongestBlock(), 0);
}
