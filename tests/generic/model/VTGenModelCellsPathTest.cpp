// The cells path: building it from a list, joining and turning it around, and its two ends.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/base/BoolObject.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/StringObject.h"
#include "generic/model/VTGenModelCellsPath.h"

using engine::IntegerObject;
using engine::ObjectArray;

namespace {

// The colour that pathOf gives its paths, so a test can tell whether a derived path kept it.
constexpr unsigned kColor = 0xFF8800u;

// Builds the path through a list of integer objects, the same way as callers that pass a list.
VTGenModelCellsPath* pathOf(std::initializer_list<int> cells) {
    ObjectArray* list = ObjectArray::create();
    for (int cell : cells) {
        list->addObject(IntegerObject::create(cell));
    }
    return VTGenModelCellsPath::create(kColor, list);
}

std::vector<int> cellsOf(const VTGenModelCellsPath* path) {
    std::vector<int> cells;
    for (const engine::RefObject* cell : *path->getCells()) {
        cells.push_back(engine::as<const IntegerObject>(cell)->getValue());
    }
    return cells;
}

}  // namespace

TEST(VTGenModelCellsPath, TakesIntegersAndNumberTextsFromAList) {
    ObjectArray* list = ObjectArray::create();
    list->addObject(IntegerObject::create(4));
    list->addObject(engine::StringObject::create("12"));
    list->addObject(engine::BoolObject::create(true));
    list->addObject(IntegerObject::create(-3));
    VTGenModelCellsPath* path = VTGenModelCellsPath::create(kColor, list);
    // The text "12" is read as a number and the boolean is skipped, which leaves three cells out
    // of four entries. Negative numbers are kept as they are.
    EXPECT_EQ(cellsOf(path), (std::vector<int>{4, 12, -3}));
    EXPECT_EQ(path->getColor(), kColor);
    EXPECT_EQ(VTGenModelCellsPath::create(kColor, nullptr)->getCount(), 0);
}

TEST(VTGenModelCellsPath, ConcatAndReverseMakeNewPaths) {
    VTGenModelCellsPath* front = pathOf({1, 2});
    VTGenModelCellsPath* back = pathOf({3, 4});
    // A colour different from the front's, so the check below shows that the joined path takes its
    // colour from the path concat is called on.
    back->setColor(1);
    VTGenModelCellsPath* joined = front->concat(back);
    EXPECT_EQ(cellsOf(joined), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(joined->getColor(), kColor);
    // The receiver must stay as it was: concat builds a new path and does not append to this one.
    EXPECT_EQ(cellsOf(front), (std::vector<int>{1, 2}));
    // Joining with null acts like joining with an empty path.
    EXPECT_EQ(cellsOf(front->concat(nullptr)), (std::vector<int>{1, 2}));

    VTGenModelCellsPath* path = pathOf({1, 2, 3});
    VTGenModelCellsPath* reversed = path->reverse();
    EXPECT_EQ(cellsOf(reversed), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(reversed->getColor(), kColor);
    EXPECT_EQ(cellsOf(path), (std::vector<int>{1, 2, 3}));
}

TEST(VTGenModelCellsPath, GrowsAndShrinksAtBothEnds) {
    VTGenModelCellsPath* path = VTGenModelCellsPath::create(kColor);
    // INT_MIN stands for "no cell". It cannot be -1, or not without doubt, since a path also
    // accepts negative cells, such as the -3 above.
    EXPECT_EQ(path->getHead(), INT_MIN);
    EXPECT_EQ(path->getTail(), INT_MIN);
    EXPECT_EQ(path->removeHeadCell(), INT_MIN);
    EXPECT_EQ(path->removeTailCell(), INT_MIN);

    // The first cell is head and tail at once; 4 then goes before it and 6 after it, giving 4, 5,
    // 6.
    path->insertTailCell(5);
    path->insertHeadCell(4);
    path->insertTailCell(6);
    EXPECT_EQ(cellsOf(path), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(path->getHead(), 4);
    EXPECT_EQ(path->getTail(), 6);
    EXPECT_EQ(path->removeHeadCell(), 4);
    EXPECT_EQ(path->removeTailCell(), 6);
    EXPECT_EQ(cellsOf(path), std::vector<int>{5});
    // With one cell left, taking the tail also takes the head and leaves the path empty.
    EXPECT_EQ(path->removeTailCell(), 5);
    EXPECT_EQ(path->getCount(), 0);
}

TEST(VTGenModelCellsPath, NextAndPrevFollowTheFirstOccurrence) {
    VTGenModelCellsPath* path = pathOf({1, 3, 5, 3});
    const struct {
        int cell;
        int next;
        int prev;
    } cases[] = {
        {1, 3, INT_MIN},  // the first cell has nothing before it
        {3, 5, 1},        // the first 3 decides both ways
        {5, 3, 3},
        {7, INT_MIN, INT_MIN},
    };
    // In 1, 3, 5, 3 the first 3 stands between 1 and 5, so next is 5 and prev is 1, and the later
    // 3 is ignored. Cell 7 is not in the path, so both answers are INT_MIN.
    for (const auto& c : cases) {
        EXPECT_EQ(path->next(c.cell), c.next) << c.cell;
        EXPECT_EQ(path->prev(c.cell), c.prev) << c.cell;
    }
    // Looking back starts at the second cell, so a cell that opens the path is found again later.
    EXPECT_EQ(pathOf({3, 1, 3})->prev(3), 1);
    // The last cell has nothing after it.
    EXPECT_EQ(pathOf({1, 3})->next(3), INT_MIN);
}
