#pragma once

// The token extraction beneath StrInt's text input, and the stream state
// both directions of text share; internal to the library.

#include <array>
#include <iosfwd>
#include <string_view>

#include "bigint/digit_text.h"

namespace bigint::detail {

using TokenBuffer = std::array<char, kMaxTokenKept>;

// Skips token space, then stores the first kMaxTokenKept bytes of the token
// in `buffer` and consumes the rest. Sets the stream's state as text input
// does. Returns the kept bytes, empty when no byte could be read.
std::string_view extractToken(std::istream& in, TokenBuffer& buffer);

// What the standard extractors and inserters do when their stream buffer
// throws: the stream is marked bad and, when badbit is among its
// exceptions(), the buffer's own failure is passed on rather than the
// stream's. Precondition: called from a catch block.
void markBadAndRethrowIfAsked(std::ios& stream);

} // namespace bigint::detail
