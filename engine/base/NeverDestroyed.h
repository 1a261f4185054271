// A process-wide object made in place on first use and never destroyed. A host may end the
// process at any moment, from any thread: were the singletons destroyed then, in the reverse order
// of their making, the destructor of one could reach another already gone (a screen leaving the
// notification centre). Standing to the end, each stays usable by every other; what it holds stays
// reachable, so a leak checker does not count it.
#pragma once

#include <new>
#include <utility>

namespace engine {

template <class T>
class NeverDestroyed {
public:
    // A class whose constructor is private names NeverDestroyed<itself> its friend.
    template <class... Arguments>
    explicit NeverDestroyed(Arguments&&... arguments) {
        new (storage_) T(std::forward<Arguments>(arguments)...);
    }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& operator*() { return *get(); }
    T* operator->() { return get(); }

private:
    T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }

    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace engine
