/*
 * Keeps each object's reference count and the process-wide live count, destroying the object
 * inside the release() that takes its references to zero.
 */
#include "engine/base/RefObject.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

namespace {
long liveObjects = 0;
}

RefObject::RefObject() {
    ++liveObjects;
}

RefObject::~RefObject() {
    // A persistent object already left the live count in markPersistent(), so subtracting it again
    // would count it twice.
    if (!persistent_) {
        --liveObjects;
    }
}

void RefObject::retain() {
    assert(referenceCount_ > 0);
    ++referenceCount_;
}

void RefObject::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) {
        delete this;
    }
}

RefObject* RefObject::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

RefObject* RefObject::copyWithZone(CopyZone*) const {
    return nullptr;
}

void RefObject::markPersistent() {
    if (!persistent_) {
        persistent_ = true;
        --liveObjects;
    }
}

long RefObject::getLiveObjectCount() {
    return liveObjects;
}

}  // namespace engine
