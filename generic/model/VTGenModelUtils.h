// Static helpers the board models share: cell and clue map keys, arrays that grow on demand
// (gaps hold a placeholder object), array comparisons used to match lines and paths, and a
// byte-wise bit counter.
#pragma once

#include <string>

#include "engine/base/ObjectArray.h"
#include "engine/base/RefObject.h"
#include "engine/base/StringObject.h"

class VTGenModelIntSet;

class VTGenModelUtils {
public:
    VTGenModelUtils() = delete;

    // The keys as plain strings: "%d", "%d,%d", "%d,%d,%d".
    static std::string formatMapKey(int a);
    static std::string formatMapKey(int a, int b);
    static std::string formatMapKey(int a, int b, int c);
    // The same keys as autoreleased strings.
    static engine::StringObject* generateMapKey(int a);
    static engine::StringObject* generateMapKey(int a, int b);
    static engine::StringObject* generateMapKey(int a, int b, int c);

    // The process-wide object that stands for an empty slot of a grown array.
    static engine::RefObject* getPlaceholderObject();

    // Appends the filler until index exists, then puts the object there. A negative index or a
    // null array does nothing.
    static void safeArrayInsertObject(engine::ObjectArray* array, engine::RefObject* object,
                                      int index);
    static void safeArrayInsertObject(engine::ObjectArray* array, engine::RefObject* object,
                                      int index, engine::RefObject* filler);
    // Null outside the array and for an empty slot.
    static engine::RefObject* safeArrayObjectAtIndex(const engine::ObjectArray* array, int index);
    static void safeArraySwitchObjects(engine::ObjectArray* array, int first, int second);
    static void safeArraySwitchObjects(engine::ObjectArray* array, int first, int second,
                                       engine::RefObject* filler);

    static engine::ObjectArray* duplicateArray(const engine::ObjectArray* array);
    static engine::ObjectArray* reversedArray(const engine::ObjectArray* array);

    // Integers compare by value, everything else by isEqual; null equals nothing.
    static bool isObjectsEqual(const engine::RefObject* a, const engine::RefObject* b);
    static bool isArrayEqualToArray(const engine::ObjectArray* a, const engine::ObjectArray* b);
    static bool isArrayEqualToArrayReversed(const engine::ObjectArray* a,
                                            const engine::ObjectArray* b);
    // Whether a matches the start (head) or the end (tail) of b, read forwards or backwards.
    static bool isArrayHeadOfArray(const engine::ObjectArray* a, const engine::ObjectArray* b);
    static bool isArrayTailOfArray(const engine::ObjectArray* a, const engine::ObjectArray* b);
    static bool isArrayHeadOfArrayReversed(const engine::ObjectArray* a,
                                           const engine::ObjectArray* b);
    static bool isArrayTailOfArrayReversed(const engine::ObjectArray* a,
                                           const engine::ObjectArray* b);
    // Head, tail, reversed head or reversed tail.
    static bool isArrayTrailingArray(const engine::ObjectArray* a, const engine::ObjectArray* b);
    static engine::RefObject* findArrayEqualObject(const engine::ObjectArray* array,
                                                   const engine::RefObject* object);

    static engine::ObjectArray* createArrayFromIndexSet(const VTGenModelIntSet* set);
    static bool isArrayOfIntsHasValue(const engine::ObjectArray* array, int value);

    static void initBitsCountingTable();
    static int countSetBits(int value);

private:
    static bool isArrayMatchingAt(const engine::ObjectArray* a, const engine::ObjectArray* b,
                                  size_t offset, bool reversed);
    static bool isArrayEqual(const engine::ObjectArray* a, const engine::ObjectArray* b,
                             bool reversed);
    static bool isArrayHead(const engine::ObjectArray* a, const engine::ObjectArray* b,
                            bool reversed);
    static bool isArrayTail(const engine::ObjectArray* a, const engine::ObjectArray* b,
                            bool reversed);

    static constexpr int kByteValueCount = 256;
    static int bitsCountingTable[kByteValueCount];
    static bool bitsCountingTableFilled;
};
