/*
 * Rows and columns share one numbering, rows first, so each count is a flat vector indexed by line
 * number. Sizing comes first through reset, then countAll fills the vectors in one pass, and
 * countChange adjusts them from the value a cell held before. Queries only look up a stored total,
 * so they are right as long as each change of the value array is reported once, before the next
 * one is made.
 */
#include "product/model/VTRgnModelLineCounts.h"

#include <algorithm>
#include <utility>

namespace {

// What stands before the first cell of a line: no painted value equals it.
constexpr int kBeforeLine = 0;

// Undecided and blank both count as unpainted; the int result lets callers add and subtract it.
int isPainted(int value) {
    return value > 0 ? 1 : 0;
}

// A painted cell starts a run unless the cell before it holds the same colour.
int startsRun(int before, int value) {
    return value > 0 && value != before ? 1 : 0;
}

}  // namespace

// Leaves the counts at zero, so countAll must follow before a query means anything. The value
// counts form one block of values_.size() entries per line: 5 rows, 4 columns and 4 values give 9
// lines and 36 entries.
void VTRgnModelLineCounts::reset(int rows, int cols, std::vector<int> values) {
    rows_ = rows;
    cols_ = cols;
    values_ = std::move(values);
    const auto lines = static_cast<size_t>(lineCount());
    valueCounts_.assign(lines * values_.size(), 0);
    painted_.assign(lines, 0);
    runs_.assign(lines, 0);
    differing_.assign(lines, 0);
}

int VTRgnModelLineCounts::lineNumber(bool isRow, int line) const {
    if (line < 0 || line >= (isRow ? rows_ : cols_)) {
        return -1;
    }
    return isRow ? line : rows_ + line;
}

// Takes a valid number. With 5 rows and 4 columns, number 7 is column 2 and gives first 2, stride
// 4 and length 5: cells 2, 6, 10, 14 and 18.
VTRgnModelLineCounts::Line VTRgnModelLineCounts::lineAt(int number) const {
    if (number < rows_) {
        return {number * cols_, 1, cols_};
    }
    return {number - rows_, cols_, rows_};
}

// A value outside values_ gets no count of its own, but its cell still enters the painted, run and
// differing counts.
int VTRgnModelLineCounts::slotOf(int value) const {
    const auto found = std::find(values_.begin(), values_.end(), value);
    return found == values_.end() ? -1 : static_cast<int>(found - values_.begin());
}

void VTRgnModelLineCounts::addValue(int number, int value, int delta) {
    const int slot = slotOf(value);
    if (slot >= 0) {
        valueCounts_[static_cast<size_t>(number) * values_.size() + static_cast<size_t>(slot)] +=
            delta;
    }
}

// One pass over the cells: each counts in its row and its column.
void VTRgnModelLineCounts::countAll(const std::vector<int>& current,
                                    const std::vector<int>& solution) {
    std::fill(valueCounts_.begin(), valueCounts_.end(), 0);
    std::fill(painted_.begin(), painted_.end(), 0);
    std::fill(runs_.begin(), runs_.end(), 0);
    std::fill(differing_.begin(), differing_.end(), 0);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const auto index = static_cast<size_t>(row * cols_ + col);
            const int value = current[index];
            const int slot = slotOf(value);
            const bool differs = value != solution[index];
            // At the start of a row or column the neighbour would belong to another line or lie
            // outside the array, so kBeforeLine stands in.
            countCell(row, value, slot, col > 0 ? current[index - 1] : kBeforeLine, differs);
            countCell(rows_ + col, value, slot,
                      row > 0 ? current[index - static_cast<size_t>(cols_)] : kBeforeLine, differs);
        }
    }
}

void VTRgnModelLineCounts::countCell(int number, int value, int slot, int before, bool differs) {
    const auto at = static_cast<size_t>(number);
    if (slot >= 0) {
        ++valueCounts_[at * values_.size() + static_cast<size_t>(slot)];
    }
    painted_[at] += isPainted(value);
    runs_[at] += startsRun(before, value);
    differing_[at] += differs ? 1 : 0;
}

// The new value must already be in current, and changes must come one at a time: with two
// neighbours altered before the first report, the second's new value would be taken for its old
// one and the runs would drift.
void VTRgnModelLineCounts::countChange(int index, int oldValue, const std::vector<int>& current,
                                       const std::vector<int>& solution) {
    const int row = index / cols_;
    const int col = index % cols_;
    countChangeInLine(row, col, oldValue, current, solution);
    countChangeInLine(rows_ + col, row, oldValue, current, solution);
}

// Only the runs that start at the cell or right after it can change.
void VTRgnModelLineCounts::countChangeInLine(int number, int position, int oldValue,
                                             const std::vector<int>& current,
                                             const std::vector<int>& solution) {
    const Line line = lineAt(number);
    const auto at = static_cast<size_t>(number);
    const int index = line.first + position * line.stride;
    const int value = current[static_cast<size_t>(index)];
    const int target = solution[static_cast<size_t>(index)];
    addValue(number, oldValue, -1);
    addValue(number, value, 1);
    painted_[at] += isPainted(value) - isPainted(oldValue);
    differing_[at] += (value != target ? 1 : 0) - (oldValue != target ? 1 : 0);
    const int before =
        position > 0 ? current[static_cast<size_t>(index - line.stride)] : kBeforeLine;
    runs_[at] += startsRun(before, value) - startsRun(before, oldValue);
    // The next cell's run start depends on this one. When the middle of 1 1 1 becomes 2, the cell
    // itself adds a start and so does the 1 after it: one run becomes three.
    if (position + 1 < line.length) {
        const int after = current[static_cast<size_t>(index + line.stride)];
        runs_[at] += startsRun(value, after) - startsRun(oldValue, after);
    }
}

int VTRgnModelLineCounts::getCellsWithValue(bool isRow, int line, int value) const {
    const int number = lineNumber(isRow, line);
    const int slot = slotOf(value);
    if (number < 0 || slot < 0) {
        return 0;
    }
    return valueCounts_[static_cast<size_t>(number) * values_.size() + static_cast<size_t>(slot)];
}

int VTRgnModelLineCounts::countOf(const std::vector<int>& counts, bool isRow, int line) const {
    const int number = lineNumber(isRow, line);
    return number < 0 ? 0 : counts[static_cast<size_t>(number)];
}

int VTRgnModelLineCounts::getPainted(bool isRow, int line) const {
    return countOf(painted_, isRow, line);
}

int VTRgnModelLineCounts::getRuns(bool isRow, int line) const {
    return countOf(runs_, isRow, line);
}

int VTRgnModelLineCounts::getDiffering(bool isRow, int line) const {
    return countOf(differing_, isRow, line);
}
