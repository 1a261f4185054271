#include "product/model/VTRgnModelBoard.h"

#include <algorithm>

#include "engine/base/IntegerObject.h"
#include "engine/core/Log.h"
#include "generic/format/VTGenFormatColor.h"
#include "generic/model/LoadedPuzzleContext.h"
#include "generic/model/VTGenModelCellHistoryNode.h"
#include "product/format/VTRgnFormatData.h"
#include "product/format/VTRgnFormatSave.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::ObjectDictionary;
using engine::RefObject;
using engine::StringObject;

namespace {

constexpr int kTwoCluesVariant = 1;

int valueOf(const RefObject* value, int fallback) {
    auto* number = engine::as<const IntegerObject>(value);
    return number ? number->getValue() : fallback;
}

ObjectArray* zeros(int count) {
    ObjectArray* array = ObjectArray::createWithCapacity(static_cast<size_t>(std::max(count, 0)));
    IntegerObject* zero = IntegerObject::create(0);
    for (int i = 0; i < count; ++i) {
        array->addObject(zero);
    }
    return array;
}

void store(ObjectArray* array, int index, int value) {
    array->replaceObjectAtIndex(static_cast<size_t>(index), IntegerObject::create(value));
}

}  // namespace

VTRgnModelBoard* VTRgnModelBoard::create() {
    return engine::allocateObject<VTRgnModelBoard>();
}

bool VTRgnModelBoard::init(VTGenFormatData* data, VTGenFormatSave* save) {
    if (!VTGenModelBoard::init(data, save)) {
        return false;
    }
    solutionRegions_.reset(ObjectDictionary::create());
    currentRegions_.reset(ObjectDictionary::create());
    cellRegions_.reset(ObjectDictionary::create());
    cellRegionIds_.clear();
    // Empty clues until the cells are read: a board that cannot be played still answers.
    for (auto* hints : {&rowCountHints_, &colCountHints_, &rowRunHints_, &colRunHints_}) {
        hints->reset(ObjectArray::create());
    }
    cluesCount_ = 1;
    VTGenFormatHeader* header = LoadedPuzzleContext::get().getHeader();
    StringObject* variant = header && header->getCode() ? header->getCode()->getVariant() : nullptr;
    if (variant && variant->intValue() == kTwoCluesVariant) {
        cluesCount_ = 2;
    }
    initCells(data, save);
    setSelectedCell(0, 0);
    return true;
}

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
    paletteIds_.clear();
    for (RefObject* color : *regionData->getPalette()->getColors()) {
        paletteIds_.push_back(engine::as<VTGenFormatColor>(color)->getId());
    }
    buildEmptyCells(width, height);
    readSolution(regionData, width, height);
    readPaintedRegions(
        regionSave->getSolved() ? regionData->getRegions() : regionSave->getRegions(), width,
        height);
    calculateSolvedCellsCount();
    initHints();
}

void VTRgnModelBoard::buildEmptyCells(int width, int height) {
    // Undecided cells share one value object: values are compared by their number.
    IntegerObject* undecided = IntegerObject::create(kUndecided);
    reserveCells(static_cast<size_t>(width) * static_cast<size_t>(height));
    int index = 0;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col, ++index) {
            solutionCells()->addObject(undecided);
            currentCells()->addObject(undecided);
            initialCells()->addObject(undecided);
            setCellIndex(index, row, col);
        }
    }
}

std::vector<int> VTRgnModelBoard::cellsOfRecord(const VTRgnFormatBlock* record, int width,
                                                int height) const {
    std::vector<int> cells;
    const ObjectArray* coordinates = record->getCellsCoordinates();
    for (size_t i = 0; i + 1 < coordinates->count(); i += 2) {
        const int col = engine::as<StringObject>(coordinates->objectAtIndex(i))->intValue();
        const int row = engine::as<StringObject>(coordinates->objectAtIndex(i + 1))->intValue();
        if (col >= 0 && col < width && row >= 0 && row < height) {
            cells.push_back(row * width + col);
        }
    }
    return cells;
}

void VTRgnModelBoard::readSolution(const VTRgnFormatData* data, int width, int height) {
    cellRegions_->removeAllObjects();
    cellRegionIds_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), nullptr);
    solutionRegions_->removeAllObjects();
    for (RefObject* object : *data->getRegions()) {
        auto* record = engine::as<VTRgnFormatBlock>(object);
        IntegerObject* regionId = record->getRegionId();
        if (!regionId) {
            continue;
        }
        IntegerObject* color = IntegerObject::create(record->getColorId());
        for (int index : cellsOfRecord(record, width, height)) {
            solutionCells()->replaceObjectAtIndex(static_cast<size_t>(index), color);
            cellRegions_->setObject(regionId, ObjectDictionary::IntegerKey(index));
            cellRegionIds_[static_cast<size_t>(index)] = regionId;
        }
        solutionRegions_->setObject(record, ObjectDictionary::IntegerKey(regionId->getValue()));
    }
}

bool VTRgnModelBoard::isKnownRecord(const VTRgnFormatBlock* record) const {
    const IntegerObject* regionId = record->getRegionId();
    if (!regionId ||
        !solutionRegions_->objectForKey(ObjectDictionary::IntegerKey(regionId->getValue()))) {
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
void VTRgnModelBoard::readPaintedRegions(const ObjectArray* regions, int width, int height) {
    for (RefObject* object : *regions) {
        auto* record = engine::as<VTRgnFormatBlock>(object);
        if (!isKnownRecord(record)) {
            continue;
        }
        const int regionId = record->getRegionId()->getValue();
        const auto key = ObjectDictionary::IntegerKey(regionId);
        auto* solution = engine::as<VTRgnFormatBlock>(solutionRegions_->objectForKey(key));
        if (!hasSameCells(record, solution, width, height)) {
            engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                        "VTRgnModelBoard: saved region %d lists other cells than the puzzle's "
                        "region; the puzzle's cells taken",
                        regionId);
        }
        auto painted = engine::RefPtr<VTRgnFormatBlock>::adopt(
            static_cast<VTRgnFormatBlock*>(solution->copy()));
        painted->setColorId(record->getColorId());
        IntegerObject* color = IntegerObject::create(record->getColorId());
        for (int index : cellsOfRecord(painted.get(), width, height)) {
            currentCells()->replaceObjectAtIndex(static_cast<size_t>(index), color);
        }
        currentRegions_->setObject(painted.get(), key);
    }
}

bool VTRgnModelBoard::hasSameCells(const VTRgnFormatBlock* record, const VTRgnFormatBlock* other,
                                   int width, int height) const {
    std::vector<int> cells = cellsOfRecord(record, width, height);
    std::vector<int> otherCells = cellsOfRecord(other, width, height);
    std::sort(cells.begin(), cells.end());
    std::sort(otherCells.begin(), otherCells.end());
    return cells == otherCells;
}

void VTRgnModelBoard::initHints() {
    const int rows = getRowsCount();
    const int cols = getColsCount();
    const bool twoClues = cluesCount_ > 1;
    rowCountHints_.reset(zeros(rows));
    colCountHints_.reset(zeros(cols));
    rowRunHints_.reset(zeros(twoClues ? rows : 0));
    colRunHints_.reset(zeros(twoClues ? cols : 0));
    auto record = [&](ObjectArray* counts, ObjectArray* runs, int line, bool isRow) {
        int runCount = 0, cellCount = 0;
        countLine(&runCount, &cellCount, line, false, isRow);
        store(counts, line, cellCount);
        maxHintsLength_ = std::max(maxHintsLength_, cellCount);
        if (twoClues) {
            store(runs, line, runCount);
            maxHintsLength_ = std::max(maxHintsLength_, runCount);
        }
    };
    for (int row = 0; row < rows; ++row) {
        record(rowCountHints_.get(), rowRunHints_.get(), row, true);
    }
    for (int col = 0; col < cols; ++col) {
        record(colCountHints_.get(), colRunHints_.get(), col, false);
    }
}

int VTRgnModelBoard::countLine(int* runs, int* cells, int line, bool useCurrent, bool isRow) const {
    const int length = isRow ? getColsCount() : getRowsCount();
    // Each value is read once; the cell before the first one counts as undecided.
    std::vector<int> values(static_cast<size_t>(length) + 1, kUndecided);
    for (int position = 0; position < length; ++position) {
        const int index = isRow ? getCellIndex(line, position) : getCellIndex(position, line);
        values[static_cast<size_t>(position) + 1] =
            useCurrent ? getCellCurrent(index) : getCellSolution(index);
    }
    *runs = 0;
    *cells = 0;
    for (size_t position = values.size() - 1; position >= 1; --position) {
        const int value = values[position];
        if (value <= 0) {
            continue;
        }
        ++*cells;
        if (values[position - 1] != value) {
            ++*runs;
        }
    }
    return *cells;
}

bool VTRgnModelBoard::getNumberOfPaintedRegionsRow(int* runs, int* cells, int row,
                                                   bool useCurrent) const {
    if (row < 0 || row >= getRowsCount()) {
        return false;
    }
    countLine(runs, cells, row, useCurrent, true);
    return true;
}

bool VTRgnModelBoard::getNumberOfPaintedRegionsCol(int* runs, int* cells, int col,
                                                   bool useCurrent) const {
    if (col < 0 || col >= getColsCount()) {
        return false;
    }
    countLine(runs, cells, col, useCurrent, false);
    return true;
}

bool VTRgnModelBoard::isPaintableValue(int value) const {
    return value == kUndecided || value == kBlank ||
           (value > 0 &&
            std::find(paletteIds_.begin(), paletteIds_.end(), value) != paletteIds_.end());
}

VTRgnFormatBlock* VTRgnModelBoard::currentRecordOf(int regionId) {
    const auto key = ObjectDictionary::IntegerKey(regionId);
    if (auto* record = engine::as<VTRgnFormatBlock>(currentRegions_->objectForKey(key))) {
        return record;
    }
    auto* solution = engine::as<VTRgnFormatBlock>(solutionRegions_->objectForKey(key));
    if (!solution) {
        return nullptr;
    }
    auto copy =
        engine::RefPtr<VTRgnFormatBlock>::adopt(static_cast<VTRgnFormatBlock*>(solution->copy()));
    currentRegions_->setObject(copy.get(), key);
    return copy.get();
}

void VTRgnModelBoard::setCellCurrentObject(int index, RefObject* value, bool record,
                                           VTGenObjectXml* data) {
    auto* number = engine::as<IntegerObject>(value);
    if (!number || !engine::as<IntegerObject>(getCellCurrentObject(index)) || index < 0 ||
        index >= getCellsCount()) {
        return;
    }
    if (!isPaintableValue(number->getValue())) {
        engine::log(engine::LogPriority::Warn, LoadedPuzzleContext::get().getLogTag(),
                    "VTRgnModelBoard: colour %d is not in the palette; cell %d left as it is",
                    number->getValue(), index);
        return;
    }
    IntegerObject* regionId = getRegionForCellIndex(index);
    VTRgnFormatBlock* region = regionId ? currentRecordOf(regionId->getValue()) : nullptr;
    if (!region) {
        return;
    }
    region->setColorId(number->getValue());
    const int width = getColsCount();
    for (int cell : cellsOfRecord(region, width, getRowsCount())) {
        VTGenModelBoard::setCellCurrentObject(cell, value, record, data);
    }
}

void VTRgnModelBoard::recordPaintedValue(int index, RefObject* value) {
    auto* number = engine::as<IntegerObject>(value);
    IntegerObject* regionId = getRegionForCellIndex(index);
    if (!number || !regionId || !isPaintableValue(number->getValue())) {
        return;
    }
    if (VTRgnFormatBlock* region = currentRecordOf(regionId->getValue())) {
        region->setColorId(number->getValue());
    }
}

void VTRgnModelBoard::actualUndo(VTGenModelCellHistoryNode* node) {
    VTGenModelBoard::actualUndo(node);
    recordPaintedValue(node->getCellIndex(), node->getFromValue());
}

void VTRgnModelBoard::actualRedo(VTGenModelCellHistoryNode* node) {
    VTGenModelBoard::actualRedo(node);
    recordPaintedValue(node->getCellIndex(), node->getToValue());
}

bool VTRgnModelBoard::getIsCellSolved(int index) const {
    if (getCellCurrent(index) == kUndecided && getCellSolution(index) == kBlank) {
        return true;
    }
    return VTGenModelBoard::getIsCellSolved(index);
}

int VTRgnModelBoard::getErrorsInPuzzle() const {
    int errors = 0;
    for (const auto& [regionId, object] : currentRegions_->getIntegerEntries()) {
        auto* current = engine::as<VTRgnFormatBlock>(object);
        auto* solution = engine::as<VTRgnFormatBlock>(solutionRegions_->objectForKey(regionId));
        if (solution && current->getColorId() != kUndecided &&
            current->getColorId() != solution->getColorId()) {
            ++errors;
        }
    }
    return errors;
}

void VTRgnModelBoard::clear() {
    currentRegions_->removeAllObjects();
    VTGenModelBoard::clear();
}

void VTRgnModelBoard::solve() {
    currentRegions_->removeAllObjects();
    for (const auto& [regionId, object] : solutionRegions_->getIntegerEntries()) {
        auto copy = engine::RefPtr<RefObject>::adopt(object->copy());
        currentRegions_->setObject(copy.get(), regionId);
    }
    VTGenModelBoard::solve();
}

void VTRgnModelBoard::update(VTGenFormatSave* save) {
    VTGenModelBoard::update(save);
    auto* regionSave = engine::as<VTRgnFormatSave>(save);
    if (!regionSave) {
        return;
    }
    ObjectArray* regions = regionSave->getRegions();
    regions->removeAllObjects();
    for (const auto& [regionId, object] : currentRegions_->getIntegerEntries()) {
        if (engine::as<VTRgnFormatBlock>(object)->getColorId() != kUndecided) {
            regions->addObject(object);
        }
    }
}

int VTRgnModelBoard::getHintsCount() const {
    return static_cast<int>(rowCountHints_->count() + colCountHints_->count() +
                            rowRunHints_->count() + colRunHints_->count());
}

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

int VTRgnModelBoard::hintValue(int hintIndex) const {
    const int rows = getRowsCount();
    const int cols = getColsCount();
    if (hintIndex < 0 || hintIndex >= getHintsCount()) {
        return -1;
    }
    const ObjectArray* array = rowCountHints_.get();
    int offset = hintIndex;
    if (hintIndex >= 2 * rows + cols) {
        array = colRunHints_.get();
        offset = hintIndex - 2 * rows - cols;
    } else if (hintIndex >= rows + cols) {
        array = rowRunHints_.get();
        offset = hintIndex - rows - cols;
    } else if (hintIndex >= rows) {
        array = colCountHints_.get();
        offset = hintIndex - rows;
    }
    return valueOf(array->objectAtIndex(static_cast<size_t>(offset)), -1);
}

IntegerObject* VTRgnModelBoard::getRegionForCellIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= cellRegionIds_.size() ||
        index >= getCellsCount()) {
        return nullptr;
    }
    return cellRegionIds_[static_cast<size_t>(index)];
}

ObjectArray* VTRgnModelBoard::getCellsPositionsForRegion(const IntegerObject* regionId) const {
    ObjectArray* positions = engine::newObject<ObjectArray>();
    if (!regionId) {
        return positions;
    }
    auto* record = engine::as<VTRgnFormatBlock>(
        solutionRegions_->objectForKey(ObjectDictionary::IntegerKey(regionId->getValue())));
    if (!record) {
        return positions;
    }
    const ObjectArray* coordinates = record->getCellsCoordinates();
    for (size_t i = 0; i + 1 < coordinates->count(); i += 2) {
        const int col = engine::as<StringObject>(coordinates->objectAtIndex(i))->intValue();
        const int row = engine::as<StringObject>(coordinates->objectAtIndex(i + 1))->intValue();
        positions->addObject(VTGenModelPosition::create(row, col));
    }
    return positions;
}
