// The region board's structure and layout: where the grid lies, its lines and borders, the zoom
// limits, what a rendered board shows, and that drawing does not grow with the board.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Color3B.h"
#include "tests/product/gui/board/BoardPuzzles.h"
#include "tests/support/gui/BoardHarness.h"
#include "tools/puzzlegen/PuzzleGenerator.h"

using board_tests::isDark;
using board_tests::near;
using board_tests::regionPuzzle;
using engine::Color3B;
using engine::Point;
using engine::Size;
using testing_support::BoardHarness;
using testing_support::BoardSettings;
using testing_support::puzzleOfSingleCells;
using testing_support::PuzzleSpec;

namespace {

constexpr Color3B kRed = Color3B::fromRgb(0xD8344A);
constexpr Color3B kDotGrey(132, 132, 132);
constexpr Color3B kLineGrey(128, 128, 128);
const Size kWindow(testing_support::kBoardWindowWidth, testing_support::kBoardWindowHeight);

// The puzzle's files written through a generated description.
std::string generatedPuzzle(int side, const std::string& variant, uint64_t seed) {
    PuzzleDescription description = PuzzleGenerator::randomPuzzle(side, side, 3, variant, seed);
    return PuzzleGenerator::writePuzzleFile(description);
}

}  // namespace

// cellsOrigin sits right of the row clues and below the column clues, and the board holds the
// margins, the clues, the grid and the counters on both axes.
TEST(BoardLayout, OriginAndSizeFollowTheClueCount) {
    struct Case {
        const char* variant;
        Point origin;
        Size size;
    };
    // A 3 x 2 grid: W = 96, H = 64.
    for (const Case& c : {Case{"0", Point(57, 64 + 43), Size(96 + 100, 64 + 100)},
                          Case{"1", Point(89, 64 + 75), Size(96 + 164, 64 + 164)}}) {
        SCOPED_TRACE(c.variant);
        BoardHarness harness;
        PuzzleSpec spec = puzzleOfSingleCells({"101", "010"});
        spec.variant = c.variant;
        VTRgnGuiBoard* board = harness.open(spec);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getCellsOrigin(), c.origin);
        EXPECT_EQ(board->getBoardOffset(), Point(c.origin.x, c.origin.y - 64));
        EXPECT_EQ(board->getBoardSize(), c.size);
    }
}

TEST(BoardLayout, OneCellBoardHasNoInnerLines) {
    BoardHarness harness;
    VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells({"1"}));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getGridLinePointCount(), 0u);
    EXPECT_EQ(board->getRegionBorderPointCount(), 0u);
    const Point o = board->getCellsOrigin();
    const auto& frame = board->getFramePoints();
    EXPECT_EQ(frame[0], o);
    EXPECT_EQ(frame[1], o + Point(32, 0));
    EXPECT_EQ(frame[3], o + Point(32, -32));
    EXPECT_EQ(frame[5], o + Point(0, -32));
}

// Borders only between cells of different regions, never on the grid's outer edge; grid lines
// between every pair of rows and columns.
TEST(BoardLayout, RegionBordersSeparateRegionsOnly) {
    BoardHarness harness;
    VTRgnGuiBoard* board =
        harness.open(regionPuzzle({"AAB", "CDB"}, {{'A', 1}, {'B', 0}, {'C', 0}, {'D', 1}}));
    ASSERT_NE(board, nullptr);
    const Point o = board->getCellsOrigin();
    const std::vector<Point> expected = {
        // (0, 0) above (1, 0); (0, 1) right of (0, 2) and above (1, 1); (1, 0) right of (1, 1);
        // (1, 1) right of (1, 2).
        o + Point(0, -32),  o + Point(32, -32), o + Point(64, 0),   o + Point(64, -32),
        o + Point(32, -32), o + Point(64, -32), o + Point(32, -32), o + Point(32, -64),
        o + Point(64, -32), o + Point(64, -64)};
    EXPECT_EQ(board->getRegionBorderPoints(), expected);
    EXPECT_EQ(board->getGridLinePointCount(), 2u * (3 + 2) - 4);
}

// Phones keep room at the bottom for the host's colour bar when the palette has 3 or more
// colours: 144 points until the host reports its inset.
TEST(BoardLayout, InitialZoomReservesTheColourBar) {
    struct Case {
        const char* name;
        std::vector<int> palette;
        bool tablet;
        int inset;
        float zoom;
    };
    // A 4 x 10 grid: the board is 228 x 420; margins 2 on phones, 3 on tablets.
    const Case cases[] = {
        {"three colours, no inset yet", {0xFFFFFF, 0xD8344A, 0x3050C0}, false, 0, 332.0f / 420},
        {"three colours, inset 200", {0xFFFFFF, 0xD8344A, 0x3050C0}, false, 200, 276.0f / 420},
        {"two colours", {0xFFFFFF, 0xD8344A}, false, 200, 476.0f / 420},
        {"tablet", {0xFFFFFF, 0xD8344A, 0x3050C0}, true, 0, 474.0f / 420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness harness;
        harness.host().tablet = c.tablet;
        PuzzleSpec spec = puzzleOfSingleCells(std::vector<std::string>(10, "1020"));
        spec.palette = c.palette;
        VTRgnGuiBoard* board = harness.open(spec);
        ASSERT_NE(board, nullptr);
        board->setBottomInset(c.inset);
        EXPECT_NEAR(board->getInitialZoomForWinSize(kWindow), c.zoom, 1e-5);
    }
}

// A board's scene draws in a fixed number of calls: the cells one picture, the dots one batch,
// the clues one per pane, the lines one call each.
TEST(BoardLayout, DrawCallsDoNotGrowWithTheBoard) {
    unsigned calls[2] = {};
    const int sides[2] = {10, 100};
    for (int i = 0; i < 2; ++i) {
        BoardHarness harness(BoardSettings{.markBlankCells = false});
        VTRgnGuiBoard* board = harness.openText("RGN00001", generatedPuzzle(sides[i], "0", 5));
        ASSERT_NE(board, nullptr);
        harness.frames(2);
        calls[i] = harness.drawCalls();
    }
    EXPECT_GT(calls[0], 0u);
    EXPECT_EQ(calls[0], calls[1]) << "at 10 x 10 and at 100 x 100";
}

// The markers of a pane are one draw however many lines are complete: the empty lines of these
// boards are blank-marked, and complete, when they open.
TEST(BoardLayout, CompletedLineMarkersDrawTogether) {
    const std::vector<std::string> boards[] = {
        {"000000", "100000", "010000", "001000", "000100", "000010"},
        {"000000", "000000", "000000", "100000", "010000", "001000"}};
    unsigned calls[2] = {};
    int markers[2] = {};
    for (int i = 0; i < 2; ++i) {
        BoardHarness harness;
        VTRgnGuiBoard* board = harness.open(puzzleOfSingleCells(boards[i]));
        ASSERT_NE(board, nullptr);
        harness.frames(2);
        calls[i] = harness.drawCalls();
        for (int line = 0; line < 6; ++line) {
            markers[i] += board->getCompletedRowMarker(line)->isVisible() ? 1 : 0;
            markers[i] += board->getCompletedColMarker(line)->isVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(markers[0], 2);
    EXPECT_EQ(markers[1], 6);
    EXPECT_EQ(calls[0], calls[1]);
}

TEST(BoardLayout, TapRetintsOnlyThePaintedRegion) {
    BoardHarness harness(BoardSettings{.markBlankCells = false});
    VTRgnGuiBoard* board =
        harness.open(regionPuzzle({"AAB", "CAB", "CDD"}, {{'A', 1}, {'B', 0}, {'C', 1}, {'D', 0}}));
    ASSERT_NE(board, nullptr);
    const Color3B sentinel(1, 2, 3);
    for (int i = 0; i < 9; ++i) {
        board->getCellFills()->setCellColor(i, sentinel);
    }
    harness.tapCell(1, 1);
    for (int i = 0; i < 9; ++i) {
        const bool inRegion = i == 0 || i == 1 || i == 4;
        EXPECT_EQ(board->getCellFills()->getCellColor(i), inRegion ? kRed : sentinel)
            << "cell " << i;
    }
}

// The rendered board: a painted region in its colour, a blank cell's dot, the clue numbers in the
// panes, a completed-line marker, and region borders drawn thicker than the grid lines.
class BoardPixels : public ::testing::Test {
protected:
    void SetUp() override {
        // Column 0 holds C over two rows (a grid line between them) and then G (a border).
        board_ = harness_.open(regionPuzzle(
            {"AABB", "CDDB", "CEEF", "GGHF"},
            {{'A', 1}, {'B', 0}, {'C', 0}, {'D', 0}, {'E', 1}, {'F', 0}, {'G', 1}, {'H', 0}}));
        ASSERT_NE(board_, nullptr);
    }

    Point cellCentre(int row, int col) const {
        engine::RefPtr<VTGenModelPosition> position(VTGenModelPosition::create(row, col));
        return board_->getCellCenterByPosition(position.get());
    }
    // The line pixels met going down across the edge below a cell, a quarter cell from its left.
    int lineThicknessBelow(const engine::Image& frame, int row, int col) const {
        const Point edge = cellCentre(row, col) + Point(-8, -16);
        const Point top = harness_.pixelPoint(edge + Point(0, 6));
        const Point bottom = harness_.pixelPoint(edge - Point(0, 6));
        int count = 0;
        for (int y = static_cast<int>(bottom.y); y <= static_cast<int>(top.y); ++y) {
            count +=
                near(testing_support::pixelAt(frame, static_cast<int>(top.x), y), kLineGrey, 12);
        }
        return count;
    }

    BoardHarness harness_{BoardSettings{.markBlankCells = false}};
    VTRgnGuiBoard* board_ = nullptr;
};

TEST_F(BoardPixels, PaintedRegionTakesItsPaletteColour) {
    harness_.tapCell(0, 0);
    auto frame = harness_.capture();
    EXPECT_TRUE(near(harness_.pixelAt(*frame, cellCentre(0, 0)), kRed));
    EXPECT_TRUE(near(harness_.pixelAt(*frame, cellCentre(0, 1)), kRed));
    EXPECT_TRUE(near(harness_.pixelAt(*frame, cellCentre(0, 2)), Color3B::white()));
}

TEST_F(BoardPixels, BlankCellShowsItsDot) {
    harness_.tapCell(1, 1);
    harness_.tapCell(1, 1);
    ASSERT_EQ(board_->getModelBoard()->getCellCurrent(5), 0);
    auto frame = harness_.capture();
    EXPECT_TRUE(near(harness_.pixelAt(*frame, cellCentre(1, 1)), kDotGrey));
    EXPECT_TRUE(near(harness_.pixelAt(*frame, cellCentre(1, 1) + Point(10, 10)), Color3B::white()));
    EXPECT_TRUE(near(harness_.pixelAt(*frame, cellCentre(1, 0)), Color3B::white()));
}

TEST_F(BoardPixels, CluesAreDrawnInThePanes) {
    auto frame = harness_.capture();
    auto darkAround = [&](int row, int col) {
        engine::RefPtr<VTGenModelPosition> clue(VTGenModelPosition::create(row, col));
        const Point centre = harness_.pixelPoint(board_->getHintCenterByPosition(clue.get()));
        const float half = 12 * board_->getScale();
        return testing_support::countPixels(
            *frame, static_cast<int>(centre.x - half), static_cast<int>(centre.y - half),
            static_cast<int>(centre.x + half), static_cast<int>(centre.y + half), isDark);
    };
    EXPECT_GT(darkAround(0, -1), 10);  // row 0: 2 painted cells
    EXPECT_GT(darkAround(-1, 0), 10);  // column 0: 2
    EXPECT_GT(darkAround(-1, 3), 10);  // column 3: 0
    const Point spacing = harness_.pixelPoint(board_->getCellsOrigin() + Point(-4, -16));
    EXPECT_FALSE(isDark(testing_support::pixelAt(*frame, static_cast<int>(spacing.x),
                                                 static_cast<int>(spacing.y))));
}

TEST_F(BoardPixels, CompletedRowShowsItsMarker) {
    harness_.tapCell(0, 0);
    harness_.tapCell(0, 2);
    harness_.tapCell(0, 2);
    ASSERT_TRUE(board_->isRowComplete(0));
    VTRgnCompletedLineNode* marker = board_->getCompletedRowMarker(0);
    ASSERT_TRUE(marker->isVisible());
    EXPECT_FALSE(board_->getCompletedRowMarker(1)->isVisible());
    // The triangle's middle, in the pane beyond the row's clues.
    const Point inside =
        marker->getParent()->convertToWorldSpace(marker->getPosition() + Point(6, 0));
    auto frame = harness_.capture();
    EXPECT_TRUE(near(
        testing_support::pixelAt(*frame, static_cast<int>(inside.x), static_cast<int>(inside.y)),
        kDotGrey));
}

TEST_F(BoardPixels, RegionBordersAreThickerThanGridLines) {
    auto frame = harness_.capture();
    const int gridLine = lineThicknessBelow(*frame, 1, 0);  // C above C
    const int border = lineThicknessBelow(*frame, 2, 0);    // C above G
    EXPECT_GE(gridLine, 1);
    EXPECT_GT(border, gridLine);
}
