/*
 * Builds text keys, grows arrays on demand, compares arrays and counts bits. The array writers
 * fill gaps with one shared placeholder, which safeArrayObjectAtIndex turns back into null, so the
 * two sides depend on the same object. The public comparisons are thin wrappers that choose a
 * direction and reach one element loop, whose length precondition the private equal, head and tail
 * tests establish. The bit counter fills its lookup table on first use.
 */
#include "generic/model/VTGenModelUtils.h"

#include <algorithm>

#include "engine/base/FormatString.h"
#include "engine/base/IntegerObject.h"
#include "generic/model/VTGenModelIntSet.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::RefObject;
using engine::StringObject;

namespace {
constexpr int kBitsPerByte = 8;
// With the byte width above, this makes countSetBits take four steps, at shifts 0, 8, 16 and 24.
constexpr int kBitsPerInt = 32;
constexpr unsigned kByteMask = 0xFFu;
}  // namespace

int VTGenModelUtils::bitsCountingTable[kByteValueCount] = {};
bool VTGenModelUtils::bitsCountingTableFilled = false;

std::string VTGenModelUtils::formatMapKey(int a) {
    return engine::formatString("%d", a);
}

std::string VTGenModelUtils::formatMapKey(int a, int b) {
    // The comma keeps pairs distinct: (1, 23) and (12, 3) would otherwise both read "123".
    return engine::formatString("%d,%d", a, b);
}

std::string VTGenModelUtils::formatMapKey(int a, int b, int c) {
    return engine::formatString("%d,%d,%d", a, b, c);
}

StringObject* VTGenModelUtils::generateMapKey(int a) {
    return StringObject::create(formatMapKey(a));
}

StringObject* VTGenModelUtils::generateMapKey(int a, int b) {
    return StringObject::create(formatMapKey(a, b));
}

StringObject* VTGenModelUtils::generateMapKey(int a, int b, int c) {
    return StringObject::create(formatMapKey(a, b, c));
}

RefObject* VTGenModelUtils::getPlaceholderObject() {
    // Slots are recognised as empty by comparing pointers with this object, so there must be
    // exactly one.
    static RefObject* placeholder = [] {
        RefObject* object = engine::newObject<RefObject>();
        object->markPersistent();
        return object;
    }();
    return placeholder;
}

void VTGenModelUtils::safeArrayInsertObject(ObjectArray* array, RefObject* object, int index) {
    safeArrayInsertObject(array, object, index, getPlaceholderObject());
}

void VTGenModelUtils::safeArrayInsertObject(ObjectArray* array, RefObject* object, int index,
                                            RefObject* filler) {
    if (!array || index < 0) {
        return;
    }
    // Index 5 in an array of two appends four fillers, for slots 2 to 5, and the last is then
    // replaced. An index that already exists is overwritten; nothing shifts.
    while (static_cast<size_t>(index) >= array->count()) {
        array->addObject(filler);
    }
    array->replaceObjectAtIndex(static_cast<size_t>(index), object);
}

RefObject* VTGenModelUtils::safeArrayObjectAtIndex(const ObjectArray* array, int index) {
    if (!array || index < 0) {
        return nullptr;
    }
    RefObject* object = array->objectAtIndex(static_cast<size_t>(index));
    // Only the shared placeholder reads as null; a custom filler passed to the insert or switch
    // functions comes back as an ordinary object.
    return object == getPlaceholderObject() ? nullptr : object;
}

void VTGenModelUtils::safeArraySwitchObjects(ObjectArray* array, int first, int second) {
    safeArraySwitchObjects(array, first, second, getPlaceholderObject());
}

void VTGenModelUtils::safeArraySwitchObjects(ObjectArray* array, int first, int second,
                                             RefObject* filler) {
    if (!array || first < 0 || second < 0) {
        return;
    }
    // Growing to the larger index makes both slots exist before the exchange. Switching 1 and 4 in
    // an array of three appends two fillers, so slot 4 receives the object and slot 1 a filler.
    const auto last = static_cast<size_t>(std::max(first, second));
    while (last >= array->count()) {
        array->addObject(filler);
    }
    array->exchangeObjectAtIndex(static_cast<size_t>(first), static_cast<size_t>(second));
}

ObjectArray* VTGenModelUtils::duplicateArray(const ObjectArray* array) {
    if (!array) {
        return nullptr;
    }
    ObjectArray* duplicate = ObjectArray::createWithCapacity(array->count());
    duplicate->addObjectsFromArray(array);
    return duplicate;
}

ObjectArray* VTGenModelUtils::reversedArray(const ObjectArray* array) {
    if (!array) {
        return nullptr;
    }
    ObjectArray* reversed = ObjectArray::createWithCapacity(array->count());
    // Counting from count() down to 1 and reading i - 1 keeps the unsigned index from wrapping
    // below zero, and an empty array skips the loop.
    for (size_t i = array->count(); i > 0; --i) {
        reversed->addObject(array->objectAtIndex(i - 1));
    }
    return reversed;
}

bool VTGenModelUtils::isObjectsEqual(const RefObject* a, const RefObject* b) {
    // This comes before the identity test, so two nulls are unequal too.
    if (!a || !b) {
        return false;
    }
    if (a == b) {
        return true;
    }
    auto* numberA = engine::as<const IntegerObject>(a);
    auto* numberB = engine::as<const IntegerObject>(b);
    // Two separate integer objects that both hold 7 are equal here. A mixed pair, such as an
    // integer and a string, falls through to isEqual.
    if (numberA && numberB) {
        return numberA->getValue() == numberB->getValue();
    }
    return a->isEqual(b);
}

// Compares every element of a (read backwards when reversed) with b's elements from offset on.
// b must hold at least offset + count(a) elements.
bool VTGenModelUtils::isArrayMatchingAt(const ObjectArray* a, const ObjectArray* b, size_t offset,
                                        bool reversed) {
    const size_t count = a->count();
    for (size_t i = 0; i < count; ++i) {
        // Only a is read backwards; b always runs forwards from the offset. With three elements, a
        // reversed read takes indexes 2, 1, 0.
        const RefObject* element = a->objectAtIndex(reversed ? count - 1 - i : i);
        if (!isObjectsEqual(element, b->objectAtIndex(offset + i))) {
            return false;
        }
    }
    return true;
}

bool VTGenModelUtils::isArrayEqual(const ObjectArray* a, const ObjectArray* b, bool reversed) {
    if (!a || !b) {
        // Two null arrays are equal, but a null array and an empty one are not.
        return !a && !b;
    }
    return a->count() == b->count() && isArrayMatchingAt(a, b, 0, reversed);
}

bool VTGenModelUtils::isArrayHead(const ObjectArray* a, const ObjectArray* b, bool reversed) {
    // A null or empty a is a head of anything, even of a null b; isArrayTail keeps the same rule.
    if (!a || a->empty()) {
        return true;
    }
    return b && b->count() >= a->count() && isArrayMatchingAt(a, b, 0, reversed);
}

bool VTGenModelUtils::isArrayTail(const ObjectArray* a, const ObjectArray* b, bool reversed) {
    if (!a || a->empty()) {
        return true;
    }
    // The length test must come first, because the unsigned subtraction below would wrap if a were
    // longer. For five elements in b and two in a, matching starts at offset 3.
    return b && b->count() >= a->count() &&
           isArrayMatchingAt(a, b, b->count() - a->count(), reversed);
}

bool VTGenModelUtils::isArrayEqualToArray(const ObjectArray* a, const ObjectArray* b) {
    return isArrayEqual(a, b, false);
}

bool VTGenModelUtils::isArrayEqualToArrayReversed(const ObjectArray* a, const ObjectArray* b) {
    return isArrayEqual(a, b, true);
}

bool VTGenModelUtils::isArrayHeadOfArray(const ObjectArray* a, const ObjectArray* b) {
    return isArrayHead(a, b, false);
}

bool VTGenModelUtils::isArrayTailOfArray(const ObjectArray* a, const ObjectArray* b) {
    return isArrayTail(a, b, false);
}

bool VTGenModelUtils::isArrayHeadOfArrayReversed(const ObjectArray* a, const ObjectArray* b) {
    return isArrayHead(a, b, true);
}

bool VTGenModelUtils::isArrayTailOfArrayReversed(const ObjectArray* a, const ObjectArray* b) {
    return isArrayTail(a, b, true);
}

// For b = [1, 2, 3, 4], a = [4, 3] passes only the last test: read backwards it is [3, 4], which
// matches from offset 2. A null or empty a passes at once.
bool VTGenModelUtils::isArrayTrailingArray(const ObjectArray* a, const ObjectArray* b) {
    return isArrayHeadOfArray(a, b) || isArrayTailOfArray(a, b) ||
           isArrayHeadOfArrayReversed(a, b) || isArrayTailOfArrayReversed(a, b);
}

RefObject* VTGenModelUtils::findArrayEqualObject(const ObjectArray* array,
                                                 const RefObject* object) {
    if (!array || !object) {
        return nullptr;
    }
    for (RefObject* element : *array) {
        if (isObjectsEqual(element, object)) {
            // Returns the array's own element, the first that matches, which may be a different
            // instance from the one asked for.
            return element;
        }
    }
    return nullptr;
}

// The array comes out ascending, as the set iterates that way. A null set gives an empty array
// rather than null.
ObjectArray* VTGenModelUtils::createArrayFromIndexSet(const VTGenModelIntSet* set) {
    ObjectArray* array = ObjectArray::create();
    if (!set) {
        return array;
    }
    array->reserve(set->count());
    for (int value : *set) {
        array->addObject(IntegerObject::create(value));
    }
    return array;
}

bool VTGenModelUtils::isArrayOfIntsHasValue(const ObjectArray* array, int value) {
    if (!array) {
        return false;
    }
    return std::any_of(array->begin(), array->end(), [value](const RefObject* element) {
        // Elements that are not integer objects are passed over, so a string "5" does not count as
        // 5, unlike in VTGenModelIntSet::createFromArray.
        auto* number = engine::as<const IntegerObject>(element);
        return number && number->getValue() == value;
    });
}

void VTGenModelUtils::initBitsCountingTable() {
    if (bitsCountingTableFilled) {
        return;
    }
    bitsCountingTable[0] = 0;
    for (int value = 0; value < kByteValueCount; ++value) {
        // The lowest bit plus the count already stored for the remaining bits: 13 is 1 + the entry
        // for 6, which is 2, so 3. Ascending order is required because each entry reads the one at
        // half its index.
        bitsCountingTable[value] = (value & 1) + bitsCountingTable[value / 2];
    }
    bitsCountingTableFilled = true;
}

int VTGenModelUtils::countSetBits(int value) {
    // An unfilled table would count every value as 0 bits.
    initBitsCountingTable();
    // As unsigned, the sign bit is counted like any other: -1 gives 8 for each of the four bytes,
    // 32 in all.
    const auto bits = static_cast<unsigned>(value);
    int count = 0;
    for (int shift = 0; shift < kBitsPerInt; shift += kBitsPerByte) {
        count += bitsCountingTable[(bits >> shift) & kByteMask];
    }
    return count;
}
