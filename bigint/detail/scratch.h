#pragma once

// Working storage of the digit algorithms; internal to the library.

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "bigint/digit_text.h"

#if defined(__SANITIZE_ADDRESS__)
#define BIGINT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BIGINT_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef BIGINT_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace bigint::inline BIGINT_ABI::detail {

// Scratch space of n elements on the stack, in room for N. Every N is
// derived from kMaxDigits (bigint/digit_text.h), the longest text the library takes,
// so that n never exceeds it; that is asserted.
//
// Under AddressSanitizer the storage past the n elements asked for is
// poisoned while the scratch lives, so that an overrun within the room is
// reported as one past a heap block of n elements would be.
template <typename T, std::size_t N>
class Scratch {
public:
    explicit Scratch(std::size_t n)
    {
        assert(n <= N);
#ifdef BIGINT_ADDRESS_SANITIZER
        // Cleared first, so that no compiler takes the poisoning for a read
        // of storage not yet written.
        std::fill_n(data_, N, T{});
        __asan_poison_memory_region(data_ + n, (N - n) * sizeof(T));
#else
        static_cast<void>(n);
#endif
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
#ifdef BIGINT_ADDRESS_SANITIZER
    ~Scratch()
    {
        // The stack is reused by the frames that follow.
        __asan_unpoison_memory_region(data_, sizeof data_);
    }
#else
    ~Scratch() = default;
#endif

    T* data() noexcept { return data_; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }

private:
    T data_[N];
};

} // namespace bigint::inline BIGINT_ABI::detail
