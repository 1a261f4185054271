/*
 * Keeps one retain for each non-null slot, so an object added twice is retained twice. Every
 * change goes through the same balance: retain on the way in, release on the way out, with the
 * vector already updated before a release runs. Null elements are allowed and hold a place.
 */
#include "engine/base/ObjectArray.h"

#include <algorithm>
#include <utility>

namespace engine {

ObjectArray* ObjectArray::create() {
    return createObject<ObjectArray>();
}

ObjectArray* ObjectArray::createWithCapacity(size_t capacity) {
    ObjectArray* array = create();
    array->reserve(capacity);
    return array;
}

bool ObjectArray::initWithCapacity(size_t capacity) {
    objects_.reserve(capacity);
    return true;
}

// The copy is shallow: both arrays refer to the same elements, each with its own retains.
RefObject* ObjectArray::copyWithZone(CopyZone*) const {
    ObjectArray* copy = newObject<ObjectArray>();
    copy->addObjectsFromArray(this);
    return copy;
}

ObjectArray::~ObjectArray() {
    removeAllObjects();
}

// Null can also be an element stored as null; compare the index with count() to tell them apart.
RefObject* ObjectArray::objectAtIndex(size_t index) const {
    return index < objects_.size() ? objects_[index] : nullptr;
}

RefObject* ObjectArray::lastObject() const {
    return objects_.empty() ? nullptr : objects_.back();
}

long ObjectArray::indexOfObject(const RefObject* object) const {
    auto found = std::find(objects_.begin(), objects_.end(), object);
    return found == objects_.end() ? -1 : static_cast<long>(found - objects_.begin());
}

void ObjectArray::addObject(RefObject* object) {
    if (object) {
        object->retain();
    }
    objects_.push_back(object);
}

void ObjectArray::addObjectsFromArray(const ObjectArray* other) {
    // An array added to itself stays as it is; the loop would otherwise append to the vector it is
    // walking.
    if (!other || other == this) {
        return;
    }
    objects_.reserve(objects_.size() + other->count());
    for (RefObject* object : *other) {
        addObject(object);
    }
}

void ObjectArray::insertObject(RefObject* object, size_t index) {
    // With 3 elements, index 7 becomes 3 and the object is appended.
    index = std::min(index, objects_.size());
    if (object) {
        object->retain();
    }
    objects_.insert(objects_.begin() + static_cast<long>(index), object);
}

void ObjectArray::replaceObjectAtIndex(size_t index, RefObject* object) {
    if (index >= objects_.size()) {
        return;
    }
    // Retained before the old one is released, so replacing an object with itself cannot destroy
    // it in between.
    if (object) {
        object->retain();
    }
    RefObject* old = std::exchange(objects_[index], object);
    if (old) {
        old->release();
    }
}

void ObjectArray::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) {
        return;
    }
    // Erased before the release, as a destructor run by it may look at this array.
    RefObject* old = objects_[index];
    objects_.erase(objects_.begin() + static_cast<long>(index));
    if (old) {
        old->release();
    }
}

void ObjectArray::removeObject(RefObject* object) {
    // Removes the first occurrence only; passing null removes the first null slot.
    long index = indexOfObject(object);
    if (index >= 0) {
        removeObjectAtIndex(static_cast<size_t>(index));
    }
}

void ObjectArray::removeLastObject() {
    if (!objects_.empty()) {
        removeObjectAtIndex(objects_.size() - 1);
    }
}

void ObjectArray::removeAllObjects() {
    // Releasing can run destructors that look at this array; empty it first.
    std::vector<RefObject*> old;
    old.swap(objects_);
    for (RefObject* object : old) {
        if (object) {
            object->release();
        }
    }
}

void ObjectArray::exchangeObjectAtIndex(size_t first, size_t second) {
    // Does nothing unless both indexes are in range.
    if (first < objects_.size() && second < objects_.size()) {
        std::swap(objects_[first], objects_[second]);
    }
}

}  // namespace engine
