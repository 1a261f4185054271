// The bridges map over a 5x5 board: bridges by their ends, at islands and over cells, and the
// bridges that cross.
#include <gtest/gtest.h>

#include <vector>

#include "generic/model/VTGenModelMutableBridgesMap.h"
#include "tests/support/model/ModelFixture.h"

using testing_support::ModelFixture;

namespace {

// The board's size and the row-to-index arithmetic in cell() both come from this one value, so
// they cannot drift apart.
constexpr int kSide = 5;

std::vector<int> valuesOf(const VTGenModelIntSet* set) {
    return {set->begin(), set->end()};
}

class VTGenModelBridgesMapTest : public ::testing::Test {
protected:
    // The map knows nothing of the board until a bridge is added, so the board is loaded here and
    // handed over with each call to add.
    void SetUp() override {
        const std::vector<std::string> rows(kSide, std::string(kSide, '0'));
        const auto spec = testing_support::puzzleOfSingleCells(rows);
        fixture.putPuzzle(spec);
        fixture.load(spec);
        board = fixture.board();
        ASSERT_NE(board, nullptr);
        map = VTGenModelMutableBridgesMap::create();
    }

    // Numbers cells row by row: (3, 4) is 3 * 5 + 4 = 19.
    static int cell(int row, int col) { return row * kSide + col; }
    // Returns the index the map gives the bridge, counting from 0 in the order of adding, or -1 if
    // it is refused.
    int add(int fromRow, int fromCol, int toRow, int toCol) {
        return map->addBridge(cell(fromRow, fromCol), cell(toRow, toCol), board);
    }

    ModelFixture fixture;
    VTRgnModelBoard* board = nullptr;
    VTGenModelMutableBridgesMap* map = nullptr;
};

}  // namespace

TEST_F(VTGenModelBridgesMapTest, BridgesThatPassOverOneCellCrossEachOther) {
    const int across = add(2, 0, 2, 4);
    // Given from bottom to top on purpose, to show that the direction does not matter. It covers
    // cells 2, 7, 12, 17 and 22 and meets the row bridge, cells 10 to 14, at cell 12.
    const int down = add(4, 2, 0, 2);
    EXPECT_EQ(valuesOf(map->getBridgeCrossings(across)), std::vector<int>{down});
    EXPECT_EQ(valuesOf(map->getBridgeCrossings(down)), std::vector<int>{across});
    EXPECT_EQ(valuesOf(map->getBridgesAt(2, 2)), (std::vector<int>{across, down}));
    // Every cell walked holds the bridge, ends included; cells off the line hold none.
    for (int col = 0; col < kSide; ++col) {
        EXPECT_TRUE(map->getBridgesAt(2, col)->containsValue(across)) << col;
    }
    EXPECT_EQ(valuesOf(map->getBridgesAt(0, 2)), std::vector<int>{down});
    EXPECT_EQ(map->getBridgesAt(1, 1)->count(), 0u);
}

TEST_F(VTGenModelBridgesMapTest, BridgesSharingOnlyAnEndDoNotCross) {
    const int across = add(0, 0, 0, 4);
    // Both bridges end at cell 4, the top right corner. That island lists the two of them, but a
    // shared end is no crossing.
    const int down = add(0, 4, 4, 4);
    EXPECT_EQ(map->getBridgeCrossings(across)->count(), 0u);
    EXPECT_EQ(map->getBridgeCrossings(down)->count(), 0u);
    EXPECT_EQ(valuesOf(map->getIslandBridges(cell(0, 4))), (std::vector<int>{across, down}));
    EXPECT_EQ(valuesOf(map->getIslandBridges(cell(0, 0))), std::vector<int>{across});
    EXPECT_EQ(map->getIslandBridges(cell(2, 2))->count(), 0u);
}

TEST_F(VTGenModelBridgesMapTest, FindsBridgesByTheirEnds) {
    // The ends are given right to left, 19 then 16. The map keeps the lower cell as the start, so
    // the table below expects 16 as the start and 19 as the end.
    EXPECT_EQ(add(3, 4, 3, 1), 0);
    EXPECT_EQ(add(0, 1, 3, 1), 1);
    EXPECT_EQ(map->getBridgesCount(), 2);

    EXPECT_EQ(map->getBridgeIndex(cell(3, 1), cell(3, 4)), 0);
    EXPECT_EQ(map->getBridgeIndex(cell(3, 4), cell(3, 1)), 0);
    // Each of these cells is an end of some bridge, but not of the same one, so there is no match.
    EXPECT_EQ(map->getBridgeIndex(cell(0, 1), cell(3, 4)), -1);
    // Both bridges end at (3, 1); at that cell the one starting from (0, 1) is the second.
    EXPECT_EQ(map->getBridgeIndex(cell(0, 1), VTGenModelPosition::create(3, 1)), 1);
    EXPECT_EQ(map->getBridgeIndex(cell(3, 1), VTGenModelPosition::create(3, 1)), 0);
    EXPECT_EQ(map->getBridgeIndex(cell(4, 4), VTGenModelPosition::create(3, 1)), -1);
    EXPECT_EQ(map->getBridgeIndex(cell(3, 1), nullptr), -1);

    const struct {
        int bridge;
        int start;
        int end;
    } cases[] = {
        {0, cell(3, 1), cell(3, 4)}, {1, cell(0, 1), cell(3, 1)}, {2, -1, -1}, {-1, -1, -1}};
    // Two bridges make 0 and 1 valid; the indexes 2 and -1 give -1 for both ends.
    for (const auto& c : cases) {
        EXPECT_EQ(map->getBridgeStart(c.bridge), c.start) << c.bridge;
        EXPECT_EQ(map->getBridgeEnd(c.bridge), c.end) << c.bridge;
    }
}

// Cells on neither a shared row nor a shared column have nothing between them to walk.
TEST_F(VTGenModelBridgesMapTest, DiagonalBridgeCoversOnlyItsIslands) {
    const int bridge = add(0, 0, 2, 2);
    EXPECT_EQ(map->getBridgeIndex(cell(0, 0), cell(2, 2)), bridge);
    // The islands are recorded from the ends themselves, so a diagonal bridge is still found
    // there. The cells it passes over are recorded by walking a row or column, so getBridgesAt
    // finds nothing, even at its own ends.
    EXPECT_EQ(valuesOf(map->getIslandBridges(cell(2, 2))), std::vector<int>{bridge});
    EXPECT_EQ(map->getBridgesAt(0, 0)->count(), 0u);
    EXPECT_EQ(map->getBridgesAt(1, 1)->count(), 0u);
}

TEST_F(VTGenModelBridgesMapTest, RefusesABridgeWithoutABoard) {
    EXPECT_EQ(map->addBridge(0, 4, nullptr), -1);
    // The refusal leaves no trace: the count, the lookup by ends and the island list are all as
    // before.
    EXPECT_EQ(map->getBridgesCount(), 0);
    EXPECT_EQ(map->getBridgeIndex(0, 4), -1);
    EXPECT_EQ(map->getIslandBridges(0)->count(), 0u);
}

TEST_F(VTGenModelBridgesMapTest, CrossingsAreRecordedBothWays) {
    // No bridge has been added in this test, so crossings are recorded by index without checking
    // that the bridges exist.
    map->addCrossingBridge(0, 3);
    map->addCrossingBridge(3, 1);
    EXPECT_EQ(valuesOf(map->getBridgeCrossings(3)), (std::vector<int>{0, 1}));
    EXPECT_EQ(valuesOf(map->getBridgeCrossings(0)), std::vector<int>{3});
    EXPECT_EQ(map->getBridgeCrossings(2)->count(), 0u);
    // A negative index drops the whole pair, so bridge 2 gets no crossing either.
    map->addCrossingBridge(-1, 2);
    EXPECT_EQ(map->getBridgeCrossings(2)->count(), 0u);
}
