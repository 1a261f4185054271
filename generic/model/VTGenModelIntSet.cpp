/*
 * Wraps a std::set<int>, so values stay distinct and ascending, and everything that walks the set
 * relies on that order. The factories decode a bit mask, a decimal number or an object array and
 * pass each accepted value through addValue, which drops duplicates. The mask functions encode the
 * set back into a single int. Equality comes in two forms, by instance and by content, and callers
 * must pick the right one.
 */
#include "generic/model/VTGenModelIntSet.h"

#include <iterator>
#include <string>

#include "engine/base/IntegerObject.h"
#include "engine/base/StringObject.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::RefObject;
using engine::StringObject;

namespace {
// Values a mask can hold: bits 0 to 30 of an int.
constexpr int kLargestMaskValue = 30;
constexpr int kDecimalBase = 10;
}  // namespace

VTGenModelIntSet* VTGenModelIntSet::create() {
    return engine::createObject<VTGenModelIntSet>();
}

// Mask 42 has bits 1, 3 and 5 set and gives {1, 3, 5}. Stopping at 30 keeps 1 << value within a
// signed int.
VTGenModelIntSet* VTGenModelIntSet::createFromIntegerMask(int mask) {
    VTGenModelIntSet* set = create();
    for (int value = 0; value <= kLargestMaskValue; ++value) {
        if (mask & (1 << value)) {
            set->addValue(value);
        }
    }
    return set;
}

VTGenModelIntSet* VTGenModelIntSet::createFromDecimalIntegerMask(int n) {
    VTGenModelIntSet* set = create();
    while (n != 0) {
        // Digits come off from the right: 3053 yields 3, 5, 0, 3 and ends as {3, 5}. For a
        // negative n the remainder is zero or negative, so the test below lets nothing through.
        const int digit = n % kDecimalBase;
        if (digit > 0) {
            set->addValue(digit);
        }
        n /= kDecimalBase;
    }
    return set;
}

VTGenModelIntSet* VTGenModelIntSet::createFromArray(const ObjectArray* array) {
    VTGenModelIntSet* set = create();
    if (!array) {
        return set;
    }
    for (const RefObject* element : *array) {
        if (auto* text = engine::as<const StringObject>(element)) {
            set->addValue(text->intValue());
        } else if (auto* number = engine::as<const IntegerObject>(element)) {
            set->addValue(number->getValue());
        }
    }
    return set;
}

// The copy gets its own values, so later changes to either set leave the other alone.
RefObject* VTGenModelIntSet::copyWithZone(engine::CopyZone*) const {
    VTGenModelIntSet* copy = engine::newObject<VTGenModelIntSet>();
    copy->values_ = values_;
    return copy;
}

bool VTGenModelIntSet::isEqual(const RefObject* object) const {
    auto* other = engine::as<const VTGenModelIntSet>(object);
    // The addresses match only when both pointers name the same object, so even a fresh copy is
    // unequal here.
    return other && &other->values_ == &values_;
}

VTGenModelIntSet* VTGenModelIntSet::copy() const {
    return static_cast<VTGenModelIntSet*>(copyWithZone(nullptr));
}

void VTGenModelIntSet::addValues(const VTGenModelIntSet* set) {
    if (set) {
        values_.insert(set->begin(), set->end());
    }
}

void VTGenModelIntSet::removeValues(const VTGenModelIntSet* set) {
    if (!set) {
        return;
    }
    // Erasing from the set that the loop below walks would invalidate its iterator, so removing a
    // set from itself is handled as a clear.
    if (set == this) {
        removeAllValues();
        return;
    }
    for (int value : *set) {
        values_.erase(value);
    }
}

int VTGenModelIntSet::valueAtIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= values_.size()) {
        return -1;
    }
    // Set iterators advance one node at a time, so the cost grows with the index. Since -1 may
    // also be a stored value, compare the index with count() when the two cases must be told
    // apart.
    return *std::next(values_.begin(), index);
}

bool VTGenModelIntSet::isEqualToSet(const VTGenModelIntSet* set) const {
    return set && set->values_ == values_;
}

// {1, 3, 5} gives 2 + 8 + 32 = 42 and the empty set gives 0. One value out of range rejects the
// whole set, not just that value.
int VTGenModelIntSet::integerMask() const {
    int mask = 0;
    for (int value : values_) {
        if (value < 0 || value > kLargestMaskValue) {
            return -1;
        }
        mask |= 1 << value;
    }
    return mask;
}

int VTGenModelIntSet::decimalIntegerMask() const {
    // Unsigned arithmetic: a set of many or large values wraps instead of overflowing.
    unsigned mask = 0;
    unsigned multiplier = 1;
    // Going from the largest value down puts the smallest in the highest place: {1, 3, 5} adds 5,
    // 30 and 100. Each value gets one decimal place, so a value above 9 carries over: {1, 12}
    // gives 12 + 10 = 22.
    for (auto value = values_.rbegin(); value != values_.rend(); ++value) {
        mask += static_cast<unsigned>(*value) * multiplier;
        multiplier *= kDecimalBase;
    }
    return static_cast<int>(mask);
}

const char* VTGenModelIntSet::description() const {
    std::string text = "[";
    for (int value : values_) {
        if (text.size() > 1) {
            text += ',';
        }
        text += std::to_string(value);
    }
    text += ']';
    // The local text dies on return, so the characters are handed out from a string object
    // instead.
    return StringObject::create(text)->getCString();
}
