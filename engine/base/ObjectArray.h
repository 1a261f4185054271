// An ordered array of retained references.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/RefObject.h"

namespace engine {

class ObjectArray final : public RefObject {
public:
    static ObjectArray* create();
    static ObjectArray* createWithCapacity(size_t capacity);
    // A new array holding the same elements (retained again), owned by the caller.
    RefObject* copyWithZone(CopyZone* zone) const override;
    ~ObjectArray() override;

    bool init() { return true; }
    bool initWithCapacity(size_t capacity);

    size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    // Null when the index is out of range.
    RefObject* objectAtIndex(size_t index) const;
    RefObject* lastObject() const;
    // The index of the object itself (not an equal one); -1 when absent.
    long indexOfObject(const RefObject* object) const;
    bool containsObject(const RefObject* object) const { return indexOfObject(object) >= 0; }

    void addObject(RefObject* object);
    void addObjectsFromArray(const ObjectArray* other);
    // Index at most count(); an index beyond is clamped to an append.
    void insertObject(RefObject* object, size_t index);
    void replaceObjectAtIndex(size_t index, RefObject* object);
    void removeObjectAtIndex(size_t index);
    void removeObject(RefObject* object);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(size_t first, size_t second);
    void reserve(size_t capacity) { objects_.reserve(capacity); }

    using const_iterator = std::vector<RefObject*>::const_iterator;
    const_iterator begin() const { return objects_.begin(); }
    const_iterator end() const { return objects_.end(); }

private:
    std::vector<RefObject*> objects_;
};

}  // namespace engine
