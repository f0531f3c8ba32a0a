#pragma once

// Said first, so that an older language mode stops here, not deep inside:
// every header of the library includes this one before any code of its own.
#if __cplusplus < 202002L
#error "bigint needs C++20"
#endif

// The ground both layers of the library stand on, and what text input and a
// record reader share: the limit of a value, the digit-text checks and the
// rule that cuts tokens out of text.
//
// A digit text is a string of decimal digits '0'..'9', most significant first.
// It is canonical when it is "0" or has no leading '0' and is 1 to kMaxDigits
// (200) characters long.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The standard library and string ABI the headers are compiled with, as the
// name of an inline namespace that holds the whole library (as libc++'s
// std::__1 and fmt's fmt::v9 do): a program built against another one than
// the library was, whose strings have another layout, then fails to link,
// naming bigint's symbols, instead of running on garbage. The spelling stays
// bigint::StrInt.
#define BIGINT_ABI_JOIN(name, version) name##version
#define BIGINT_ABI_NAME(name, version) BIGINT_ABI_JOIN(name, version)
#if defined(_LIBCPP_VERSION)
#define BIGINT_ABI BIGINT_ABI_NAME(libcxx_abi, _LIBCPP_ABI_VERSION)
#elif defined(__GLIBCXX__) && _GLIBCXX_USE_CXX11_ABI
#define BIGINT_ABI libstdcxx_cxx11
#elif defined(__GLIBCXX__)
#error "bigint needs libstdc++'s C++11 string ABI: its old copy-on-write strings allocate on a move"
#else
#define BIGINT_ABI other_stdlib
#endif

namespace bigint::inline BIGINT_ABI {

// The most digits a magnitude has: the one limit of the library, for
// operands and results alike. Every capacity inside it is derived from this.
inline constexpr std::size_t kMaxDigits = 200;

// True when `text` is "0" or has no leading '0' and holds decimal digits
// only, of any length: the canonical form less the length limit. Its word
// test wraps around on purpose, which clang's -fsanitize=integer in a
// program that includes this header is told.
#if defined(__clang__)
#define BIGINT_WRAPS_ON_PURPOSE [[clang::no_sanitize("unsigned-integer-overflow")]]
#else
#define BIGINT_WRAPS_ON_PURPOSE
#endif
[[nodiscard]] BIGINT_WRAPS_ON_PURPOSE inline bool isCanonicalDigitText(std::string_view text) noexcept
{
    if (text.empty() || (text.front() == '0' && text.size() > 1)) {
        return false;
    }
    // Eight bytes at a time: in a word of digits no byte minus '0' borrows
    // and no byte plus 0x46 reaches 0x80, so both leave every top bit clear;
    // the lowest byte that is not a digit sets its own top bit in one of them
    // (bytes below it, all digits, pass it no carry or borrow), so the test
    // is exact for the word as a whole.
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const char* p = text.data();
    const char* const end = p + text.size();
    for (; end - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if ((((word - ones * '0') | (word + ones * 0x46)) & (ones * 0x80)) != 0) {
            return false;
        }
    }
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
    }
    return true;
}

// True when the digit text is "0".
[[nodiscard]] inline bool isZeroText(std::string_view digits) noexcept
{
    return digits.size() == 1 && digits[0] == '0';
}

// The bytes that separate tokens: blank, tab, line feed, vertical tab, form
// feed and carriage return. Fixed, whatever the locale: every other byte,
// NUL and bytes above 127 included, belongs to a token. Tab to carriage
// return are the codes 9 to 13.
//
// Installed with kMaxTokenKept because bigcalc's own record reader cuts
// tokens by them: it reads in.txt in blocks of read(2) rather than through
// `>>` over a stream buffer, which costs far more a record (bench/README.md),
// and this one rule keeps the two readers alike, byte for byte.
[[nodiscard]] constexpr bool isTokenSpace(int c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// How much of a token text input keeps. A longer token has more than
// kMaxDigits digits after any '-', so once this many bytes are seen its
// outcome is fixed (MyIllegal for a leading '0', otherwise MyTooLarge); one
// byte fewer would let "-" and kMaxDigits digits pass for a token that goes
// on.
inline constexpr std::size_t kMaxTokenKept = kMaxDigits + 2;

} // namespace bigint::inline BIGINT_ABI
