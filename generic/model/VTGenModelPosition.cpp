/*
 * Holds a row and column pair, compares it by value and moves it either in place or into a new
 * object. Comparing, copying and moving read the coordinates through the virtual accessors, so a
 * subclass that overrides these changes the results too. Both kinds of move go through the same
 * wrapping addition.
 */
#include "generic/model/VTGenModelPosition.h"

#include <climits>

#include "generic/model/VTGenModelUtils.h"

namespace {

// Two's-complement wrap-around: moving the null position (INT_MIN) must not be undefined.
int wrappingAdd(int value, int delta) {
    // Unsigned addition wraps by definition: INT_MIN moved by -1 becomes INT_MAX.
    return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(delta));
}

}  // namespace

VTGenModelPosition* VTGenModelPosition::create() {
    return engine::createObject<VTGenModelPosition>();
}

VTGenModelPosition* VTGenModelPosition::create(int row, int col) {
    return engine::createObject<VTGenModelPosition>(row, col);
}

VTGenModelPosition* VTGenModelPosition::nullPosition() {
    // The static local runs the lambda once, on first use. Every caller gets this same object, so
    // changing it with add or a setter would change it for all of them; offset returns a new one
    // instead.
    static VTGenModelPosition* position = [] {
        VTGenModelPosition* made = engine::newObject<VTGenModelPosition>(INT_MIN, INT_MIN);
        made->markPersistent();
        return made;
    }();
    return position;
}

std::string VTGenModelPosition::mapKey(int row, int col) {
    return VTGenModelUtils::formatMapKey(row, col);
}

bool VTGenModelPosition::init(int row, int col) {
    row_ = row;
    col_ = col;
    return true;
}

engine::RefObject* VTGenModelPosition::copyWithZone(engine::CopyZone*) const {
    return engine::newObject<VTGenModelPosition>(getRow(), getCol());
}

bool VTGenModelPosition::isEqual(const engine::RefObject* object) const {
    // An object of another type becomes null in the cast and so compares unequal.
    return isEqualToPosition(engine::as<const VTGenModelPosition>(object));
}

std::string VTGenModelPosition::mapKey() const {
    return mapKey(getRow(), getCol());
}

bool VTGenModelPosition::isEqualToPosition(const VTGenModelPosition* position) const {
    return position && isEqualToPosition(position->getRow(), position->getCol());
}

bool VTGenModelPosition::isEqualToPosition(int row, int col) const {
    return getRow() == row && getCol() == col;
}

VTGenModelPosition* VTGenModelPosition::offset(int rowDelta, int colDelta) const {
    return create(wrappingAdd(getRow(), rowDelta), wrappingAdd(getCol(), colDelta));
}

void VTGenModelPosition::add(int rowDelta, int colDelta) {
    // Goes through the setters as well as the getters, so an overriding subclass sees the change.
    setRow(wrappingAdd(getRow(), rowDelta));
    setCol(wrappingAdd(getCol(), colDelta));
}
