/*
 * Walks the regions of a cut once, in order, and reports each broken rule as a test failure in the
 * calling test. Two running positions, one within a region and one across first cells, check the
 * reading order, while a set of claimed cells shows overlaps and, by its final size, gaps.
 */
#include "tests/tools/puzzlegen/CutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

bool areNeighbours(const std::pair<int, int>& a, const std::pair<int, int>& b) {
    return std::abs(a.first - b.first) + std::abs(a.second - b.second) == 1;
}

// Floods from the first cell through side neighbours; diagonal contact does not connect. The list
// must not be empty.
bool isConnected(const std::vector<std::pair<int, int>>& cells) {
    std::vector<bool> reached(cells.size(), false);
    std::vector<size_t> pending = {0};
    reached[0] = true;
    while (!pending.empty()) {
        const size_t at = pending.back();
        pending.pop_back();
        for (size_t other = 0; other < cells.size(); ++other) {
            if (!reached[other] && areNeighbours(cells[at], cells[other])) {
                reached[other] = true;
                pending.push_back(other);
            }
        }
    }
    return std::find(reached.begin(), reached.end(), false) == reached.end();
}

}  // namespace

void expectSoundCut(const Picture& picture, const std::vector<PuzzleRegion>& regions, int maxSize) {
    std::set<std::pair<int, int>> claimed;
    int previousFirst = -1;
    for (size_t index = 0; index < regions.size(); ++index) {
        const PuzzleRegion& region = regions[index];
        SCOPED_TRACE("region " + std::to_string(region.id));
        EXPECT_EQ(region.id, static_cast<int>(index));
        // Stops here on failure, because the checks below use the region's first cell.
        ASSERT_GE(region.cells.size(), static_cast<size_t>(PuzzleGenerator::kMinRegionSize));
        EXPECT_LE(region.cells.size(), static_cast<size_t>(maxSize));
        EXPECT_TRUE(isConnected(region.cells));
        int previous = -1;
        for (const auto& [column, row] : region.cells) {
            EXPECT_EQ(picture.at(column, row), region.color);
            EXPECT_TRUE(claimed.insert({column, row}).second) << column << "," << row;
            // In a picture 5 wide, column 2 of row 1 reads as 7.
            const int reading = row * picture.getWidth() + column;
            EXPECT_GT(reading, previous);
            previous = reading;
        }
        const auto& [column, row] = region.cells.front();
        EXPECT_GT(row * picture.getWidth() + column, previousFirst);
        previousFirst = row * picture.getWidth() + column;
    }
    // Repeats do not enlarge the set, so a smaller size means uncovered cells.
    EXPECT_EQ(claimed.size(), static_cast<size_t>(picture.getWidth() * picture.getHeight()));
}
