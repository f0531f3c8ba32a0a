#pragma once

// The pieces of StrInt's text input that the record loop's own block reader
// shares with it, so that both cut tokens alike; internal to the project:
// they change with the input format.

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "bigint/magnitude.h"

namespace bigint::detail {

// How much of a token text input keeps. A longer token has more than
// kMaxDigits digits after any '-', so once this many bytes are seen its
// outcome is fixed (MyIllegal for a leading '0', otherwise MyTooLarge); one
// byte fewer would let "-" and kMaxDigits digits pass for a token that goes
// on.
inline constexpr std::size_t kMaxTokenKept = kMaxDigits + 2;
using TokenBuffer = std::array<char, kMaxTokenKept>;

// The bytes that separate tokens: blank, tab, line feed, vertical tab, form
// feed and carriage return. Fixed, whatever the locale: every other byte,
// NUL and bytes above 127 included, belongs to a token. All six are at most
// ' ', which word-at-a-time scanners rely on.
constexpr bool isTokenSpace(int c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The token extraction beneath text input: skips token space, then stores
// the first kMaxTokenKept bytes of the token in `buffer` and consumes the
// rest. Sets the stream's state as text input does. Returns the kept bytes,
// empty when no byte could be read.
std::string_view readToken(std::istream& in, TokenBuffer& buffer);

} // namespace bigint::detail
