#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bigcalc {

// The record counter, kept as its decimal text: writing it on a line is a
// copy, and counting on changes only the digits that a carry reaches.
class RecordNumber {
public:
    // How many digits it has room for: 10^20 records would take more
    // lifetimes than any input has.
    static constexpr std::size_t kCapacity = 20;

    explicit RecordNumber(std::uint64_t value = 1)
    {
        do {
            digits_[--first_] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
    }

    [[nodiscard]] std::string_view text() const { return {digits_.data() + first_, kCapacity - first_}; }

    // Adds 1, as on paper: trailing 9s become 0s, and the carry stops at the
    // first other digit or becomes a new leading 1.
    RecordNumber& operator++()
    {
        std::size_t i = kCapacity;
        while (i > first_ && digits_[i - 1] == '9') {
            digits_[--i] = '0';
        }
        if (i > first_) {
            ++digits_[i - 1];
        } else {
            assert(first_ > 0);
            digits_[--first_] = '1';
        }
        return *this;
    }

private:
    std::array<char, kCapacity> digits_{};
    std::size_t first_ = kCapacity; // the leading digit's index
};

} // namespace bigcalc
