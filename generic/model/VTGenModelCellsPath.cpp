/*
 * Keeps a path as one array of IntegerObject cell indexes, with the head at place 0 and the tail
 * at the last place. Changes at the ends and neighbour lookups go through cellAt, findCell and
 * removeCellAt, which work on places, while callers deal only in cell indexes. concat and reverse
 * leave this path alone and build their result through create.
 */
#include "generic/model/VTGenModelCellsPath.h"

#include "engine/base/IntegerObject.h"
#include "engine/base/StringObject.h"
#include "generic/model/VTGenModelUtils.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::RefObject;

namespace {
constexpr long kNotFound = -1;
}  // namespace

VTGenModelCellsPath* VTGenModelCellsPath::create(unsigned color) {
    return engine::createObject<VTGenModelCellsPath>(color);
}

VTGenModelCellsPath* VTGenModelCellsPath::create(unsigned color, const ObjectArray* list) {
    return engine::createObject<VTGenModelCellsPath>(color, list);
}

bool VTGenModelCellsPath::init(unsigned color) {
    color_ = color;
    cells_.reset(ObjectArray::create());
    return true;
}

bool VTGenModelCellsPath::init(unsigned color, const ObjectArray* list) {
    // Setting up the empty array first means that a null list still gives a usable, empty path.
    init(color);
    if (!list) {
        return true;
    }
    for (RefObject* element : *list) {
        if (auto* number = engine::as<IntegerObject>(element)) {
            // The same IntegerObject is shared with the list, but the array is the path's own, so
            // later inserts and removals do not touch the list.
            cells_->addObject(number);
        } else if (auto* text = engine::as<engine::StringObject>(element)) {
            insertTailCell(text->intValue());
        }
    }
    return true;
}

VTGenModelCellsPath* VTGenModelCellsPath::concat(const VTGenModelCellsPath* other) const {
    // A cell at the seam is not merged: 1,2 joined with 2,3 gives 1,2,2,3.
    VTGenModelCellsPath* joined = create(getColor(), getCells());
    if (other) {
        joined->getCells()->addObjectsFromArray(other->getCells());
    }
    return joined;
}

VTGenModelCellsPath* VTGenModelCellsPath::reverse() const {
    return create(getColor(), VTGenModelUtils::reversedArray(getCells()));
}

int VTGenModelCellsPath::getHead() const {
    return cellAt(0);
}

int VTGenModelCellsPath::getTail() const {
    // The count is unsigned, so subtracting 1 from an empty path's count would wrap to a huge
    // place.
    return cells_->empty() ? kNoCell : cellAt(cells_->count() - 1);
}

void VTGenModelCellsPath::insertHeadCell(int cell) {
    cells_->insertObject(IntegerObject::create(cell), 0);
}

void VTGenModelCellsPath::insertTailCell(int cell) {
    cells_->addObject(IntegerObject::create(cell));
}

int VTGenModelCellsPath::removeHeadCell() {
    return removeCellAt(0);
}

int VTGenModelCellsPath::removeTailCell() {
    return cells_->empty() ? kNoCell : removeCellAt(cells_->count() - 1);
}

int VTGenModelCellsPath::next(int cell) const {
    const long found = findCell(cell, 0);
    return found == kNotFound ? kNoCell : cellAt(static_cast<size_t>(found) + 1);
}

int VTGenModelCellsPath::prev(int cell) const {
    // The search starts at place 1 because the head has nothing before it, which also keeps found
    // - 1 from going below 0. In the path 5,6,5 the cell before 5 is therefore 6.
    const long found = findCell(cell, 1);
    return found == kNotFound ? kNoCell : cellAt(static_cast<size_t>(found) - 1);
}

int VTGenModelCellsPath::cellAt(size_t index) const {
    auto* number = engine::as<IntegerObject>(cells_->objectAtIndex(index));
    return number ? number->getValue() : kNoCell;
}

long VTGenModelCellsPath::findCell(int cell, size_t from) const {
    for (size_t index = from; index < cells_->count(); ++index) {
        if (cellAt(index) == cell) {
            return static_cast<long>(index);
        }
    }
    return kNotFound;
}

int VTGenModelCellsPath::removeCellAt(size_t index) {
    if (index >= cells_->count()) {
        return kNoCell;
    }
    // The value is read before the removal, since afterwards the place belongs to the next cell or
    // to none.
    const int cell = cellAt(index);
    cells_->removeObjectAtIndex(index);
    return cell;
}
