// The grid, row, block, colour hint, path, path group and pencil mark elements of other
// puzzle families.
#include <gtest/gtest.h>

#include <vector>

#include "generic/format/VTGenFormatBlock.h"
#include "generic/format/VTGenFormatColorHint.h"
#include "generic/format/VTGenFormatGrid.h"
#include "generic/format/VTGenFormatPath.h"
#include "generic/format/VTGenFormatPathGroup.h"
#include "generic/format/VTGenFormatPencilMark.h"
#include "generic/format/VTGenFormatRow.h"
#include "tests/support/XmlTestSupport.h"

using engine::ObjectArray;
using engine::StringObject;
using format_testing::print;
using format_testing::ReadResult;
using format_testing::readText;

namespace {

// The cast is unchecked and the list is dereferenced at once, so callers must pass a list that
// exists and holds nothing but StringObjects.
std::vector<std::string> textsOf(const ObjectArray* list) {
    std::vector<std::string> texts;
    for (engine::RefObject* element : *list) {
        texts.push_back(static_cast<StringObject*>(element)->getString());
    }
    return texts;
}

ObjectArray* listOf(std::initializer_list<const char*> texts) {
    ObjectArray* list = ObjectArray::create();
    for (const char* text : texts) {
        list->addObject(StringObject::create(text));
    }
    return list;
}

// Lets the element write itself into a new element named `name` and prints that.
template <class Element>
std::string written(Element& element, const char* name) {
    // The node belongs to this document, so it is turned into text before the document goes out of
    // scope. A failed write is reported with EXPECT, because ASSERT cannot be used in a function
    // that returns a value.
    pugi::xml_document document;
    pugi::xml_node node = document.append_child(name);
    EXPECT_TRUE(element.toXML(node));
    return print(node);
}

ReadResult readGrid(VTGenFormatGrid& grid, const std::string& rows) {
    return readText(grid, "<grid>" + rows + "</grid>");
}

// Takes the numbers stored in the row objects, not their places in the list, so a test can tell
// whether the two agree.
std::vector<int> rowNumbers(const VTGenFormatGrid& grid) {
    std::vector<int> numbers;
    for (engine::RefObject* row : *grid.getRows()) {
        numbers.push_back(static_cast<VTGenFormatRow*>(row)->getY());
    }
    return numbers;
}

}  // namespace

// Runs of blanks count as one separator and leading blanks are dropped, so " a b  c" gives three
// cells and no empty one. A row without y is still read and gets -1, whereas a row without text is
// refused.
TEST(VTGenFormatRow, ReadsItsNumberAndCellsAndNeedsText) {
    VTGenFormatRow* row = VTGenFormatRow::create();
    ASSERT_TRUE(readText(*row, "<row y='2'> a b  c</row>").ok);
    EXPECT_EQ(row->getY(), 2);
    EXPECT_EQ(textsOf(row->getCells()), (std::vector<std::string>{"a", "b", "c"}));

    VTGenFormatRow* unnumbered = VTGenFormatRow::create();
    ASSERT_TRUE(readText(*unnumbered, "<row>1 2</row>").ok);
    EXPECT_EQ(unnumbered->getY(), -1);

    const ReadResult result = readText(*VTGenFormatRow::create(), "<row y='1'/>");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "generic/format/VTGenFormatRow::fromXML: text() empty");
}

TEST(VTGenFormatRow, WritesItsNumberThenItsCells) {
    VTGenFormatRow* row = VTGenFormatRow::create();
    row->setY(3);
    row->setCells(listOf({"1", "0", "2"}));
    EXPECT_EQ(written(*row, "row"), "<row y=\"3\">1 0 2</row>\n");
}

// Two rows claim number 1. The later one goes in at index 1 without replacing the earlier: the
// count is 3, where a replacement would leave 2, and c now stands in the middle, ahead of b.
TEST(VTGenFormatGrid, PlacesEachRowAtItsNumber) {
    VTGenFormatGrid* grid = VTGenFormatGrid::create();
    ASSERT_TRUE(readGrid(*grid, "<row y='0'>a</row><row y='1'>b</row><row y='1'>c</row>").ok);
    ASSERT_EQ(grid->getRows()->count(), 3u);
    auto* middle = static_cast<VTGenFormatRow*>(grid->getRows()->objectAtIndex(1));
    EXPECT_EQ(textsOf(middle->getCells()), std::vector<std::string>{"c"});
}

// A row's number must lie between 0 and the count of rows already placed. With one row in the
// grid, 0 and 1 are accepted but 2 would leave a gap. A row without y fails the same test because
// it reads as -1. In the last case the row itself fails, so the message names the row reader and
// not the grid.
TEST(VTGenFormatGrid, RefusesARowThatHasNoPlace) {
    const struct {
        const char* rows;
        const char* message;
    } cases[] = {
        {"<row>a</row>", "generic/format/VTGenFormatGrid::fromXML: y invalid"},
        {"<row y='-2'>a</row>", "generic/format/VTGenFormatGrid::fromXML: y invalid"},
        {"<row y='0'>a</row><row y='2'>b</row>",
         "generic/format/VTGenFormatGrid::fromXML: y invalid"},
        {"<row y='0'>a</row><row y='1'/>", "generic/format/VTGenFormatRow::fromXML: text() empty"},
    };
    for (const auto& c : cases) {
        VTGenFormatGrid* grid = VTGenFormatGrid::create();
        const ReadResult result = readGrid(*grid, c.rows);
        EXPECT_FALSE(result.ok) << c.rows;
        EXPECT_EQ(result.message, c.message) << c.rows;
    }
}

// The numbers 5, 9 and 7 are neither in order nor consecutive, so the written 0, 1, 2 can come
// only from the places in the list.
TEST(VTGenFormatGrid, WritingRenumbersTheRowsInListOrder) {
    VTGenFormatGrid* grid = VTGenFormatGrid::create();
    for (int y : {5, 9, 7}) {
        VTGenFormatRow* row = VTGenFormatRow::create();
        row->setY(y);
        row->setCells(listOf({"x"}));
        grid->getRows()->addObject(row);
    }
    EXPECT_EQ(written(*grid, "grid"),
              "<grid>\n"
              "\t<row y=\"0\">x</row>\n"
              "\t<row y=\"1\">x</row>\n"
              "\t<row y=\"2\">x</row>\n"
              "</grid>\n");
    // Writing also changes the row objects: the old numbers are gone afterwards, so toXML on a
    // grid is not a read-only step.
    EXPECT_EQ(rowNumbers(*grid), (std::vector<int>{0, 1, 2}));
}

// The sum attribute wins when both are present, so 3 is taken over 7. With neither, the read still
// succeeds and the sum is -1, which callers have to tell apart from a real sum.
TEST(VTGenFormatBlock, ReadsTheSumFromSumOrElseValue) {
    const struct {
        const char* text;
        int sum;
    } cases[] = {
        {"<block type='h' value='7'>0 1</block>", 7},
        {"<block type='h' sum='3' value='7'>0 1</block>", 3},
        {"<block type='h'>0 1</block>", -1},
    };
    for (const auto& c : cases) {
        VTGenFormatBlock* block = VTGenFormatBlock::create();
        ASSERT_TRUE(readText(*block, c.text).ok) << c.text;
        EXPECT_EQ(block->getSum(), c.sum) << c.text;
    }
}

TEST(VTGenFormatBlock, ReadsTypePositionAndCells) {
    VTGenFormatBlock* block = VTGenFormatBlock::create();
    // A block has no cell list at all until it has been read, so code handling a new block must
    // allow for null here.
    EXPECT_EQ(block->getCells(), nullptr);
    ASSERT_TRUE(readText(*block, "<block type='v' x='4' y='2'>4 2 4 3</block>").ok);
    EXPECT_EQ(block->getType()->getString(), "v");
    EXPECT_EQ(block->getX(), 4);
    EXPECT_EQ(block->getY(), 2);
    EXPECT_EQ(textsOf(block->getCells()), (std::vector<std::string>{"4", "2", "4", "3"}));
}

// Each element stops at the first piece it cannot use, and names it.
TEST(FamilyElements, ReportTheFirstMissingPiece) {
    // Every call of these helpers reads into a newly created element, so no value from an earlier
    // case can fill in for a missing piece.
    const auto block = [](const char* text) { return readText(*VTGenFormatBlock::create(), text); };
    const auto hint = [](const char* text) {
        return readText(*VTGenFormatColorHint::create(), text);
    };
    const auto path = [](const char* text) { return readText(*VTGenFormatPath::create(), text); };
    const auto group = [](const char* text) {
        return readText(*VTGenFormatPathGroup::create(), text);
    };
    const auto mark = [](const char* text) {
        return readText(*VTGenFormatPencilMark::create(), text);
    };
    // The reads run while this table is being built; the loop below merely compares the results.
    // Several inputs lack more than one piece, which fixes the order of the checks: a hint with x
    // alone lacks both y and color, and y is the one reported. In the group, the first path is
    // good and the second fails, and the message is passed on from the path reader unchanged.
    const struct {
        ReadResult result;
        const char* message;
    } cases[] = {
        {block("<block/>"), "generic/format/VTGenFormatBlock::fromXML: type empty"},
        {block("<block type='h' sum='2'/>"),
         "generic/format/VTGenFormatBlock::fromXML: text() empty"},
        {hint("<hint y='1' color='2'/>"), "generic/format/VTGenFormatColorHint::fromXML: x empty"},
        {hint("<hint x='1'/>"), "generic/format/VTGenFormatColorHint::fromXML: y empty"},
        {hint("<hint x='1' y='1'/>"), "generic/format/VTGenFormatColorHint::fromXML: color empty"},
        {path("<path id='1'>0 0</path>"), "generic/format/VTGenFormatPath::fromXML: color empty"},
        {group("<paths><path color='1'/><path id='2'/></paths>"),
         "generic/format/VTGenFormatPath::fromXML: color empty"},
        {mark("<mark>1 2</mark>"), "generic/format/VTGenFormatPencilMark::fromXML: index empty"},
    };
    // The input text is not kept in the table, so the expected message serves to identify a
    // failing case.
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.message;
        EXPECT_EQ(c.result.message, c.message);
    }
}

TEST(VTGenFormatColorHint, ReadsItsCellAndColour) {
    VTGenFormatColorHint* hint = VTGenFormatColorHint::create();
    ASSERT_TRUE(readText(*hint, "<hint x='3' y='5' color='2'/>").ok);
    EXPECT_EQ(hint->getX(), 3);
    EXPECT_EQ(hint->getY(), 5);
    EXPECT_EQ(hint->getColor(), 2);
}

TEST(VTGenFormatPath, IdAndCellsAreOptionalAndItWritesColourIdAndCells) {
    // Color is the one required piece of a path. A missing id becomes -1, and missing text gives
    // an empty list, where a row or a block would refuse the element.
    VTGenFormatPath* bare = VTGenFormatPath::create();
    ASSERT_TRUE(readText(*bare, "<path color='2'/>").ok);
    EXPECT_EQ(bare->getColorId(), 2);
    EXPECT_EQ(bare->getId(), -1);
    EXPECT_TRUE(bare->getCells()->empty());

    VTGenFormatPath* path = VTGenFormatPath::create();
    ASSERT_TRUE(readText(*path, "<path id='4' color='1'>0 0  1 0</path>").ok);
    // The output follows the writer's own order and spacing: color comes before id although the
    // input had them the other way round, and the double blank between the cells shrinks to one.
    EXPECT_EQ(written(*path, "path"), "<path color=\"1\" id=\"4\">0 0 1 0</path>\n");
}

TEST(VTGenFormatPathGroup, ReadsAndWritesItsPathsInOrder) {
    VTGenFormatPathGroup* group = VTGenFormatPathGroup::create();
    ASSERT_TRUE(readText(*group,
                         "<paths><path color='1' id='0'>0 0</path>"
                         "<path color='2' id='1'>1 1</path></paths>")
                    .ok);
    EXPECT_EQ(written(*group, "paths"),
              "<paths>\n"
              "\t<path color=\"1\" id=\"0\">0 0</path>\n"
              "\t<path color=\"2\" id=\"1\">1 1</path>\n"
              "</paths>\n");

    // A reread starts from an empty group; a failing path ends it after the ones before.
    EXPECT_FALSE(readText(*group, "<paths><path color='3'/><path/></paths>").ok);
    // The first read left two paths. Had they been kept, the count would now be 3; had the failed
    // path been added, it would be 2. After a failed read the group therefore holds part of the
    // new input and nothing of the old.
    ASSERT_EQ(group->getPaths()->count(), 1u);
    EXPECT_EQ(static_cast<VTGenFormatPath*>(group->getPaths()->objectAtIndex(0))->getColorId(), 3);
}

// The blank after the last mark does not produce an empty fourth one, and writing joins the marks
// with single blanks, so the text that comes back is tidier than the text that went in.
TEST(VTGenFormatPencilMark, ReadsAndWritesItsIndexAndMarks) {
    VTGenFormatPencilMark* mark = VTGenFormatPencilMark::create();
    ASSERT_TRUE(readText(*mark, "<mark index='17'>2  5 9 </mark>").ok);
    EXPECT_EQ(mark->getIndex(), 17);
    EXPECT_EQ(textsOf(mark->getMarks()), (std::vector<std::string>{"2", "5", "9"}));
    EXPECT_EQ(written(*mark, "mark"), "<mark index=\"17\">2 5 9</mark>\n");
}
