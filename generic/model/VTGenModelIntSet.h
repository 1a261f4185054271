// An ordered set of distinct ints as an engine object, so it can live in arrays and dictionaries.
// Also converts to and from bit masks and decimal digit masks.
#pragma once

#include <set>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefObject.h"

class VTGenModelIntSet : public engine::RefObject {
public:
    using const_iterator = std::set<int>::const_iterator;
    using const_reverse_iterator = std::set<int>::const_reverse_iterator;

    static VTGenModelIntSet* create();
    // Each v from 0 to 30 whose bit is set; bit 31 is ignored.
    static VTGenModelIntSet* createFromIntegerMask(int mask);
    // The non-zero decimal digits of n; a negative n gives the empty set.
    static VTGenModelIntSet* createFromDecimalIntegerMask(int n);
    // Strings give their integer value, integers theirs; other elements are skipped.
    static VTGenModelIntSet* createFromArray(const engine::ObjectArray* array);

    bool init() { return true; }
    engine::RefObject* copyWithZone(engine::CopyZone* zone) const override;
    // Identity on purpose: two sets are the same set only when they share storage. Content is
    // compared by isEqualToSet.
    bool isEqual(const engine::RefObject* object) const override;

    // Owned by the caller.
    VTGenModelIntSet* copy() const;
    VTGenModelIntSet* mutableCopy() const { return copy(); }

    size_t count() const { return values_.size(); }
    void addValue(int value) { values_.insert(value); }
    void removeValue(int value) { values_.erase(value); }
    void addValues(const VTGenModelIntSet* set);
    void removeValues(const VTGenModelIntSet* set);
    void removeAllValues() { values_.clear(); }
    bool containsValue(int value) const { return values_.count(value) != 0; }

    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }
    const_reverse_iterator rbegin() const { return values_.rbegin(); }
    const_reverse_iterator rend() const { return values_.rend(); }

    // The index-th smallest value; -1 outside the set.
    int valueAtIndex(int index) const;
    bool isEqualToSet(const VTGenModelIntSet* set) const;
    // Sum of 2^v; -1 when a value lies outside 0..30.
    int integerMask() const;
    // The values as decimal digits, smallest first: {1, 3, 5} gives 135.
    int decimalIntegerMask() const;
    // "[1,3,5]"; the text belongs to an autoreleased string.
    const char* description() const;

private:
    std::set<int> values_;
};
