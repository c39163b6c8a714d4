#pragma once

#include <cstring>
#include <type_traits>

namespace doppelstern {

// The bits of a value as another type of the same size, as std::bit_cast gives them; the C++
// library of emscripten 3.1.6 has no std::bit_cast yet.
template <typename To, typename From> To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace doppelstern
