#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/NeverDestroyed.h"
#include "engine/base/RefObject.h"

namespace engine {

namespace {

std::vector<AutoreleasePool*>& poolStack() {
    static NeverDestroyed<std::vector<AutoreleasePool*>> stack;
    return *stack;
}

}  // namespace

AutoreleasePool::AutoreleasePool() {
    poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    drain();
    auto& stack = poolStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::addObject(RefObject* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing can autorelease further objects into this pool; keep going until it stays empty.
    while (!objects_.empty()) {
        std::vector<RefObject*> pending;
        pending.swap(objects_);
        for (RefObject* object : pending) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const RefObject* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

AutoreleasePool& AutoreleasePool::current() {
    auto& stack = poolStack();
    if (stack.empty()) {
        // The base pool lives for the whole process; it is never popped.
        static NeverDestroyed<AutoreleasePool> basePool;
    }
    return *stack.back();
}

}  // namespace engine
