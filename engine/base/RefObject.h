// Reference-counted base of every object of the system: retain/release, autorelease into the
// current pool, copy, and a process-wide count of live objects that tests use to find leaks.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class RefObject;

// Carries an optional target for copyWithZone: a copy made into an existing object.
struct CopyZone {
    RefObject* target = nullptr;
};

class RefObject {
public:
    RefObject();
    virtual ~RefObject();
    RefObject(const RefObject&) = delete;
    RefObject& operator=(const RefObject&) = delete;
    // The second phase of construction; kinds with state of their own define theirs.
    bool init() { return true; }

    void retain();
    void release();
    RefObject* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

    // A new object owned by the caller; null for kinds that cannot be copied.
    RefObject* copy() const { return copyWithZone(nullptr); }
    virtual RefObject* copyWithZone(CopyZone* zone) const;
    virtual bool isEqual(const RefObject* object) const { return object == this; }

    // Objects that live for the whole process (shared singletons) leave the live count, so a
    // test that happens to create one first does not see it as a leak.
    void markPersistent();

    static long getLiveObjectCount();

private:
    unsigned referenceCount_ = 1;
    bool persistent_ = false;
};

// The engine's two-phase construction: allocate, run init, autorelease; null when init fails.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same without autorelease: the caller owns the one reference.
template <class T, class... Args>
T* newObject(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    return object;
}

// Allocation alone, autoreleased, for kinds whose init takes what only a later owner has (a board
// model is made by a factory and initialised by the puzzle that loads it).
template <class T>
T* allocateObject() {
    T* object = new T();
    object->autorelease();
    return object;
}

// Checked downcast of engine objects; null when the object is null or of another kind. An object
// of exactly the kind asked for is recognised by its type alone, which costs far less than a
// search of the hierarchy (the boxed values of every cell and the sprites of every frame are
// checked this way); a final kind needs nothing more.
template <class T, class U>
T* as(U* object) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<U>, std::remove_cv_t<T>>) {
        if (!object) {
            return nullptr;
        }
        if (typeid(*object) == typeid(T)) {
            return static_cast<T*>(object);
        }
        if constexpr (std::is_final_v<T>) {
            return nullptr;
        }
    }
    return dynamic_cast<T*>(object);
}

}  // namespace engine
