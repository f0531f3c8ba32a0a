#pragma once

// Digit text to binary and back, for the grouped inner loops; internal to
// the library.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bigint::detail {

// Decimal digits nine to a group, the widest power of ten below 2^32: a
// group times a group, or a remainder below 10^9 times 10^9, plus two more
// groups stays within 64 bits, which multiplication and the conversion to
// other bases rely on.
inline constexpr std::size_t kGroupDigits = 9;
inline constexpr std::uint64_t kGroupBase = 1'000'000'000; // 10^9

// The groups a text of `digits` digits takes.
constexpr std::size_t groupsFor(std::size_t digits) { return (digits + kGroupDigits - 1) / kGroupDigits; }

// The value of the 8 digits at p, in three multiplications instead of eight:
// first the digit pairs, then the pairs of pairs, then the halves.
inline std::uint64_t eightDigitsValue(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word); // the first digit in the lowest byte
    }
    word -= 0x3030303030303030ULL;
    // Byte 2i: digit 2i * 10 + digit 2i + 1, below 100 (the odd bytes are
    // left over and masked off below).
    word = word * 10 + (word >> 8);
    // The top half: pair 0 * 10^6 + pair 1 * 10^4 + pair 2 * 10^2 + pair 3.
    constexpr std::uint64_t pairs = 0x000000FF000000FFULL;
    word = (word & pairs) * (100 + (1000000ULL << 32)) + ((word >> 16) & pairs) * (1 + (10000ULL << 32));
    return word >> 32;
}

// The value of the digit text [first, last) of at most 19 digits.
inline std::uint64_t digitsValue(const char* first, const char* last)
{
    assert(last - first <= 19);
    std::uint64_t value = 0;
    for (; (last - first) % 8 != 0; ++first) {
        value = value * 10 + static_cast<std::uint64_t>(*first - '0');
    }
    for (; first != last; first += 8) {
        value = value * 100'000'000 + eightDigitsValue(first);
    }
    return value;
}

// "00" to "99", two digits at a time.
inline constexpr char kDigitPairs[] = "0001020304050607080910111213141516171819"
                                      "2021222324252627282930313233343536373839"
                                      "4041424344454647484950515253545556575859"
                                      "6061626364656667686970717273747576777879"
                                      "8081828384858687888990919293949596979899";

// Writes `value`, below 10^width, as exactly `width` digits with zeros in
// front, ending just before `end`, two digits a step.
inline void writeDigits(std::uint64_t value, std::size_t width, char* end)
{
    for (; width >= 2; width -= 2) {
        const auto pair = static_cast<std::size_t>(value % 100);
        value /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * pair];
        end[1] = kDigitPairs[2 * pair + 1];
    }
    if (width == 1) {
        *--end = static_cast<char>('0' + value);
    }
}

// How many digits the nonzero `value` has.
inline std::size_t digitCount(std::uint64_t value)
{
    std::size_t count = 1;
    for (; value >= 10; value /= 10) {
        ++count;
    }
    return count;
}

} // namespace bigint::detail
