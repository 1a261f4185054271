/*
 * Checks who owns a reference and when the last one goes, for manual counting, autorelease pools
 * and RefPtr. A new object starts with one reference, which its creator releases, hands to a pool
 * or lets a RefPtr adopt. Destruction is seen through a counter in the test, since the object
 * itself cannot be read afterwards.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/IntegerObject.h"
#include "engine/base/RefPtr.h"
#include "engine/base/StringObject.h"

using namespace engine;

namespace {

// Counts its destructions, to see exactly when the last reference goes.
class Tracked : public RefObject {
public:
    explicit Tracked(int* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { ++*destroyed_; }

private:
    // Points at the test's own counter, which has to outlive the object.
    int* destroyed_;
};

}  // namespace

TEST(RefObject, ReleaseOfTheLastReferenceDestroys) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    EXPECT_EQ(destroyed, 0);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefObject, LiveCountFollowsCreationAndDestruction) {
    // Other objects may be alive already, so only the difference counts.
    const long before = RefObject::getLiveObjectCount();
    auto* object = newObject<IntegerObject>(3);
    EXPECT_EQ(RefObject::getLiveObjectCount(), before + 1);
    object->release();
    EXPECT_EQ(RefObject::getLiveObjectCount(), before);
}

TEST(RefObject, PersistentObjectsLeaveTheLiveCount) {
    const long before = RefObject::getLiveObjectCount();
    auto* object = newObject<IntegerObject>(3);
    object->markPersistent();
    // Marking twice must take the object off the count once only, and the release below must not
    // subtract it again.
    object->markPersistent();
    EXPECT_EQ(RefObject::getLiveObjectCount(), before);
    object->release();
    EXPECT_EQ(RefObject::getLiveObjectCount(), before);
}

TEST(AutoreleasePool, DrainReleasesOncePerAutorelease) {
    int destroyed = 0;
    {
        AutoreleasePool pool;
        auto* object = new Tracked(&destroyed);
        // This second reference pays for the second autorelease: the pool lists the object twice
        // and releases it twice.
        object->retain();
        object->autorelease();
        object->autorelease();
        EXPECT_TRUE(pool.contains(object));
        EXPECT_EQ(pool.size(), 2u);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

// A pool becomes the current one while it lives, and its end makes the outer pool current again.
// An autoreleased object belongs to the innermost pool alone.
TEST(AutoreleasePool, NestedPoolsDrainInnermostFirst) {
    int destroyed = 0;
    AutoreleasePool outer;
    Tracked* kept = nullptr;
    {
        AutoreleasePool inner;
        kept = new Tracked(&destroyed);
        kept->autorelease();
        EXPECT_EQ(&AutoreleasePool::current(), &inner);
        EXPECT_FALSE(outer.contains(kept));
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(&AutoreleasePool::current(), &outer);
}

TEST(AutoreleasePool, CreatedObjectsSurviveUntilTheDrain) {
    int destroyed = 0;
    AutoreleasePool pool;
    (new Tracked(&destroyed))->autorelease();
    StringObject* text = StringObject::create("kept");
    // The only reference is the one the pool will release, so the text must not be used after the
    // drain.
    EXPECT_EQ(text->getReferenceCount(), 1u);
    pool.drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(RefPtr, RetainsOnResetAndReleasesTheOldObject) {
    int destroyed = 0;
    auto* first = new Tracked(&destroyed);
    RefPtr<Tracked> field(first);
    // The field retained the object itself, so giving up the creator's reference leaves one.
    first->release();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    field.reset(first);  // the object already held: nothing changes
    EXPECT_EQ(first->getReferenceCount(), 1u);
    field.reset(new Tracked(&destroyed));
    EXPECT_EQ(destroyed, 1);
    // reset() retained the new object on top of its first reference; this gives up that first one
    // and leaves the field as sole owner.
    field.get()->release();
    EXPECT_EQ(field->getReferenceCount(), 1u);
    field.reset();
    EXPECT_EQ(destroyed, 2);
}

// copy() returns a reference already owned; adopting it without another retain keeps the count at
// 1, so nothing leaks.
TEST(RefPtr, AdoptTakesOverAnOwnedReference) {
    auto copy = RefPtr<StringObject>::adopt(
        static_cast<StringObject*>(StringObject::create("abc")->copy()));
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_EQ(copy->getString(), "abc");
}
