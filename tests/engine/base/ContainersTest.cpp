/*
 * Checks the reference-counted containers, the boxed values and the plain geometry types by small
 * edits with known results. Containers hold a reference of their own to what they store, so many
 * checks read an element's count before and after an edit. Objects from create() come with one
 * reference that the tests do not release, while those from copy() belong to the caller, who must
 * release them. Reads outside the range give null or a default value instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/BoolObject.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/PointArray.h"
#include "engine/base/Rect.h"
#include "engine/base/StringObject.h"

using namespace engine;

// An object starts with one reference, and the array adds one for each slot, even when both slots
// hold the same object: 1 + 2 = 3. Removing one slot gives back one reference, and clearing the
// array gives back the rest.
TEST(ObjectArray, RetainsItsElementsUntilRemoved) {
    IntegerObject* value = IntegerObject::create(7);
    ObjectArray* array = ObjectArray::create();
    array->addObject(value);
    array->addObject(value);
    EXPECT_EQ(value->getReferenceCount(), 3u);
    array->removeObjectAtIndex(0);
    EXPECT_EQ(value->getReferenceCount(), 2u);
    array->removeAllObjects();
    EXPECT_EQ(value->getReferenceCount(), 1u);
}

// The array goes from a to b,a to b,a,c; the exchange makes it c,a,b, and the replacement at 1
// makes it c,b,b. That leaves b with its own reference and two from the array, and a no longer
// found.
TEST(ObjectArray, InsertReplaceExchangeAndBounds) {
    ObjectArray* array = ObjectArray::create();
    auto* a = StringObject::create("a");
    auto* b = StringObject::create("b");
    auto* c = StringObject::create("c");
    array->addObject(a);
    array->insertObject(b, 0);
    array->insertObject(c, 99);  // clamped to an append
    EXPECT_EQ(array->objectAtIndex(0), b);
    EXPECT_EQ(array->objectAtIndex(2), c);
    EXPECT_EQ(array->objectAtIndex(3), nullptr);
    array->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(array->objectAtIndex(0), c);
    array->replaceObjectAtIndex(1, b);
    EXPECT_EQ(array->indexOfObject(a), -1);
    EXPECT_EQ(b->getReferenceCount(), 3u);
    array->replaceObjectAtIndex(5, a);  // out of range: no change
    EXPECT_EQ(array->count(), 3u);
    EXPECT_EQ(array->lastObject(), b);
}

TEST(ObjectArray, CopyHoldsTheSameElements) {
    ObjectArray* array = ObjectArray::create();
    array->addObject(IntegerObject::create(1));
    // Read while the array already holds the element, so that the copy's share shows as exactly
    // one more.
    const unsigned references = array->objectAtIndex(0)->getReferenceCount();
    // The copy is shallow: it shares the elements and retains them. Its release has to give those
    // references back, which the last check shows.
    auto* copy = static_cast<ObjectArray*>(array->copy());
    EXPECT_EQ(copy->objectAtIndex(0), array->objectAtIndex(0));
    EXPECT_EQ(array->objectAtIndex(0)->getReferenceCount(), references + 1);
    copy->release();
    EXPECT_EQ(array->objectAtIndex(0)->getReferenceCount(), references);
}

// The text "5" and the number 5 are different keys and do not overwrite each other. Integer keys
// come back in ascending order, not in order of insertion: -3 is set last and listed first.
TEST(ObjectDictionary, StringAndIntegerKeysAreSeparateAndOrdered) {
    ObjectDictionary* dictionary = ObjectDictionary::create();
    auto* one = IntegerObject::create(1);
    dictionary->setObject(one, "5");
    dictionary->setObject(StringObject::create("x"), ObjectDictionary::IntegerKey(5));
    dictionary->setObject(StringObject::create("y"), ObjectDictionary::IntegerKey(-3));
    EXPECT_EQ(dictionary->count(), 3u);
    EXPECT_EQ(dictionary->objectForKey("5"), one);
    EXPECT_EQ(static_cast<StringObject*>(dictionary->objectForKey(ObjectDictionary::IntegerKey(5)))
                  ->getString(),
              "x");
    EXPECT_EQ(dictionary->getIntegerKeys(), (std::vector<ObjectDictionary::IntegerKey>{-3, 5}));
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
}

// Setting a key again must drop the dictionary's reference to the old object, taking it from 2
// back to 1; otherwise each replacement would leak one.
TEST(ObjectDictionary, ReplacingAKeyReleasesTheOldObject) {
    ObjectDictionary* dictionary = ObjectDictionary::create();
    auto* first = IntegerObject::create(1);
    dictionary->setObject(first, "k");
    EXPECT_EQ(first->getReferenceCount(), 2u);
    dictionary->setObject(IntegerObject::create(2), "k");
    EXPECT_EQ(first->getReferenceCount(), 1u);
    dictionary->removeObjectForKey("k");
    EXPECT_EQ(dictionary->count(), 0u);
}

TEST(StringObject, ConversionsAndEquality) {
    struct Case {
        const char* text;
        int integer;
        bool boolean;
    };
    // Integers skip leading white space, take one sign and stop at the first character that is no
    // digit; a value too large stops at the end of the int range. A space after the sign leaves no
    // digits, so "- 3" gives 0. The boolean looks at the text and not at the number: "abc" is 0
    // but true, and only the empty text, "0" and "false" are false here.
    const Case cases[] = {{"12", 12, true},
                          {"  -7x", -7, true},
                          {"abc", 0, true},
                          {"", 0, false},
                          {"0", 0, false},
                          {"false", 0, false},
                          {"99999999999", 2147483647, true},
                          {"-99999999999", -2147483647 - 1, true},
                          {"-2147483648", -2147483647 - 1, true},
                          {"\n+4 5", 4, true},
                          {"- 3", 0, true}};
    for (const Case& c : cases) {
        auto* text = StringObject::create(c.text);
        EXPECT_EQ(text->intValue(), c.integer) << c.text;
        EXPECT_EQ(text->boolValue(), c.boolean) << c.text;
    }
    EXPECT_TRUE(StringObject::create("a")->isEqual(StringObject::create("a")));
    // An object of another type is unequal, not an error.
    EXPECT_FALSE(StringObject::create("a")->isEqual(IntegerObject::create(0)));
    EXPECT_EQ(StringObject::createWithFormat("%d,%d", -1, 2)->getString(), "-1,2");
    EXPECT_FLOAT_EQ(StringObject::create("2.5")->floatValue(), 2.5f);
}

TEST(BoxedValues, CopiesAreNewObjectsWithTheSameValue) {
    auto* flag = BoolObject::create(true);
    auto* copy = static_cast<BoolObject*>(flag->copy());
    EXPECT_NE(copy, flag);
    EXPECT_TRUE(copy->getValue());
    copy->release();
    // Boxed numbers compare by identity; the model compares their values itself.
    EXPECT_FALSE(IntegerObject::create(4)->isEqual(IntegerObject::create(4)));
}

// The capacity of 2 is no limit: the insertion makes three points. They run (0,0), (1,2), (3,4),
// then the last becomes (5,5) and the middle one goes, leaving (0,0) and (5,5).
TEST(PointArray, GrowsAndEditsInPlace) {
    PointArray* points = PointArray::create(2);
    points->addPoint({1, 2});
    points->addPoint({3, 4});
    points->insertPoint({0, 0}, 0);
    points->replacePoint({5, 5}, 2);
    points->removePointAtIndex(1);
    ASSERT_EQ(points->count(), 2u);
    EXPECT_EQ(points->getPointAtIndex(1), Point(5, 5));
    EXPECT_EQ(points->getPointAtIndex(9), Point());
}

// Nothing is normalised: with x 10 and width -4 the maximum is 6, below the minimum, and the
// middle of y is 10 - 3 = 7. Edges belong to the rectangle, both for points and for intersections.
TEST(Rect, EdgesFollowTheStoredSizeWhateverItsSign) {
    Rect negative(10, 10, -4, -6);
    EXPECT_EQ(negative.getMinX(), 10);
    EXPECT_EQ(negative.getMaxX(), 6);
    EXPECT_EQ(negative.getMidY(), 7);
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));  // touching counts
    EXPECT_FALSE(a.intersectsRect(Rect(11, 0, 5, 5)));
    EXPECT_TRUE(a.containsPoint({10, 10}));
    EXPECT_FALSE(a.containsPoint({10.01f, 5}));
}

// The receiver of then() applies first: (1,1) scales to (2,3) and moves to (7,2); the other order
// would give (12,0). A size takes the scaling but not the translation, while a rectangle takes
// both.
TEST(AffineTransform, ComposesAndInverts) {
    AffineTransform scale = AffineTransform::scaling(2, 3);
    AffineTransform move = AffineTransform::translation(5, -1);
    AffineTransform both = scale.then(move);
    EXPECT_EQ(both.apply({1, 1}), Point(7, 2));
    EXPECT_EQ(both.inverted().apply({7, 2}), Point(1, 1));
    EXPECT_EQ(both.applyToSize({1, 1}), Size(2, 3));
    EXPECT_EQ(both.applyToRect(Rect(0, 0, 1, 1)), Rect(5, -1, 2, 3));
}
