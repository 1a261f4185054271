// The counts of every line, kept cell change by cell change, against a count made from scratch.
#include <gtest/gtest.h>

#include <vector>

#include "product/model/VTRgnModelLineCounts.h"

namespace {

constexpr int kRows = 4;
constexpr int kCols = 6;
const std::vector<int> kCounted = {-1, 0, 1, 2};

// Every figure of every line of the two counts, and of the lines just outside the board.
void expectSameCounts(const VTRgnModelLineCounts& kept, const VTRgnModelLineCounts& counted) {
    for (const bool isRow : {true, false}) {
        const int lines = isRow ? kRows : kCols;
        for (int line = -1; line <= lines; ++line) {
            SCOPED_TRACE((isRow ? "row " : "column ") + std::to_string(line));
            EXPECT_EQ(kept.getPainted(isRow, line), counted.getPainted(isRow, line));
            EXPECT_EQ(kept.getRuns(isRow, line), counted.getRuns(isRow, line));
            EXPECT_EQ(kept.getDiffering(isRow, line), counted.getDiffering(isRow, line));
            for (int value : kCounted) {
                EXPECT_EQ(kept.getCellsWithValue(isRow, line, value),
                          counted.getCellsWithValue(isRow, line, value));
            }
        }
    }
}

VTRgnModelLineCounts countedFromScratch(const std::vector<int>& current,
                                        const std::vector<int>& solution) {
    VTRgnModelLineCounts counts;
    counts.reset(kRows, kCols, kCounted);
    counts.countAll(current, solution);
    return counts;
}

}  // namespace

TEST(VTRgnModelLineCounts, CountsOfALine) {
    // One row: 1 1 2 0 2 -1, against a solution of colour 1 everywhere.
    const std::vector<int> current = {1, 1, 2, 0, 2, -1};
    VTRgnModelLineCounts counts;
    counts.reset(1, 6, kCounted);
    counts.countAll(current, std::vector<int>(6, 1));
    EXPECT_EQ(counts.getPainted(true, 0), 4);
    EXPECT_EQ(counts.getRuns(true, 0), 3);
    EXPECT_EQ(counts.getDiffering(true, 0), 4);
    EXPECT_EQ(counts.getCellsWithValue(true, 0, 2), 2);
    EXPECT_EQ(counts.getCellsWithValue(true, 0, -1), 1);
    EXPECT_EQ(counts.getCellsWithValue(true, 0, 7), 0);
    EXPECT_EQ(counts.getRuns(false, 2), 1);
    EXPECT_EQ(counts.getPainted(false, 3), 0);
    EXPECT_EQ(counts.getPainted(false, 6), 0);
}

// Changes at the edges, inside runs, between runs of two colours and back: after each, the kept
// counts are those of a count from scratch.
TEST(VTRgnModelLineCounts, ChangesKeepTheCountsOfAFullCount) {
    std::vector<int> solution(kRows * kCols);
    for (size_t i = 0; i < solution.size(); ++i) {
        solution[i] = static_cast<int>(i % 3);
    }
    std::vector<int> current(solution.size(), -1);
    VTRgnModelLineCounts kept;
    kept.reset(kRows, kCols, kCounted);
    kept.countAll(current, solution);
    // A fixed walk over the cells and values that reaches every neighbour pattern.
    unsigned state = 12345;
    for (int step = 0; step < 400; ++step) {
        state = state * 1103515245u + 12345u;
        const auto index = static_cast<int>((state >> 8) % current.size());
        const int value = kCounted[(state >> 20) % kCounted.size()];
        const int old = current[static_cast<size_t>(index)];
        current[static_cast<size_t>(index)] = value;
        kept.countChange(index, old, current, solution);
        SCOPED_TRACE("step " + std::to_string(step));
        expectSameCounts(kept, countedFromScratch(current, solution));
        if (HasFailure()) {
            return;
        }
    }
}
