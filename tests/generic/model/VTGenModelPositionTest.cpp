/*
 * Exercises a row and column pair object through its factory, its text key, equality and moves.
 * Most tests start from create() and use the raw pointer without releasing it, while copy() gives
 * a reference the caller owns. nullPosition() differs from both: it is one shared object, so
 * moving it must produce another position and leave it as it was.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "generic/model/VTGenModelPosition.h"

using engine::RefPtr;

TEST(VTGenModelPosition, DefaultsToMinusOneAndKeysRowThenColumn) {
    VTGenModelPosition* position = VTGenModelPosition::create();
    EXPECT_EQ(position->getRow(), -1);
    EXPECT_EQ(position->getCol(), -1);
    EXPECT_EQ(position->mapKey(), "-1,-1");
    EXPECT_EQ(VTGenModelPosition::create(3, -12)->mapKey(), "3,-12");
    EXPECT_EQ(VTGenModelPosition::mapKey(0, 7), "0,7");
}

TEST(VTGenModelPosition, NullPositionIsOneSharedObjectOutsideThePool) {
    VTGenModelPosition* first = VTGenModelPosition::nullPosition();
    VTGenModelPosition* second = VTGenModelPosition::nullPosition();
    EXPECT_EQ(first, second);
    // INT_MIN in both fields keeps the shared object distinct from a default position, which holds
    // -1,-1.
    EXPECT_EQ(first->getRow(), INT_MIN);
    EXPECT_EQ(first->getCol(), INT_MIN);
    EXPECT_EQ(first->mapKey(), "-2147483648,-2147483648");
    EXPECT_FALSE(engine::AutoreleasePool::current().contains(first));
}

TEST(VTGenModelPosition, EqualityNeedsAPositionWithTheSameRowAndColumn) {
    VTGenModelPosition* position = VTGenModelPosition::create(2, 5);
    // The integer object 2 has the same number as the row but is another type, so it must compare
    // unequal. A null pointer also gives false.
    struct Case {
        const engine::RefObject* other;
        bool equal;
    } cases[] = {
        {VTGenModelPosition::create(2, 5), true},  {position, true},
        {VTGenModelPosition::create(5, 2), false}, {VTGenModelPosition::create(2, 4), false},
        {engine::IntegerObject::create(2), false}, {nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(position->isEqual(c.other), c.equal);
    }
    EXPECT_TRUE(position->isEqualToPosition(VTGenModelPosition::create(2, 5)));
    EXPECT_FALSE(position->isEqualToPosition(nullptr));
    EXPECT_TRUE(position->isEqualToPosition(2, 5));
    EXPECT_FALSE(position->isEqualToPosition(2, 6));
}

TEST(VTGenModelPosition, OffsetMakesANewPositionAndAddMovesThisOne) {
    VTGenModelPosition* position = VTGenModelPosition::create(4, 4);
    VTGenModelPosition* moved = position->offset(-5, 2);
    EXPECT_NE(moved, position);
    // 4 - 5 gives row -1 and 4 + 2 gives column 6, so an offset may leave the non-negative range.
    EXPECT_TRUE(moved->isEqualToPosition(-1, 6));
    EXPECT_TRUE(position->isEqualToPosition(4, 4));

    position->add(1, -3);
    EXPECT_TRUE(position->isEqualToPosition(5, 1));
}

TEST(VTGenModelPosition, MovingTheNullPositionWrapsInsteadOfOverflowing) {
    VTGenModelPosition* moved = VTGenModelPosition::nullPosition()->offset(-1, 1);
    // Stepping below INT_MIN is expected to wrap round to INT_MAX, although plain signed overflow
    // is undefined in C++.
    EXPECT_EQ(moved->getRow(), INT_MAX);
    EXPECT_EQ(moved->getCol(), INT_MIN + 1);
    EXPECT_TRUE(VTGenModelPosition::nullPosition()->isEqualToPosition(INT_MIN, INT_MIN));
}

TEST(VTGenModelPosition, CopyIsAnEqualPositionOwnedByTheCaller) {
    VTGenModelPosition* position = VTGenModelPosition::create(8, 1);
    // adopt() takes over the reference that copy() returns without adding one, which is why the
    // count below is exactly 1.
    auto copy = RefPtr<VTGenModelPosition>::adopt(engine::as<VTGenModelPosition>(position->copy()));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), position);
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_TRUE(copy->isEqual(position));
    copy->setRow(0);
    EXPECT_EQ(position->getRow(), 8);
}
