#pragma once

// Working storage of the digit algorithms; internal to the library.

#include <cstddef>
#include <memory>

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

namespace bigint::detail {

// Scratch space of n elements: on the stack up to N, which 200-digit operands
// never exceed, on the heap beyond, so that longer texts stay correct.
//
// Under AddressSanitizer the stack storage past the n elements asked for is
// poisoned while the scratch lives, so that an overrun within the capacity
// is reported as one past a heap block of n elements would be.
template <typename T, std::size_t N>
class Scratch {
public:
    explicit Scratch(std::size_t n) : data_(n <= N ? local_ : (heap_ = std::make_unique<T[]>(n)).get())
    {
#ifdef BIGINT_ADDRESS_SANITIZER
        const std::size_t used = n <= N ? n : 0;
        __asan_poison_memory_region(local_ + used, (N - used) * sizeof(T));
#endif
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch()
    {
#ifdef BIGINT_ADDRESS_SANITIZER
        // The stack is reused by the frames that follow.
        __asan_unpoison_memory_region(local_, sizeof local_);
#endif
    }

    T* data() noexcept { return data_; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }

private:
    T local_[N];
    std::unique_ptr<T[]> heap_;
    T* data_;
};

} // namespace bigint::detail
