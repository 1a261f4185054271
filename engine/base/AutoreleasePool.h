// Pools of objects to release later. Pools nest: constructing one makes it current, destroying it
// drains it and makes the enclosing one current again. A base pool always exists; the stage drains
// it once per frame.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class RefObject;

class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(RefObject* object);
    // Releases every object added so far, once per time it was added.
    void drain();
    bool contains(const RefObject* object) const;
    size_t size() const { return objects_.size(); }

    static AutoreleasePool& current();

private:
    std::vector<RefObject*> objects_;
};

}  // namespace engine
