/*
 * Keeps a puzzle board on which a whole region is painted at once, together with the line clues
 * and running tallies. Loading gives each region a slot that holds the puzzle's record and, once
 * painted, a separate current record; cellSlots_ leads from a cell to its slot and
 * slotsByRegionId_ from an identifier. Painting, undo and redo change both the cells in the base
 * class and the region's current record, and the two must agree, because errors and saving are
 * worked out from the records while the line tallies come from the cells.
 */
#include "product/model/VTRgnModelBoard.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/IntegerObject.h"
#include "engine/core/Log.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/model/VTGenModelCellHistoryNode.h"
#include "product/format/VTRgnFormatData.h"
#include "product/format/VTRgnFormatSave.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::RefObject;
using engine::RefPtr;
using engine::StringObject;

namespace {

constexpr int kTwoCluesVariant = 1;

// Callers hand the result straight to RefPtr::adopt, so the new reference has one owner. Painting
// then changes the copy and leaves the puzzle's own record as it was loaded.
VTRgnFormatBlock* copyOf(const VTRgnFormatBlock* record) {
    return static_cast<VTRgnFormatBlock*>(record->copy());
}

}  // namespace

VTRgnModelBoard* VTRgnModelBoard::create() {
    return engine::allocateObject<VTRgnModelBoard>();
}

// The members are emptied before initCells because that may return early, and the getters must
// then find no regions and zero lines. cluesCount_ also has to be settled first, since initHints
// reads it.
bool VTRgnModelBoard::init(VTGenFormatData* data, VTGenFormatSave* save) {
    if (!VTGenModelBoard::init(data, save)) {
        return false;
    }
    // No regions and no lines until the cells are read: a board that cannot be played still
    // answers.
    regions_.clear();
    slotsByRegionId_.clear();
    cellSlots_.clear();
    solutionLines_.reset(0, 0, {});
    currentLines_.reset(0, 0, {});
    maxHintsLength_ = 0;
    cluesCount_ = 1;
    VTGenFormatHeader* header = LoadedPuzzleContext::get().getHeader();
    StringObject* variant = header && header->getCode() ? header->getCode()->getVariant() : nullptr;
    // A missing header, code or variant, like any other variant number, leaves one clue per line.
    if (variant && variant->intValue() == kTwoCluesVariant) {
        cluesCount_ = 2;
    }
    initCells(data, save);
    setSelectedCell(0, 0);
    return true;
}

// The order matters: the palette comes before the painted regions, which are checked against it;
// the cells come before the values loaded into them; the solution comes before the painted
// regions, which look up its slots. The counts run last, over the loaded values.
void VTRgnModelBoard::initCells(VTGenFormatData* data, VTGenFormatSave* save) {
    auto* regionData = engine::as<VTRgnFormatData>(data);
    auto* regionSave = engine::as<VTRgnFormatSave>(save);
    if (!regionData || !regionSave) {
        return;
    }
    const int width = regionData->getDimensions()->getWidth();
    const int height = regionData->getDimensions()->getHeight();
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kMaxCells) {
        engine::log(engine::LogPriority::Error, LoadedPuzzleContext::get().getLogTag(),
                    "VTRgnModelBoard: a board of %d x %d cells cannot be played", width, height);
        return;
    }
    readPalette(regionData);
    buildCells(height, width, kUndecided);
    readSolution(regionData);
    // A save marked as solved takes the puzzle's own records as the painted ones, so its regions
    // open in their solution colours whatever the saved list holds.
    readPaintedRegions(regionSave->getSolved() ? regionData->getRegions()
                                               : regionSave->getRegions());
    calculateSolvedCellsCount();
    initHints();
    initCurrentLines();
}

void VTRgnModelBoard::readPalette(const VTRgnFormatData* data) {
    paletteIds_.clear();
    for (RefObject* color : *data->getPalette()->getColors()) {
        paletteIds_.push_back(engine::as<VTGenFormatColor>(color)->getId());
    }
}

// Coordinates are a flat list of column, row pairs, while getCellIndex takes the row first: 3, 1,
// 4, 1 visits row 1, column 3 and then row 1, column 4. A last number without a partner is
// ignored, and so is a pair that gives nullIndex.
template <class Visit>
void VTRgnModelBoard::forEachCellOf(const VTRgnFormatBlock* record, Visit visit) const {
    const std::vector<int>& coordinates = record->getCoordinates();
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        const int index = getCellIndex(coordinates[i + 1], coordinates[i]);
        if (index != nullIndex()) {
            visit(index);
        }
    }
}

// A later record claims its cells from an earlier one, and replaces an earlier record of the same
// region.
void VTRgnModelBoard::readSolution(const VTRgnFormatData* data) {
    // Cells that no record lists keep kNoRegion, and painting them does nothing.
    cellSlots_.assign(static_cast<size_t>(getCellsCount()), kNoRegion);
    slotsByRegionId_.reserve(data->getRegions()->count());
    for (RefObject* object : *data->getRegions()) {
        auto* record = engine::as<VTRgnFormatBlock>(object);
        const IntegerObject* regionId = record->getRegionId();
        // Without an identifier a saved record could not be matched to the region, so the record
        // gets no slot and its cells stay outside every region.
        if (!regionId) {
            continue;
        }
        // The candidate slot is the current size of regions_, and it is used only if the
        // identifier is new. Identifiers 7, 9, 7 get slots 0, 1, 0, and the third record replaces
        // the solution in slot 0. A solution is set right after its slot is added, so later code
        // uses it without a null check.
        const auto [entry, added] =
            slotsByRegionId_.try_emplace(regionId->getValue(), static_cast<int>(regions_.size()));
        if (added) {
            regions_.emplace_back();
        }
        const int slot = entry->second;
        regions_[static_cast<size_t>(slot)].solution.reset(record);
        const int color = record->getColorId();
        forEachCellOf(record, [this, slot, color](int index) {
            loadCellSolution(index, color);
            cellSlots_[static_cast<size_t>(index)] = slot;
        });
    }
}

int VTRgnModelBoard::slotOfRegionId(int regionId) const {
    const auto found = slotsByRegionId_.find(regionId);
    return found == slotsByRegionId_.end() ? kNoRegion : found->second;
}

// The identifier is tested first, which lets the colour warning below use it without a null check.
// In the first warning, −1 stands for a record that has no identifier.
bool VTRgnModelBoard::isKnownRecord(const VTRgnFormatBlock* record) const {
    const IntegerObject* regionId = record->getRegionId();
    if (!regionId || slotOfRegionId(regionId->getValue()) == kNoRegion) {
        engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                    "VTRgnModelBoard: saved region %d is not in the puzzle; skipped",
                    regionId ? regionId->getValue() : -1);
        return false;
    }
    if (!isPaintableValue(record->getColorId())) {
        engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                    "VTRgnModelBoard: saved region %d has colour %d, not in the palette; skipped",
                    regionId->getValue(), record->getColorId());
        return false;
    }
    return true;
}

// The puzzle decides which cells a region has: a saved record that lists others takes the
// puzzle's, and the next save writes them.
void VTRgnModelBoard::readPaintedRegions(const ObjectArray* regions) {
    for (RefObject* object : *regions) {
        auto* record = engine::as<VTRgnFormatBlock>(object);
        if (!isKnownRecord(record)) {
            continue;
        }
        const int regionId = record->getRegionId()->getValue();
        Region& region = regions_[static_cast<size_t>(slotOfRegionId(regionId))];
        if (!hasSameCells(record, region.solution.get())) {
            engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                        "VTRgnModelBoard: saved region %d lists other cells than the puzzle's "
                        "region; the puzzle's cells taken",
                        regionId);
        }
        // The copy is made from the puzzle's record, so it arrives with the solution's colour; the
        // saved colour must replace it before the cells are loaded. If a region is saved twice,
        // the later record wins.
        region.current = RefPtr<VTRgnFormatBlock>::adopt(copyOf(region.solution.get()));
        const int color = record->getColorId();
        region.current->setColorId(color);
        forEachCellOf(region.current.get(),
                      [this, color](int index) { loadCellCurrent(index, color); });
    }
}

// Sorting makes the comparison independent of the order in which a record lists its cells. Repeats
// are kept, so a record that lists a cell twice differs from one that lists it once.
std::vector<int> VTRgnModelBoard::sortedCellsOf(const VTRgnFormatBlock* record) const {
    std::vector<int> cells;
    forEachCellOf(record, [&cells](int index) { cells.push_back(index); });
    std::sort(cells.begin(), cells.end());
    return cells;
}

bool VTRgnModelBoard::hasSameCells(const VTRgnFormatBlock* record,
                                   const VTRgnFormatBlock* other) const {
    return sortedCellsOf(record) == sortedCellsOf(other);
}

// Compares the solution with itself, as these lines serve only for painted cells and runs.
// maxHintsLength_ ends up as the largest clue value on the board, not a number of digits: if the
// fullest line has 12 painted cells and no run count is higher, it is 12.
void VTRgnModelBoard::initHints() {
    const int rows = getRowsCount();
    const int cols = getColsCount();
    solutionLines_.reset(rows, cols, {});
    solutionLines_.countAll(solutionValues(), solutionValues());
    maxHintsLength_ = 0;
    for (const bool isRow : {true, false}) {
        for (int line = 0; line < (isRow ? rows : cols); ++line) {
            maxHintsLength_ = std::max(maxHintsLength_, solutionLines_.getPainted(isRow, line));
            if (cluesCount_ > 1) {
                maxHintsLength_ = std::max(maxHintsLength_, solutionLines_.getRuns(isRow, line));
            }
        }
    }
}

// Every value the board paints with is counted.
void VTRgnModelBoard::initCurrentLines() {
    // The two special values are listed by hand, so palette identifiers up to kBlank are filtered
    // out and kBlank is not listed twice.
    std::vector<int> counted = {kUndecided, kBlank};
    std::copy_if(paletteIds_.begin(), paletteIds_.end(), std::back_inserter(counted),
                 [](int id) { return id > kBlank; });
    currentLines_.reset(getRowsCount(), getColsCount(), std::move(counted));
    // The reset has just set up the tallies anew, so every cell is counted again here; from then
    // on cellChanged adjusts them one cell at a time.
    cellsReplaced();
}

// Needs the value the cell held before the change, because currentValues() no longer has it.
void VTRgnModelBoard::cellChanged(int index, int oldValue) {
    currentLines_.countChange(index, oldValue, currentValues(), solutionValues());
}

void VTRgnModelBoard::cellsReplaced() {
    currentLines_.countAll(currentValues(), solutionValues());
}

// Writes to runs and cells only when it returns true; for a line off the board the caller's
// variables stay as they were.
bool VTRgnModelBoard::countLine(int* runs, int* cells, int line, bool useCurrent,
                                bool isRow) const {
    if (line < 0 || line >= (isRow ? getRowsCount() : getColsCount())) {
        return false;
    }
    const VTRgnModelLineCounts& lines = useCurrent ? currentLines_ : solutionLines_;
    *runs = lines.getRuns(isRow, line);
    *cells = lines.getPainted(isRow, line);
    return true;
}

bool VTRgnModelBoard::getNumberOfPaintedRegionsRow(int* runs, int* cells, int row,
                                                   bool useCurrent) const {
    return countLine(runs, cells, row, useCurrent, true);
}

bool VTRgnModelBoard::getNumberOfPaintedRegionsCol(int* runs, int* cells, int col,
                                                   bool useCurrent) const {
    return countLine(runs, cells, col, useCurrent, false);
}

int VTRgnModelBoard::getCellsWithValueInRow(int row, int value) const {
    return currentLines_.getCellsWithValue(true, row, value);
}

int VTRgnModelBoard::getCellsWithValueInCol(int col, int value) const {
    return currentLines_.getCellsWithValue(false, col, value);
}

int VTRgnModelBoard::getDifferingCellsInRow(int row) const {
    return currentLines_.getDiffering(true, row);
}

int VTRgnModelBoard::getDifferingCellsInCol(int col) const {
    return currentLines_.getDiffering(false, col);
}

// Erasing counts as painting with kUndecided, so that value and kBlank pass even when the palette
// does not list them.
bool VTRgnModelBoard::isPaintableValue(int value) const {
    return value == kUndecided || value == kBlank ||
           (value > 0 &&
            std::find(paletteIds_.begin(), paletteIds_.end(), value) != paletteIds_.end());
}

// Makes the current record on first use. The fresh copy still has the solution's colour, so a
// caller must set the painted colour at once; otherwise the region would be saved as correctly
// painted.
VTRgnFormatBlock* VTRgnModelBoard::currentRecordOf(int slot) {
    Region& region = regions_[static_cast<size_t>(slot)];
    if (!region.current) {
        region.current = RefPtr<VTRgnFormatBlock>::adopt(copyOf(region.solution.get()));
    }
    return region.current.get();
}

// Painting one cell paints its whole region: the value goes to each cell the region lists. All
// checks come before the first change, so a refused colour leaves both the record and the cells
// untouched.
void VTRgnModelBoard::setCellCurrentObject(int index, RefObject* value, bool record,
                                           VTGenObjectXml* data) {
    auto* number = engine::as<IntegerObject>(value);
    if (!number || index < 0 || index >= getCellsCount()) {
        return;
    }
    if (!isPaintableValue(number->getValue())) {
        engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                    "VTRgnModelBoard: colour %d is not in the palette; cell %d left as it is",
                    number->getValue(), index);
        return;
    }
    const int slot = slotOfCell(index);
    if (slot == kNoRegion) {
        return;
    }
    // Held while its cells change: an observer may restart the board.
    RefPtr<VTRgnFormatBlock> region(currentRecordOf(slot));
    region->setColorId(number->getValue());
    forEachCellOf(region.get(), [&](int cell) {
        // The call names the base class because an unqualified one would come back to this
        // override for every cell and never end.
        VTGenModelBoard::setCellCurrentObject(cell, value, record, data);
    });
}

// Brings the region's record into line with a cell that undo or redo has changed. Going back to
// kUndecided keeps the record but gives it that colour, which update and getErrorsInPuzzle treat
// as unpainted.
void VTRgnModelBoard::recordPaintedValue(int index, RefObject* value) {
    auto* number = engine::as<IntegerObject>(value);
    const int slot = slotOfCell(index);
    if (!number || slot == kNoRegion || !isPaintableValue(number->getValue())) {
        return;
    }
    currentRecordOf(slot)->setColorId(number->getValue());
}

// The base class restores the cell but knows nothing of region records, so the value the node
// started from is copied to the record afterwards. Redo does the same with the value the node led
// to.
void VTRgnModelBoard::actualUndo(VTGenModelCellHistoryNode* node) {
    VTGenModelBoard::actualUndo(node);
    recordPaintedValue(node->getCellIndex(), node->getFromValue());
}

void VTRgnModelBoard::actualRedo(VTGenModelCellHistoryNode* node) {
    VTGenModelBoard::actualRedo(node);
    recordPaintedValue(node->getCellIndex(), node->getToValue());
}

// A cell left undecided counts as solved where the solution is blank, so the player need not mark
// blanks to finish.
bool VTRgnModelBoard::getIsCellSolved(int index) const {
    if (getCellCurrent(index) == kUndecided && getCellSolution(index) == kBlank) {
        return true;
    }
    return VTGenModelBoard::getIsCellSolved(index);
}

// Counts regions, not cells: a wrongly painted region of six cells is one error. Regions without a
// current record or with an undecided one are not errors.
int VTRgnModelBoard::getErrorsInPuzzle() const {
    return static_cast<int>(std::count_if(regions_.begin(), regions_.end(), [](const Region& r) {
        return r.current && r.current->getColorId() != kUndecided &&
               r.current->getColorId() != r.solution->getColorId();
    }));
}

// A null current record means an unpainted region, so dropping the records matches the cells that
// the base class clears.
void VTRgnModelBoard::clear() {
    for (Region& region : regions_) {
        region.current.reset();
    }
    VTGenModelBoard::clear();
}

// The copies keep the solution's colour, so each record already agrees with its solved cells and
// no colour has to be set.
void VTRgnModelBoard::solve() {
    for (Region& region : regions_) {
        region.current = RefPtr<VTRgnFormatBlock>::adopt(copyOf(region.solution.get()));
    }
    VTGenModelBoard::solve();
}

// The painted regions in the order of their identifiers.
void VTRgnModelBoard::update(VTGenFormatSave* save) {
    VTGenModelBoard::update(save);
    auto* regionSave = engine::as<VTRgnFormatSave>(save);
    if (!regionSave) {
        return;
    }
    std::vector<std::pair<int, VTRgnFormatBlock*>> painted;
    for (const Region& region : regions_) {
        if (region.current && region.current->getColorId() != kUndecided) {
            painted.emplace_back(region.solution->getRegionId()->getValue(), region.current.get());
        }
    }
    // Slots follow the order of the puzzle's records, hence the sort. Identifiers are unique among
    // slots, so the pointers in the pairs never decide the order.
    std::sort(painted.begin(), painted.end());
    ObjectArray* regions = regionSave->getRegions();
    regions->removeAllObjects();
    for (const auto& [regionId, record] : painted) {
        regions->addObject(record);
    }
}

int VTRgnModelBoard::getHintsCount() const {
    return (getRowsCount() + getColsCount()) * cluesCount_;
}

// Clues lie at negative rows or columns, outside the cells, with the painted counts farthest out.
// With 5 rows, 4 columns and two clues, index 3 gives (3, −2), 7 gives (−2, 2), 10 gives (1, −1)
// and 15 gives (−1, 1). With one clue the indices end at 8, so the last two cases are not reached.
VTGenModelPosition* VTRgnModelBoard::hintPosition(int hintIndex) const {
    const int rows = getRowsCount();
    const int cols = getColsCount();
    const int k = cluesCount_;
    if (hintIndex < 0 || hintIndex >= getHintsCount()) {
        return nullptr;
    }
    if (hintIndex < rows) {
        return VTGenModelPosition::create(hintIndex, -k);
    }
    if (hintIndex < rows + cols) {
        return VTGenModelPosition::create(-k, hintIndex - rows);
    }
    if (hintIndex < 2 * rows + cols) {
        return VTGenModelPosition::create(hintIndex - rows - cols, 1 - k);
    }
    return VTGenModelPosition::create(1 - k, hintIndex - 2 * rows - cols);
}

// Row counts, column counts, then with two clues row runs and column runs.
int VTRgnModelBoard::hintValue(int hintIndex) const {
    if (hintIndex < 0 || hintIndex >= getHintsCount()) {
        return -1;
    }
    const int rows = getRowsCount();
    const int lines = rows + getColsCount();
    const bool runs = hintIndex >= lines;
    const int offset = runs ? hintIndex - lines : hintIndex;
    const bool isRow = offset < rows;
    const int line = isRow ? offset : offset - rows;
    return runs ? solutionLines_.getRuns(isRow, line) : solutionLines_.getPainted(isRow, line);
}

ObjectArray* VTRgnModelBoard::hintsOf(bool isRow, bool runs) const {
    const int lines = isRow ? getRowsCount() : getColsCount();
    ObjectArray* hints = ObjectArray::createWithCapacity(static_cast<size_t>(lines));
    // On a board with one clue per line, a request for runs gets an empty array rather than null
    // or zeros.
    if (runs && cluesCount_ < 2) {
        return hints;
    }
    for (int line = 0; line < lines; ++line) {
        hints->addObject(IntegerObject::create(runs ? solutionLines_.getRuns(isRow, line)
                                                    : solutionLines_.getPainted(isRow, line)));
    }
    return hints;
}

ObjectArray* VTRgnModelBoard::getRowCountHints() const {
    return hintsOf(true, false);
}

ObjectArray* VTRgnModelBoard::getColCountHints() const {
    return hintsOf(false, false);
}

ObjectArray* VTRgnModelBoard::getRowRunHints() const {
    return hintsOf(true, true);
}

ObjectArray* VTRgnModelBoard::getColRunHints() const {
    return hintsOf(false, true);
}

// Null for a cell outside every region, so callers must check before reading the identifier.
IntegerObject* VTRgnModelBoard::getRegionForCellIndex(int index) const {
    const int slot = slotOfCell(index);
    return slot == kNoRegion ? nullptr
                             : regions_[static_cast<size_t>(slot)].solution->getRegionId();
}

// Positions have the row first, so each stored pair is swapped. A null or unknown identifier gives
// an empty array. Unlike forEachCellOf, this does not filter pairs through getCellIndex.
ObjectArray* VTRgnModelBoard::getCellsPositionsForRegion(const IntegerObject* regionId) const {
    ObjectArray* positions = engine::newObject<ObjectArray>();
    const int slot = regionId ? slotOfRegionId(regionId->getValue()) : kNoRegion;
    if (slot == kNoRegion) {
        return positions;
    }
    const std::vector<int>& coordinates =
        regions_[static_cast<size_t>(slot)].solution->getCoordinates();
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        positions->addObject(VTGenModelPosition::create(coordinates[i + 1], coordinates[i]));
    }
    return positions;
}
