#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace doppelstern {

// An allocator whose memory comes zeroed from calloc, and whose value-initialisation writes
// nothing. A large picture then costs no pass over its bytes when made: the C library hands out
// fresh pages that the system zeroes only when they are first touched, so the parts of a layer
// that are never drawn stay out of the resident memory.
template <class T> struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

    // Default-initialised, that is left as calloc made it: zero.
    template <class U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <class U, class... Arguments> void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }

    template <class U>
    friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator<U>&) noexcept {
        return true;
    }
};

} // namespace doppelstern
