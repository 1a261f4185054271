/*
 * Holds the values of the cells, two counters derived from them and the history of moves. A change
 * of one cell, whether played, undone or redone, passes through setCellCurrentObject(), which
 * records, counts, stores and then announces it; clear() and solve() replace all values at once
 * and end in finishReplacingValues(). init() comes first, since it creates the history that the
 * other methods use, but it leaves no cells. A subclass lays them out with buildCells() and loads
 * their values, which does not touch the counters, so calculateSolvedCellsCount() has to follow.
 */
#include "generic/model/VTGenModelBoard.h"

#include <ctime>

#include "engine/base/IntegerObject.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/model/Notifications.h"
#include "generic/model/VTGenModelCellHistoryNode.h"
#include "generic/model/VTGenModelUpdateNotification.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::RefObject;
using engine::RefPtr;
using engine::StringObject;

namespace {

// With a four-digit year the text takes 20 characters and the terminator, well within this.
// strftime() returns 0 when the text does not fit.
constexpr size_t kTimeStampCapacity = 100;

// Now in UTC as "%FT%TZ"; "" when it cannot be formatted.
std::string timeStampNow() {
    const time_t now = static_cast<time_t>(engine::Clock::nowSeconds());
    tm parts{};
    char text[kTimeStampCapacity];
    if (!gmtime_r(&now, &parts) || std::strftime(text, sizeof text, "%FT%TZ", &parts) == 0) {
        return "";
    }
    return text;
}

StringObject* heldOr(StringObject* held, StringObject* fallback) {
    return held ? held : fallback;
}

int intValueOf(const RefObject* value, int fallback) {
    auto* number = engine::as<const IntegerObject>(value);
    return number ? number->getValue() : fallback;
}

}  // namespace

int VTGenModelBoard::getRowsCount() const {
    return rowsCount_;
}

int VTGenModelBoard::getColsCount() const {
    return colsCount_;
}

int VTGenModelBoard::getCellsCount() const {
    return static_cast<int>(solutionValues_.size());
}

// A board without cells (a puzzle that did not load) is in none of the states.
bool VTGenModelBoard::getIsSolved() const {
    return getCellsCount() > 0 && solvedCellsCount_ == getCellsCount();
}

bool VTGenModelBoard::getIsFilled() const {
    return getCellsCount() > 0 && filledCellsCount_ == getCellsCount();
}

bool VTGenModelBoard::getIsEmpty() const {
    return getCellsCount() > 0 && filledCellsCount_ == 0;
}

bool VTGenModelBoard::getIsCleared() const {
    return getIsEmpty() && history_ && history_->getLength() == 0;
}

bool VTGenModelBoard::init(VTGenFormatData* data, VTGenFormatSave* save) {
    data_.reset(data);
    save_.reset(save);
    buildCells(0, 0, nullValue());
    solvedCellsCount_ = 0;
    filledCellsCount_ = 0;
    historyGroupLevel_ = 0;
    history_.reset(VTGenModelHistory::create());
    return true;
}

// Neither count may be negative, as the cast would make it huge. The initial values are set
// nowhere else, so clear() goes back to this value and not to one stored later by
// loadCellCurrent(). The counters are left as they were.
void VTGenModelBoard::buildCells(int rows, int cols, int value) {
    rowsCount_ = rows;
    colsCount_ = cols;
    const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    solutionValues_.assign(count, value);
    currentValues_.assign(count, value);
    initialValues_.assign(count, value);
}

// A save with no play time that is not solved counts as no save.
bool VTGenModelBoard::hasSave() const {
    return save_ && (save_->getTotal() > 0 || save_->getSolved());
}

// Fills the given save, which must not be null, and makes it the held one. Family, variant and
// serial come from the save held so far, and from the puzzle's header only where that has none.
void VTGenModelBoard::update(VTGenFormatSave* save) {
    const LoadedPuzzleContext& puzzle = LoadedPuzzleContext::get();
    VTGenFormatHeader* header = puzzle.getHeader();
    VTGenFormatCode* code = header ? header->getCode() : nullptr;
    VTGenFormatSave* held = save_.get();
    save->setFamilyRef(
        heldOr(held ? held->getFamilyRef() : nullptr, code ? code->getFamily() : nullptr));
    save->setVariantRef(
        heldOr(held ? held->getVariantRef() : nullptr, code ? code->getVariant() : nullptr));
    save->setSerial(
        heldOr(held ? held->getSerial() : nullptr, header ? header->getSerialNumber() : nullptr));
    save->setMemberRef(held ? held->getMemberRef() : nullptr);
    save->setSolved(getIsSolved());
    StringObject* now = StringObject::create(timeStampNow());
    save->setLastSave(now);
    // The first save time is carried over only from a save with play time: a held total of 300
    // keeps its date, a total of 0 takes the present one.
    save->setFirstSave(held && held->getTotal() != 0 ? held->getFirstSave() : now);
    save->setTotal(static_cast<int>(puzzle.getPlayTime()));
    // Comes last, because the fields above are read from the save that this replaces.
    save_.reset(save);
}

RefObject* VTGenModelBoard::getCellSolutionObject(int index) const {
    return isCellIndex(index) ? IntegerObject::create(getCellSolution(index)) : nullptr;
}

RefObject* VTGenModelBoard::getCellCurrentObject(int index) const {
    return isCellIndex(index) ? IntegerObject::create(getCellCurrent(index)) : nullptr;
}

// Row and column are checked separately. On a 9 x 9 board row 2, column 3 is 21, but row 0, column
// 9 would give 9, the first cell of the next row, if only the result were checked.
int VTGenModelBoard::getCellIndex(int row, int col) const {
    if (row < 0 || row >= rowsCount_ || col < 0 || col >= colsCount_) {
        return nullIndex();
    }
    return row * colsCount_ + col;
}

int VTGenModelBoard::getCellIndex(const VTGenModelPosition* position) const {
    return position ? getCellIndex(position->getRow(), position->getCol()) : nullIndex();
}

// Splits the index into row and column before adding, so that a step over the edge does not wrap:
// with 9 columns, one to the right of index 8 is column 9 of row 0, hence nullIndex(). The check
// above also keeps a board without columns from dividing by zero.
int VTGenModelBoard::getCellIndexOffset(int rowDelta, int colDelta, int index) const {
    if (!isCellIndex(index)) {
        return nullIndex();
    }
    return getCellIndex(index / colsCount_ + rowDelta, index % colsCount_ + colDelta);
}

VTGenModelPosition* VTGenModelBoard::getCellPosition(int index) const {
    if (!isCellIndex(index)) {
        return VTGenModelPosition::nullPosition();
    }
    return VTGenModelPosition::create(index / colsCount_, index % colsCount_);
}

// The order is the cell itself, then the orthogonal neighbours, then the diagonal ones. A
// neighbour off the board is not left out but entered as nullIndex(): for cell 0 of a 9 x 9 board
// the orthogonal entries are 9, 1 and twice nullIndex(). Callers have to expect it.
ObjectArray* VTGenModelBoard::getCellsAroundCell(int index, bool orthogonal, bool diagonal,
                                                 bool includeSelf) const {
    ObjectArray* cells = ObjectArray::create();
    if (!isCellIndex(index)) {
        return cells;
    }
    static constexpr int kOrthogonal[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    static constexpr int kDiagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    if (includeSelf) {
        cells->addObject(IntegerObject::create(index));
    }
    auto addNeighbours = [&](const int(&offsets)[4][2]) {
        for (const auto& offset : offsets) {
            cells->addObject(
                IntegerObject::create(getCellIndexOffset(offset[0], offset[1], index)));
        }
    };
    if (orthogonal) {
        addNeighbours(kOrthogonal);
    }
    if (diagonal) {
        addNeighbours(kDiagonal);
    }
    return cells;
}

void VTGenModelBoard::setCellCurrent(int index, int value, bool record, VTGenObjectXml* data) {
    setCellCurrentObject(index, IntegerObject::create(value), record, data);
}

void VTGenModelBoard::setCellCurrentObject(int index, RefObject* value, bool record,
                                           VTGenObjectXml* data) {
    if (!isCellIndex(index)) {
        return;
    }
    const int old = getCellCurrent(index);
    const int now = intValueOf(value, nullValue());
    // Setting the value a cell already has leaves no history entry and posts nothing.
    if (now == old) {
        return;
    }
    // Made before the new value is stored, since it reads the cell; the history entry and the
    // notification both need the old value.
    RefPtr<RefObject> oldValue(getCellCurrentObject(index));
    if (record) {
        history_->add(VTGenModelCellHistoryNode::create(index, oldValue.get(), value, data));
    }
    // The cell is taken out of both counters under its old value and counted again under the new
    // one. With solution 5, a change from 5 to 3 takes one from each and gives one back to the
    // filled count, so solved drops by one and filled stays.
    if (getIsCellSolved(index)) {
        --solvedCellsCount_;
    }
    if (getIsCellFilled(index)) {
        --filledCellsCount_;
    }
    currentValues_[static_cast<size_t>(index)] = now;
    if (getIsCellSolved(index)) {
        ++solvedCellsCount_;
    }
    if (getIsCellFilled(index)) {
        ++filledCellsCount_;
    }
    cellChanged(index, old);
    // Runs before the notification, so that observers of the solving move already find the history
    // emptied.
    updatePuzzleSolved();
    dispatchEvent(NOTIFY_CELL_CHANGED, index, oldValue.get(), value);
}

// A cell can be solved without being filled, when its solution is itself the null or the empty
// value.
bool VTGenModelBoard::getIsCellSolved(int index) const {
    return getCellCurrent(index) == getCellSolution(index);
}

bool VTGenModelBoard::getIsCellFilled(int index) const {
    const int value = getCellCurrent(index);
    return value != nullValue() && value != emptyValue();
}

ObjectArray* VTGenModelBoard::getErrorCells() const {
    ObjectArray* errors = ObjectArray::create();
    for (int index = 0; index < getCellsCount(); ++index) {
        const int current = getCellCurrent(index);
        if (current != getCellSolution(index) && current != nullValue() &&
            current != emptyValue()) {
            errors->addObject(IntegerObject::create(current));
        }
    }
    return errors;
}

// A cell without a value is no error; only filled cells that differ from their solution count.
int VTGenModelBoard::getErrorsInPuzzle() const {
    return static_cast<int>(getErrorCells()->count());
}

// The coordinates are not checked. A place off the board, such as the initial -1, -1, is stored
// and announced with nullIndex(), and no cell is then selected. Selecting the same place again
// posts nothing.
void VTGenModelBoard::setSelectedCell(int row, int col) {
    if (row == selectedRow_ && col == selectedCol_) {
        return;
    }
    selectedRow_ = row;
    selectedCol_ = col;
    dispatchEvent(NOTIFY_SELECTED_CHANGED, getCellIndex(row, col), IntegerObject::create(-1),
                  IntegerObject::create(-1));
}

void VTGenModelBoard::setSelectedCell(const VTGenModelPosition* position) {
    if (position) {
        setSelectedCell(position->getRow(), position->getCol());
    }
}

int VTGenModelBoard::getSelectedCellIndex() const {
    return getCellIndex(selectedRow_, selectedCol_);
}

VTGenModelPosition* VTGenModelBoard::getSelectedCell() const {
    return getCellPosition(getSelectedCellIndex());
}

bool VTGenModelBoard::hasUndo() const {
    return history_ && history_->hasUndo();
}

bool VTGenModelBoard::hasRedo() const {
    return history_ && history_->hasRedo();
}

// A solved board gives up its history, so the solving move cannot be undone. This can happen in
// the middle of a group, which is why endHistoryGroup() allows for an empty history.
void VTGenModelBoard::updatePuzzleSolved() {
    if (getIsSolved() && history_) {
        history_->reset();
    }
}

// Counts from scratch, for use after values were stored without passing through
// setCellCurrentObject(), which otherwise keeps the counters in step.
void VTGenModelBoard::calculateSolvedCellsCount() {
    solvedCellsCount_ = 0;
    filledCellsCount_ = 0;
    for (int index = 0; index < getCellsCount(); ++index) {
        solvedCellsCount_ += getIsCellSolved(index) ? 1 : 0;
        filledCellsCount_ += getIsCellFilled(index) ? 1 : 0;
    }
}

void VTGenModelBoard::clear() {
    currentValues_ = initialValues_;
    calculateSolvedCellsCount();
    finishReplacingValues(NOTIFY_CLEARED);
}

void VTGenModelBoard::solve() {
    currentValues_ = solutionValues_;
    solvedCellsCount_ = getCellsCount();
    filledCellsCount_ = getCellsCount();
    finishReplacingValues(NOTIFY_SOLVED);
}

// The recorded moves refer to values that are gone, so the history goes too. The hook runs before
// the post so that observers see a subclass already up to date.
void VTGenModelBoard::finishReplacingValues(const char* notification) {
    historyGroupLevel_ = 0;
    history_->reset();
    cellsReplaced();
    dispatchEvent(notification);
}

void VTGenModelBoard::startHistoryGroup() {
    history_->add(VTGenModelHistoryNode::create(HISTORY_GROUP_START));
    // Each nested group gets its own marker in the history, but only the outermost is announced.
    // The level is already raised when observers run, so getIsInGroupUpdate() tells them true.
    if (historyGroupLevel_++ == 0) {
        dispatchEvent(NOTIFY_GROUP_START);
    }
}

// Closes the innermost group. Normally an end marker is added, turning start, a, b into start, a,
// b, end; if the start marker is still the last entry, it is stepped over and trimmed instead. The
// end is announced when the level is back at 0.
void VTGenModelBoard::endHistoryGroup() {
    if (history_->hasUndo()) {
        VTGenModelHistoryNode* last = history_->peek();
        if (last && last->hasDataType(HISTORY_GROUP_START)) {
            // An empty group leaves no trace.
            history_->undo();
            history_->trim();
        } else {
            history_->add(VTGenModelHistoryNode::create(HISTORY_GROUP_END));
        }
        if (historyGroupLevel_ > 0) {
            --historyGroupLevel_;
        }
        if (historyGroupLevel_ == 0) {
            dispatchEvent(NOTIFY_GROUP_END);
        }
    } else if (historyGroupLevel_ > 0) {
        // The group's moves solved the puzzle and emptied the history.
        historyGroupLevel_ = 0;
    }
    updatePuzzleSolved();
}

// Continues the last group if the history ends with one. Dropping its end marker turns start, a,
// end into start, a; a further move b and endHistoryGroup() then give start, a, b, end, which is
// undone as one move. Otherwise a new group starts. Either way endHistoryGroup() must follow.
void VTGenModelBoard::openHistoryGroup() {
    VTGenModelHistoryNode* last = history_->peek();
    if (last && last->hasDataType(HISTORY_GROUP_END)) {
        history_->undo();
        history_->trim();
        ++historyGroupLevel_;
        return;
    }
    startHistoryGroup();
}

// Going backwards, a group is entered by its end marker and left by its start marker, so the two
// swap roles. Undoing start, a, b, end raises the depth to 1, collects b and a, and stops at start
// with depth 0. A single move leaves the depth at 0 and stops after one entry; nested groups are
// taken along whole. The entries are in the order in which they must be applied.
ObjectArray* VTGenModelBoard::collectMove(bool backwards, bool* grouped) {
    ObjectArray* entries = ObjectArray::create();
    const char* opening = backwards ? HISTORY_GROUP_END : HISTORY_GROUP_START;
    const char* closing = backwards ? HISTORY_GROUP_START : HISTORY_GROUP_END;
    int depth = 0;
    *grouped = false;
    while (backwards ? history_->hasUndo() : history_->hasRedo()) {
        VTGenModelHistoryNode* entry = backwards ? history_->undo() : history_->redo();
        if (entry->hasDataType(closing)) {
            --depth;
        } else if (entry->hasDataType(opening)) {
            ++depth;
            *grouped = true;
        } else if (engine::as<VTGenModelCellHistoryNode>(entry)) {
            entries->addObject(entry);
        }
        if (depth == 0) {
            break;
        }
    }
    return entries;
}

// Works on the collected entries and not on the history, which has already been stepped and may be
// emptied when a replayed value solves the board. The undo or redo flag stays set while the cells
// change, so observers can tell a replay from a played move.
void VTGenModelBoard::replay(ObjectArray* entries, bool grouped, bool backwards) {
    bool& flag = backwards ? isInUndoUpdate_ : isInRedoUpdate_;
    flag = true;
    dispatchEvent(backwards ? NOTIFY_UNDO_START : NOTIFY_REDO_START);
    if (grouped) {
        ++historyGroupLevel_;
        dispatchEvent(NOTIFY_GROUP_START);
    }
    for (RefObject* object : *entries) {
        auto* entry = engine::as<VTGenModelCellHistoryNode>(object);
        backwards ? actualUndo(entry) : actualRedo(entry);
    }
    // Closed in the reverse order of opening: the group ends inside the undo or redo, whose flag
    // is cleared before its own end is posted.
    if (grouped) {
        --historyGroupLevel_;
        dispatchEvent(NOTIFY_GROUP_END);
    }
    flag = false;
    dispatchEvent(backwards ? NOTIFY_UNDO_END : NOTIFY_REDO_END);
    updatePuzzleSolved();
}

void VTGenModelBoard::undo(bool trim) {
    bool grouped = false;
    ObjectArray* entries = collectMove(true, &grouped);
    // Trimming comes after the history has stepped back, since it is the undone move that is to be
    // cut off. It happens even when there is nothing to replay.
    if (trim) {
        history_->trim();
    }
    if (entries->empty()) {
        return;
    }
    replay(entries, grouped, true);
}

void VTGenModelBoard::redo() {
    bool grouped = false;
    ObjectArray* entries = collectMove(false, &grouped);
    if (entries->empty()) {
        return;
    }
    replay(entries, grouped, false);
}

// Uses the ordinary path for a change, so counters, hook and notification work as for a played
// move. Nothing is recorded, because the entry is already in the history.
void VTGenModelBoard::actualUndo(VTGenModelCellHistoryNode* node) {
    setCellCurrentObject(node->getCellIndex(), node->getFromValue(), false, node->getData());
}

void VTGenModelBoard::actualRedo(VTGenModelCellHistoryNode* node) {
    setCellCurrentObject(node->getCellIndex(), node->getToValue(), false, node->getData());
}

// For events that concern the board as a whole: the cell index is -1, not nullIndex(), and there
// are no values.
void VTGenModelBoard::dispatchEvent(const char* name) {
    dispatchEvent(name, -1, nullptr, nullptr);
}

void VTGenModelBoard::dispatchEvent(const char* name, int cellIndex, RefObject* oldValue,
                                    RefObject* newValue) {
    auto notification = RefPtr<VTGenModelUpdateNotification>::adopt(
        engine::newObject<VTGenModelUpdateNotification>(name, this, cellIndex, oldValue, newValue));
    engine::NotificationCenter::shared().postNotification(name, notification.get());
}
