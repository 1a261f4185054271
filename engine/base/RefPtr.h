// A field that retains the object it holds: the engine's retain/release ownership as RAII.
// reset() does nothing when given the object already held.
#pragma once

#include <cstddef>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* object) { reset(object); }
    RefPtr(const RefPtr& other) { reset(other.object_); }
    RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }

    // Takes over a reference the caller already owns (from copy() or newObject()).
    static RefPtr adopt(T* owned) {
        RefPtr pointer;
        pointer.object_ = owned;
        return pointer;
    }

    void reset(T* object = nullptr) {
        if (object == object_) {
            return;
        }
        if (object) {
            object->retain();
        }
        T* old = object_;
        object_ = object;
        if (old) {
            old->release();
        }
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const T* object) const { return object_ == object; }
    bool operator!=(const T* object) const { return object_ != object; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
