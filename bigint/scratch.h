#pragma once

// Working storage of the digit algorithms; internal to the library.

#include <cstddef>
#include <memory>

namespace bigint::detail {

// Scratch space of n elements: on the stack up to N, which 200-digit operands
// never exceed, on the heap beyond, so that longer texts stay correct.
template <typename T, std::size_t N>
class Scratch {
public:
    explicit Scratch(std::size_t n) : data_(n <= N ? local_ : (heap_ = std::make_unique<T[]>(n)).get()) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() = default;

    T* data() noexcept { return data_; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }

private:
    T local_[N];
    std::unique_ptr<T[]> heap_;
    T* data_;
};

} // namespace bigint::detail
