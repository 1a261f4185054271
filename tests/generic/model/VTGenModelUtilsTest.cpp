/*
 * Exercises static helpers for object arrays, value comparison, map keys and bit counting. Small
 * builders turn lists of ints into arrays of boxed integers, so the comparison tests can be
 * written as tables of inputs and expected answers. The array helpers accept null arrays and
 * indexes out of range, and the tests pin down what comes back in those cases. Gaps made by a
 * write past the end are filled with a shared placeholder, which the safe read reports as null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/StringObject.h"
#include "generic/model/VTGenModelIntSet.h"
#include "generic/model/VTGenModelPosition.h"
#include "generic/model/VTGenModelUtils.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::RefObject;
using engine::StringObject;

namespace {

// An array of boxed ints; nullopt stands for a null array.
ObjectArray* intArray(const std::optional<std::vector<int>>& values) {
    // Null and empty are kept apart, because the comparison table needs both as inputs.
    if (!values) {
        return nullptr;
    }
    ObjectArray* array = ObjectArray::create();
    for (int value : *values) {
        array->addObject(IntegerObject::create(value));
    }
    return array;
}

// Needed for the empty case: a bare {} for an optional means nullopt, and so a null array, whereas
// list({}) gives an array with no elements.
std::optional<std::vector<int>> list(std::initializer_list<int> values) {
    return std::vector<int>(values);
}

// The tests compare this object by address, so it has to be the same one that the helpers put into
// gaps.
RefObject* placeholder() {
    return VTGenModelUtils::getPlaceholderObject();
}

}  // namespace

TEST(VTGenModelUtils, MapKeysJoinTheNumbersWithCommas) {
    EXPECT_EQ(VTGenModelUtils::generateMapKey(7)->getString(), "7");
    EXPECT_EQ(VTGenModelUtils::generateMapKey(1, -2)->getString(), "1,-2");
    EXPECT_EQ(VTGenModelUtils::generateMapKey(1, 2, 3)->getString(), "1,2,3");
    StringObject* key = VTGenModelUtils::generateMapKey(0);
    // The key belongs to the current autorelease pool, so the caller does not release it.
    EXPECT_TRUE(engine::AutoreleasePool::current().contains(key));
}

TEST(VTGenModelUtils, SafeInsertFillsTheGapWithThePlaceholder) {
    ObjectArray* array = ObjectArray::create();
    IntegerObject* object = IntegerObject::create(5);
    // Writing index 2 of an empty array fills 0 and 1 first, which gives a count of 3.
    VTGenModelUtils::safeArrayInsertObject(array, object, 2);

    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(array->objectAtIndex(0), placeholder());
    EXPECT_EQ(array->objectAtIndex(1), placeholder());
    EXPECT_EQ(array->objectAtIndex(2), object);
    // objectAtIndex() shows the raw placeholder, while the safe read turns it into null. Callers
    // of the safe read therefore cannot tell a gap from an index out of range: index 3, index -1
    // and a null array give null as well.
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, 0), nullptr);
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, 1), nullptr);
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, 2), object);
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, 3), nullptr);
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, -1), nullptr);
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(nullptr, 0), nullptr);

    // Filling a gap later replaces the placeholder without growing.
    VTGenModelUtils::safeArrayInsertObject(array, object, 0);
    EXPECT_EQ(array->count(), 3u);
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, 0), object);
}

TEST(VTGenModelUtils, SafeInsertWithAFillerAndOutOfRangeCalls) {
    ObjectArray* array = ObjectArray::create();
    StringObject* filler = StringObject::create("-");
    IntegerObject* object = IntegerObject::create(1);
    // The fourth argument takes the place of the placeholder as filler. Index 1 of an empty array
    // leaves one gap, at 0.
    VTGenModelUtils::safeArrayInsertObject(array, object, 1, filler);
    ASSERT_EQ(array->count(), 2u);
    EXPECT_EQ(array->objectAtIndex(0), filler);
    // A filler other than the placeholder counts as a real element.
    EXPECT_EQ(VTGenModelUtils::safeArrayObjectAtIndex(array, 0), filler);

    // A negative index and a null array are ignored without touching anything, so the count stays
    // at 2.
    VTGenModelUtils::safeArrayInsertObject(array, object, -1);
    VTGenModelUtils::safeArrayInsertObject(nullptr, object, 0);
    EXPECT_EQ(array->count(), 2u);
}

TEST(VTGenModelUtils, SafeSwitchGrowsToTheLargerIndexThenExchanges) {
    IntegerObject* a = IntegerObject::create(1);
    ObjectArray* array = ObjectArray::create();
    array->addObject(a);
    // The array grows from one element to three because 2 is the larger index, even though it is
    // passed first. That gives a, placeholder, placeholder, and exchanging 2 with 0 then moves a
    // to the end.
    VTGenModelUtils::safeArraySwitchObjects(array, 2, 0);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(array->objectAtIndex(0), placeholder());
    EXPECT_EQ(array->objectAtIndex(2), a);

    StringObject* filler = StringObject::create("-");
    // Growth from three to five puts the filler at 3 and 4 before the exchange, so a goes from 2
    // to 4 and the filler from 4 comes back to 2.
    VTGenModelUtils::safeArraySwitchObjects(array, 2, 4, filler);
    ASSERT_EQ(array->count(), 5u);
    EXPECT_EQ(array->objectAtIndex(2), filler);
    EXPECT_EQ(array->objectAtIndex(4), a);
}

TEST(VTGenModelUtils, DuplicateAndReverseShareTheElements) {
    ObjectArray* array = intArray(std::vector<int>{1, 2, 3});
    ObjectArray* duplicate = VTGenModelUtils::duplicateArray(array);
    ObjectArray* reversed = VTGenModelUtils::reversedArray(array);
    ASSERT_EQ(duplicate->count(), 3u);
    ASSERT_EQ(reversed->count(), 3u);
    EXPECT_NE(duplicate, array);
    // The elements are compared by address: both results are new arrays around the same objects.
    // For the reversed one, index 0 is matched with index 2 and index 1 with itself.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(duplicate->objectAtIndex(i), array->objectAtIndex(i));
        EXPECT_EQ(reversed->objectAtIndex(i), array->objectAtIndex(2 - i));
    }
    // Null in gives null out, while an empty array reversed is an empty array and not null.
    EXPECT_EQ(VTGenModelUtils::duplicateArray(nullptr), nullptr);
    EXPECT_EQ(VTGenModelUtils::reversedArray(nullptr), nullptr);
    EXPECT_TRUE(VTGenModelUtils::reversedArray(ObjectArray::create())->empty());
}

TEST(VTGenModelUtils, ObjectsEqualComparesIntegersByValue) {
    IntegerObject* four = IntegerObject::create(4);
    // Null equals nothing here, not even another null, which differs from the array comparison
    // further down, where two null arrays are equal. The integer 4 and the string "4" differ
    // because their types do. Strings and positions are compared by content.
    struct Case {
        const RefObject* a;
        const RefObject* b;
        bool equal;
    } cases[] = {
        {four, IntegerObject::create(4), true},
        {four, four, true},
        {four, IntegerObject::create(5), false},
        {four, nullptr, false},
        {nullptr, four, false},
        {nullptr, nullptr, false},
        {four, StringObject::create("4"), false},
        {StringObject::create("a"), StringObject::create("a"), true},
        {VTGenModelPosition::create(1, 2), VTGenModelPosition::create(1, 2), true},
        {VTGenModelPosition::create(1, 2), VTGenModelPosition::create(2, 1), false},
    };
    // These cases have no names, so the index is printed to identify a failing row.
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(VTGenModelUtils::isObjectsEqual(cases[i].a, cases[i].b), cases[i].equal)
            << "case " << i;
    }
}

TEST(VTGenModelUtils, ArrayComparisons) {
    using Compare = std::function<bool(const ObjectArray*, const ObjectArray*)>;
    // All seven comparisons share one signature, and wrapping them in the same function type lets
    // a table row choose which one to run.
    const Compare equal = VTGenModelUtils::isArrayEqualToArray;
    const Compare equalReversed = VTGenModelUtils::isArrayEqualToArrayReversed;
    const Compare head = VTGenModelUtils::isArrayHeadOfArray;
    const Compare tail = VTGenModelUtils::isArrayTailOfArray;
    // In the reversed forms the first array is read backwards: {2, 1} becomes {1, 2}, which is the
    // head of {1, 2, 3}, and {3, 2} becomes {2, 3}, which is its tail.
    const Compare headReversed = VTGenModelUtils::isArrayHeadOfArrayReversed;
    const Compare tailReversed = VTGenModelUtils::isArrayTailOfArrayReversed;
    // True when the first array sits at either end of the second, in either direction. For {1, 2,
    // 3, 4} that accepts {1, 2}, {2, 1}, {3, 4} and {4, 3}. A run from the middle such as {2, 3},
    // or one with a gap such as {1, 3}, is refused.
    const Compare trailing = VTGenModelUtils::isArrayTrailingArray;
    using Ints = std::optional<std::vector<int>>;
    // Holds no value, so intArray() turns it into a null pointer.
    const Ints null;
    // For the head comparison, argument order matters: a is the candidate part and b the whole. A
    // null or empty a counts as a head even of a null b, but a non-empty a does not. An array is a
    // head of itself, and one longer than b never fits.
    struct Case {
        const char* name;
        Compare compare;
        Ints a;
        Ints b;
        bool expected;
    } cases[] = {
        {"equal null null", equal, null, null, true},
        {"equal null one", equal, null, list({1}), false},
        {"equal one null", equal, list({1}), null, false},
        {"equal empty", equal, list({}), list({}), true},
        {"equal same", equal, list({1, 2}), list({1, 2}), true},
        {"equal swapped", equal, list({1, 2}), list({2, 1}), false},
        {"equal longer", equal, list({1, 2}), list({1, 2, 3}), false},
        {"reversed null null", equalReversed, null, null, true},
        {"reversed swapped", equalReversed, list({1, 2, 3}), list({3, 2, 1}), true},
        {"reversed same", equalReversed, list({1, 2}), list({1, 2}), false},
        {"head of null is null", head, null, list({1}), true},
        {"head empty of null", head, list({}), null, true},
        {"head one of null", head, list({1}), null, false},
        {"head prefix", head, list({1, 2}), list({1, 2, 3}), true},
        {"head whole", head, list({1, 2, 3}), list({1, 2, 3}), true},
        {"head longer", head, list({1, 2, 3}), list({1, 2}), false},
        {"head suffix", head, list({2, 3}), list({1, 2, 3}), false},
        {"tail suffix", tail, list({2, 3}), list({1, 2, 3}), true},
        {"tail prefix", tail, list({1, 2}), list({1, 2, 3}), false},
        {"tail longer", tail, list({0, 1, 2, 3}), list({1, 2, 3}), false},
        {"tail empty", tail, list({}), list({1}), true},
        {"head reversed", headReversed, list({2, 1}), list({1, 2, 3}), true},
        {"head reversed forwards", headReversed, list({1, 2}), list({1, 2, 3}), false},
        {"tail reversed", tailReversed, list({3, 2}), list({1, 2, 3}), true},
        {"tail reversed forwards", tailReversed, list({2, 3}), list({1, 2, 3}), false},
        {"trailing head", trailing, list({1, 2}), list({1, 2, 3, 4}), true},
        {"trailing tail", trailing, list({3, 4}), list({1, 2, 3, 4}), true},
        {"trailing head reversed", trailing, list({2, 1}), list({1, 2, 3, 4}), true},
        {"trailing tail reversed", trailing, list({4, 3}), list({1, 2, 3, 4}), true},
        {"trailing middle", trailing, list({2, 3}), list({1, 2, 3, 4}), false},
        {"trailing gap", trailing, list({1, 3}), list({1, 2, 3, 4}), false},
    };
    for (const Case& c : cases) {
        // The two arrays are built separately, so apart from the null cases a match cannot come
        // from comparing array pointers.
        EXPECT_EQ(c.compare(intArray(c.a), intArray(c.b)), c.expected) << c.name;
    }
}

TEST(VTGenModelUtils, FindGivesTheFirstEqualElementItself) {
    ObjectArray* array = intArray(std::vector<int>{3, 7, 7});
    IntegerObject* probe = IntegerObject::create(7);
    // Elements 1 and 2 both hold 7, and the search must stop at the first. What comes back is the
    // array's own element, so a caller can go on to use the stored object.
    EXPECT_EQ(VTGenModelUtils::findArrayEqualObject(array, probe), array->objectAtIndex(1));
    EXPECT_EQ(VTGenModelUtils::findArrayEqualObject(array, IntegerObject::create(8)), nullptr);
    EXPECT_EQ(VTGenModelUtils::findArrayEqualObject(nullptr, probe), nullptr);
    EXPECT_EQ(VTGenModelUtils::findArrayEqualObject(array, nullptr), nullptr);
}

TEST(VTGenModelUtils, IndexSetBecomesAnAscendingArrayOfIntegers) {
    VTGenModelIntSet* set = VTGenModelIntSet::create();
    // The values go in unsorted and must come out as -1, 3, 5, so callers may rely on the order
    // and not on how the set was filled.
    for (int value : {5, -1, 3}) {
        set->addValue(value);
    }
    EXPECT_TRUE(VTGenModelUtils::isArrayEqualToArray(VTGenModelUtils::createArrayFromIndexSet(set),
                                                     intArray(std::vector<int>{-1, 3, 5})));
    // A null set gives an empty array rather than null, so the result can be used without a check.
    EXPECT_TRUE(VTGenModelUtils::createArrayFromIndexSet(nullptr)->empty());
    EXPECT_TRUE(VTGenModelUtils::createArrayFromIndexSet(VTGenModelIntSet::create())->empty());
}

TEST(VTGenModelUtils, ArrayOfIntsHasValueLooksOnlyAtIntegers) {
    ObjectArray* array = intArray(std::vector<int>{2, 4});
    // The string "9" must be passed over, not converted, so the search for 9 below fails. The
    // search for 3 fails because 3 lies between the stored values without being one of them.
    array->addObject(StringObject::create("9"));
    EXPECT_TRUE(VTGenModelUtils::isArrayOfIntsHasValue(array, 4));
    EXPECT_FALSE(VTGenModelUtils::isArrayOfIntsHasValue(array, 3));
    EXPECT_FALSE(VTGenModelUtils::isArrayOfIntsHasValue(array, 9));
    EXPECT_FALSE(VTGenModelUtils::isArrayOfIntsHasValue(nullptr, 0));
}

TEST(VTGenModelUtils, CountSetBitsCountsAllFourBytes) {
    VTGenModelUtils::initBitsCountingTable();
    VTGenModelUtils::initBitsCountingTable();  // a second fill changes nothing
    // 256 and 0x00FF0000 have their bits only in the second and third byte, so a count that
    // stopped at the low byte would give 0. -256 is 0xFFFFFF00, which makes 24 bits, and INT32_MIN
    // has just the sign bit. For 0x12345678 the hex digits add up as 1+1+2+1+2+2+3+1 = 13.
    struct Case {
        int value;
        int bits;
    } cases[] = {
        {0, 0},           {1, 1},          {255, 8},       {256, 1},
        {0x0F0F0F0F, 16}, {-1, 32},        {INT32_MIN, 1}, {0x12345678, 13},
        {0x7FFFFFFF, 31}, {0x00FF0000, 8}, {-256, 24},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VTGenModelUtils::countSetBits(c.value), c.bits) << c.value;
    }
}

// Runs in a fresh process (threadsafe style re-executes the program), where no other test has
// filled the table yet. A program without processes (wasm under node) cannot run it.
#if GTEST_HAS_DEATH_TEST
TEST(VTGenModelUtilsDeathTest, CountSetBitsIsRightBeforeTheTableIsFilled) {
    // The style is a setting for the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The count happens in the child process, so its exit code carries the answer back: 0 when the
    // result is 16, which is four bits in each of four bytes.
    EXPECT_EXIT(std::exit(VTGenModelUtils::countSetBits(0x0F0F0F0F) == 16 ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
#endif  // GTEST_HAS_DEATH_TEST
