// The region board's structure and layout: origin, lines, zoom limits, panes and pixels.
#include <gtest/gtest.h>

#include "tests/support/BoardHarness.h"

using engine::Point;
using testing_support::BoardHarness;
using testing_support::puzzleOfSingleCells;

TEST(BoardLayout, OneClueOrigin) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"10", "01"}));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getCellsOrigin(), Point(57, 64 + 43));
}
