/*
 * Checks a set of ints that keeps distinct values in ascending order, and its conversions to and
 * from masks, arrays and text. That order is what the rest builds on: it fixes iteration, lookup
 * by index, the digits of the decimal mask and the description. The binary mask uses one bit per
 * value and gives -1 when a value has no bit. The decimal mask writes the values as digits,
 * smallest first, so it can be read back when they all lie between 1 and 9.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/BoolObject.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"
#include "generic/model/VTGenModelIntSet.h"

using engine::IntegerObject;
using engine::ObjectArray;
using engine::StringObject;

namespace {

// Adds the values one by one through addValue, so repeated ones collapse and the order of the
// arguments does not matter.
VTGenModelIntSet* setOf(std::initializer_list<int> values) {
    VTGenModelIntSet* set = VTGenModelIntSet::create();
    for (int value : values) {
        set->addValue(value);
    }
    return set;
}

std::vector<int> valuesOf(const VTGenModelIntSet* set) {
    return std::vector<int>(set->begin(), set->end());
}

}  // namespace

TEST(VTGenModelIntSet, KeepsDistinctValuesInAscendingOrder) {
    VTGenModelIntSet* set = setOf({9, -2, 4, 9});
    EXPECT_EQ(set->count(), 3u);
    EXPECT_EQ(valuesOf(set), (std::vector<int>{-2, 4, 9}));
    EXPECT_EQ(std::vector<int>(set->rbegin(), set->rend()), (std::vector<int>{9, 4, -2}));
    EXPECT_TRUE(set->containsValue(4));
    EXPECT_FALSE(set->containsValue(5));

    set->removeValue(5);  // absent: no effect
    set->removeValue(4);
    EXPECT_EQ(valuesOf(set), (std::vector<int>{-2, 9}));
    set->removeAllValues();
    EXPECT_EQ(set->count(), 0u);
}

TEST(VTGenModelIntSet, AddsAndRemovesAnotherSetsValues) {
    VTGenModelIntSet* set = setOf({1, 2});
    set->addValues(setOf({2, 5}));
    EXPECT_EQ(valuesOf(set), (std::vector<int>{1, 2, 5}));
    set->removeValues(setOf({1, 7}));
    EXPECT_EQ(valuesOf(set), (std::vector<int>{2, 5}));
    set->addValues(nullptr);
    set->removeValues(nullptr);
    EXPECT_EQ(valuesOf(set), (std::vector<int>{2, 5}));
    // Passing the set to itself must be allowed. The removal below is the harder case, since the
    // set being walked is the one that shrinks; it has to end up empty.
    set->addValues(set);
    EXPECT_EQ(valuesOf(set), (std::vector<int>{2, 5}));
    set->removeValues(set);
    EXPECT_EQ(set->count(), 0u);
}

TEST(VTGenModelIntSet, ValueAtIndexIsTheIthSmallest) {
    VTGenModelIntSet* empty = VTGenModelIntSet::create();
    VTGenModelIntSet* set = setOf({9, 4});
    // An index outside 0 to count - 1 gives -1, and an empty set has no valid index at all.
    EXPECT_EQ(empty->valueAtIndex(0), -1);
    EXPECT_EQ(set->valueAtIndex(0), 4);
    EXPECT_EQ(set->valueAtIndex(1), 9);
    EXPECT_EQ(set->valueAtIndex(2), -1);
    EXPECT_EQ(set->valueAtIndex(-1), -1);
}

TEST(VTGenModelIntSet, IsEqualMeansTheSameSetAndIsEqualToSetComparesContent) {
    VTGenModelIntSet* set = setOf({1, 2});
    VTGenModelIntSet* twin = setOf({1, 2});
    EXPECT_TRUE(set->isEqualToSet(twin));
    // isEqual compares identity, so two sets with the same values differ; isEqualToSet is the one
    // to use for content.
    EXPECT_FALSE(set->isEqual(twin));
    EXPECT_TRUE(set->isEqual(set));
    EXPECT_FALSE(set->isEqualToSet(nullptr));
    EXPECT_FALSE(set->isEqualToSet(setOf({1, 2, 3})));
    EXPECT_FALSE(set->isEqualToSet(setOf({1, 3})));
    EXPECT_TRUE(VTGenModelIntSet::create()->isEqualToSet(VTGenModelIntSet::create()));
}

TEST(VTGenModelIntSet, CopiesAreIndependentAndOwnedByTheCaller) {
    VTGenModelIntSet* set = setOf({3, 6});
    // copy() hands its reference to the caller. adopt takes it over without adding another, which
    // is why the count below is exactly 1.
    auto copy = engine::RefPtr<VTGenModelIntSet>::adopt(set->copy());
    auto mutableCopy = engine::RefPtr<VTGenModelIntSet>::adopt(set->mutableCopy());
    // Calls copy() through the base class, as code that knows just a RefObject would. The result
    // must still be an int set, which the cast below checks.
    auto generic = engine::RefPtr<engine::RefObject>::adopt(
        static_cast<const engine::RefObject*>(set)->copy());
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_TRUE(copy->isEqualToSet(set));
    EXPECT_TRUE(mutableCopy->isEqualToSet(set));
    auto* genericSet = engine::as<VTGenModelIntSet>(generic.get());
    ASSERT_NE(genericSet, nullptr);
    EXPECT_TRUE(genericSet->isEqualToSet(set));
    // Changing the copy must not reach the original.
    copy->addValue(7);
    EXPECT_FALSE(set->containsValue(7));
}

TEST(VTGenModelIntSet, IntegerMaskAndBack) {
    struct Case {
        std::initializer_list<int> values;
        int mask;
    } cases[] = {
        {{}, 0}, {{0, 3}, 9}, {{0, 30}, (1 << 30) + 1}, {{31}, -1}, {{-1, 2}, -1},
    };
    // Value v sets bit v: 0 and 3 give 1 + 8 = 9. The values 31 and -1 lie outside 0 to 30, and
    // one such value turns the whole result into -1, even next to a valid 2.
    for (const Case& c : cases) {
        EXPECT_EQ(setOf(c.values)->integerMask(), c.mask) << setOf(c.values)->description();
    }
    EXPECT_EQ(valuesOf(VTGenModelIntSet::createFromIntegerMask(9)), (std::vector<int>{0, 3}));
    // Bit 31 (the sign) is no value: -1 gives 0 to 30.
    VTGenModelIntSet* all = VTGenModelIntSet::createFromIntegerMask(-1);
    EXPECT_EQ(all->count(), 31u);
    // The set is ordered, so the first value from the back is the largest.
    EXPECT_EQ(*all->rbegin(), 30);
    EXPECT_EQ(VTGenModelIntSet::createFromIntegerMask(0)->count(), 0u);
}

TEST(VTGenModelIntSet, DecimalMaskReadsTheValuesAsDigitsSmallestFirst) {
    struct Case {
        std::initializer_list<int> values;
        int mask;
    } cases[] = {
        {{}, 0}, {{2, 7}, 27}, {{1, 3, 5}, 135}, {{2, 10}, 30},  // values above 9 simply add in
    };
    // Each value is added after multiplying the result so far by ten: 2 and 7 give 2 * 10 + 7 =
    // 27, while 2 and 10 give 2 * 10 + 10 = 30.
    for (const Case& c : cases) {
        EXPECT_EQ(setOf(c.values)->decimalIntegerMask(), c.mask) << setOf(c.values)->description();
    }
    // Twelve values overflow 32 bits: the low 32 bits of 123456790122, without undefined overflow.
    VTGenModelIntSet* many = setOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The digits 1 to 9 make 123456789; then 10 gives 1234567900, 11 gives 12345679011 and 12
    // gives 123456790122. The cast to uint32_t keeps the low 32 bits, as the method must.
    EXPECT_EQ(many->decimalIntegerMask(), static_cast<int>(static_cast<uint32_t>(123456790122ULL)));
}

TEST(VTGenModelIntSet, FromDecimalMaskTakesTheNonZeroDigits) {
    struct Case {
        int n;
        std::vector<int> values;
    } cases[] = {
        {2070, {2, 7}}, {135, {1, 3, 5}}, {1111, {1}}, {0, {}}, {-27, {}},
    };
    // In 2070 the zeros are dropped, leaving 2 and 7, and the four ones of 1111 are one value.
    // Zero and negative numbers have no digits to take and give an empty set.
    for (const Case& c : cases) {
        EXPECT_EQ(valuesOf(VTGenModelIntSet::createFromDecimalIntegerMask(c.n)), c.values) << c.n;
    }
    // The values 1 to 9 survive the round trip because each is a single non-zero digit, and
    // 123456789 still fits in an int.
    VTGenModelIntSet* digits = setOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(VTGenModelIntSet::createFromDecimalIntegerMask(digits->decimalIntegerMask())
                    ->isEqualToSet(digits));
}

TEST(VTGenModelIntSet, FromArrayTakesStringsAndIntegersAndSkipsTheRest) {
    ObjectArray* array = ObjectArray::create();
    array->addObject(StringObject::create("12"));
    array->addObject(IntegerObject::create(3));
    array->addObject(StringObject::create("x"));  // the engine reads it as 0
    array->addObject(engine::BoolObject::create(true));
    array->addObject(IntegerObject::create(3));
    // The 0 comes from the text "x", the boolean adds nothing and the second 3 is a duplicate. The
    // order is numeric, so 12 comes after 3 although it was read from a text.
    EXPECT_EQ(valuesOf(VTGenModelIntSet::createFromArray(array)), (std::vector<int>{0, 3, 12}));
    EXPECT_EQ(VTGenModelIntSet::createFromArray(nullptr)->count(), 0u);
}

TEST(VTGenModelIntSet, DescriptionListsTheValuesInBrackets) {
    EXPECT_STREQ(VTGenModelIntSet::create()->description(), "[]");
    // Values are listed in ascending order with commas and no spaces, whatever the order of
    // adding.
    EXPECT_STREQ(setOf({10, -1, 3})->description(), "[-1,3,10]");
}
