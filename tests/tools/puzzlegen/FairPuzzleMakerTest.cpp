// The fair-puzzle maker: pictures whose cut is fair as it is, ones that need merges, the variant
// it chooses, and pictures it must refuse.
#include <gtest/gtest.h>

#include "product/solver/PuzzleAnalysis.h"
#include "product/solver/SolverPuzzle.h"
#include "tests/tools/puzzlegen/CutChecks.h"
#include "tools/puzzlegen/FairPuzzleMaker.h"

namespace {

PuzzleDescription describe(const std::vector<std::string>& rows, const std::string& variant,
                           int maxRegionSize) {
    PuzzleDescription description;
    std::string error;
    description.picture = *Picture::fromRows(rows, error);
    description.palette = {0xffffff, 0x203040};
    description.variant = variant;
    description.maxRegionSize = maxRegionSize;
    return description;
}

// What the solver makes of the regions: one solution that line logic reaches, at the grade.
void expectFair(const PuzzleDescription& description, const FairPuzzle& fair) {
    const Picture& picture = description.picture;
    std::vector<int> cells(static_cast<size_t>(picture.getWidth() * picture.getHeight()));
    std::vector<RegionState> solution;
    for (const PuzzleRegion& region : fair.regions) {
        solution.push_back(region.color > 0 ? RegionState::Painted : RegionState::Blank);
        for (const auto& [column, row] : region.cells) {
            cells[static_cast<size_t>(row * picture.getWidth() + column)] = region.id;
        }
    }
    std::string error;
    const std::optional<SolverPuzzle> puzzle = SolverPuzzle::withCluesOf(
        picture.getWidth(), picture.getHeight(), cells, solution, fair.variant == "1", error);
    ASSERT_TRUE(puzzle) << error;
    const Analysis analysis = PuzzleAnalysis::analyse(*puzzle);
    EXPECT_EQ(analysis.solutions, 1);
    EXPECT_TRUE(analysis.grade.logical);
    EXPECT_EQ(analysis.grade.level, fair.grade.level);
    EXPECT_GE(fair.grade.level, PuzzleGrade::kMinLevel);
}

}  // namespace

TEST(FairPuzzleMaker, KeepsACutThatIsFairAlready) {
    const PuzzleDescription description = describe({"0110", "1111", "0110"}, "0", 1);
    std::string error;
    const std::optional<FairPuzzle> fair = FairPuzzleMaker::make(description, error);
    ASSERT_TRUE(fair) << error;
    EXPECT_EQ(fair->merges, 0);
    EXPECT_EQ(fair->regions.size(), 12u);
    expectFair(description, *fair);
    const PuzzleDescription graded = FairPuzzleMaker::describe(description, *fair);
    EXPECT_EQ(graded.difficulty, fair->grade.level);
    EXPECT_EQ(graded.variant, "0");
}

TEST(FairPuzzleMaker, MergesRegionsUntilLineLogicDecidesEveryOne) {
    // One cell per region, the two painted rows can swap their outer cells: only a merge of
    // regions tells which.
    const PuzzleDescription description = describe({"110", "011", "000"}, "0", 1);
    std::string error;
    const std::optional<FairPuzzle> fair = FairPuzzleMaker::make(description, error);
    ASSERT_TRUE(fair) << error;
    EXPECT_GT(fair->merges, 0);
    expectSoundCut(description.picture, fair->regions, FairPuzzleMaker::kMaxMergedRegionSize);
    expectFair(description, *fair);
}

TEST(FairPuzzleMaker, AnyVariantTakesTheOneThatChangesTheCutLeast) {
    const struct {
        std::vector<std::string> rows;
        const char* variant;
    } cases[] = {
        // Fair as cut in both: the one-clue variant.
        {{"0110", "1111", "0110"}, "0"},
        // Without runs no merge helps; with them the cut is fair as it is.
        {{"0110", "1001", "0110"}, "1"},
        // Two merges with one clue, one with two.
        {{"1100", "0110", "0011"}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        const PuzzleDescription description = describe(c.rows, PuzzleDescription::kAnyVariant, 1);
        std::string error;
        const std::optional<FairPuzzle> fair = FairPuzzleMaker::make(description, error);
        ASSERT_TRUE(fair) << error;
        EXPECT_EQ(fair->variant, c.variant);
        expectFair(description, *fair);
    }
}

TEST(FairPuzzleMaker, RefusesPicturesThatCannotGiveAFairPuzzle) {
    const struct {
        PuzzleDescription description;
        const char* error;
    } cases[] = {
        // Painted on one diagonal or the other, and no two cells of a colour touch.
        {describe({"10", "01"}, "1", 6),
         "the picture cannot give a fair puzzle of variant 1: 4 cells stay undecided by line "
         "logic, and no two regions can merge"},
        {describe({"12", "00"}, "0", 6),
         "--unique takes pictures of one colour on the background: the clues count painted "
         "cells of any colour and cannot tell colours apart"},
        {describe({"10", "01"}, "2", 6), "--unique makes variant 0 or 1, not 2"},
    };
    for (const auto& c : cases) {
        PuzzleDescription description = c.description;
        description.palette.resize(3, 0x808080);
        std::string error;
        EXPECT_FALSE(FairPuzzleMaker::make(description, error));
        EXPECT_EQ(error, c.error);
    }
}
