// The counts of every row and column of a region board: its cells by value (undecided, blank and
// each colour), its painted cells, its runs (maximal stretches of adjacent painted cells of one
// colour) and its cells that differ from the solution. Kept up to date one cell change at a
// time, so a change costs its two lines' neighbours, not the lines.
#pragma once

#include <vector>

class VTRgnModelLineCounts {
public:
    // Lines of a rows x columns board; `values` are the values counted one by one.
    void reset(int rows, int cols, std::vector<int> values);
    // Counts every line of the board: current and solution values by cell index, row by row.
    void countAll(const std::vector<int>& current, const std::vector<int>& solution);
    // Takes in the change of one cell from oldValue to what `current` now holds.
    void countChange(int index, int oldValue, const std::vector<int>& current,
                     const std::vector<int>& solution);

    // Lines outside the board count nothing.
    int getCellsWithValue(bool isRow, int line, int value) const;
    int getPainted(bool isRow, int line) const;
    int getRuns(bool isRow, int line) const;
    int getDiffering(bool isRow, int line) const;

private:
    // One row or column: where its cells are among the values and how many there are.
    struct Line {
        int first;
        int stride;
        int length;
    };

    int lineCount() const { return rows_ + cols_; }
    // Rows first, then columns; -1 outside the board.
    int lineNumber(bool isRow, int line) const;
    Line lineAt(int number) const;
    int slotOf(int value) const;
    void addValue(int number, int value, int delta);
    int countOf(const std::vector<int>& counts, bool isRow, int line) const;
    // Counts a cell in one of its lines, after the cell before it in that line.
    void countCell(int number, int value, int slot, int before, bool differs);
    void countChangeInLine(int number, int position, int oldValue, const std::vector<int>& current,
                           const std::vector<int>& solution);

    int rows_ = 0;
    int cols_ = 0;
    std::vector<int> values_;
    // By line: the cells of each counted value (values_.size() per line), painted cells, runs and
    // cells that differ from the solution.
    std::vector<int> valueCounts_;
    std::vector<int> painted_;
    std::vector<int> runs_;
    std::vector<int> differing_;
};
