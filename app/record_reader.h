#pragma once

// The record loop's input: the reader that cuts the bytes of a source into
// operators and operand tokens, in large blocks.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "app/byte_streams.h"
#include "bigint/digit_text.h"

namespace bigcalc {

// A word with the top bit set in each byte of `word` that is token space
// and clear in every other: exact for every byte, since no step carries or
// borrows across a byte. Below, x is each byte without its top bit, so
// x + 0x7f, x + 0x77 and x + 0x72 stay inside the byte: their top bits say
// x != 0x20 (after the xor), x >= 9 and x >= 14; a byte with its own top bit
// set is no token space.
constexpr std::uint64_t tokenSpaceBytes(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t low7 = ones * 0x7f;
    const std::uint64_t x = word & low7;
    const std::uint64_t blank = ~((x ^ (ones * ' ')) + low7);             // x == ' '
    const std::uint64_t control = (x + ones * 0x77) & ~(x + ones * 0x72); // '\t' <= x <= '\r'
    return (blank | control) & ~word & (ones * 0x80);
}

// The word tests are the token-space rule itself, byte for byte.
constexpr bool agreesWithTheRule()
{
    // Byte 0 of the word is the one tried; the others are 0.
    for (unsigned byte = 0; byte < 256; ++byte) {
        const bool space = bigint::isTokenSpace(static_cast<int>(byte));
        if (((tokenSpaceBytes(byte) & 0x80) != 0) != space) {
            return false;
        }
    }
    return true;
}
static_assert(agreesWithTheRule());

// The first byte in [p, end) that is not token space, or end. Runs of
// token space are short, so a byte at a time.
inline const char* skipTokenSpace(const char* p, const char* end)
{
    while (p != end && bigint::isTokenSpace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

// The first token space byte in [p, end), or end: eight bytes a turn, so
// that a long token costs about an eighth of a byte loop whatever bytes it
// holds; then a byte at a time.
inline const char* findTokenSpace(const char* p, const char* end)
{
    for (; end - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if (const std::uint64_t found = tokenSpaceBytes(word); found != 0) {
            // The byte first in memory is the lowest of the word on a
            // little-endian machine and the highest on a big-endian one.
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(found) : std::countl_zero(found);
            return p + bit / 8;
        }
    }
    while (p != end && !bigint::isTokenSpace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

// Reads the record format from a source, a block at a time: the operator
// byte, and tokens of which it keeps the first kMaxTokenKept bytes, exactly
// as StrInt's text input reads them from a stream, so that every outcome is
// the same as reading each token through it.
//
// Once the source has reported its end it is not read again, so a file cut
// short while it is read ends at its new end, and a terminal's input ends
// at the first end-of-file key. An InputError from the source passes
// through: the token or operator being read is lost with it.
//
// A record's work is inline for the common case, a token that ends inside
// the block; the block's end is met out of line.
class RecordReader {
public:
    // Blocks of 64 KiB: a read per block, and still a small buffer.
    static constexpr std::size_t kDefaultBlock = std::size_t{1} << 16;

    explicit RecordReader(ByteSource& source, std::size_t block = kDefaultBlock);

    // Skips token space and consumes the next byte, which is stored in `op`.
    // Returns false when the input ends first.
    bool readOperator(char& op)
    {
        if (!skipToToken()) {
            return false;
        }
        op = *next_++;
        return true;
    }

    // Skips token space and consumes the next token: the bytes up to the next
    // token space or the end of input. Returns its first kMaxTokenKept bytes,
    // empty when the input ended before a token. The view holds until the
    // next call.
    std::string_view readToken()
    {
        if (!skipToToken()) {
            return {};
        }
        const char* const start = next_;
        const char* const stop = findTokenSpace(start, end_);
        if (stop == end_) {
            return readLongToken();
        }
        next_ = stop + 1; // the token space that ends the token is consumed with it
        return {start, std::min<std::size_t>(static_cast<std::size_t>(stop - start), bigint::kMaxTokenKept)};
    }

private:
    // Skips token space, across blocks; false when the input ends first.
    // Shared by the operator and the token so that both agree on what
    // separates them.
    bool skipToToken()
    {
        while ((next_ = skipTokenSpace(next_, end_)) == end_) {
            if (!refill()) {
                return false;
            }
        }
        return true;
    }

    // Reads the next block; false at the end of the input.
    bool refill();

    // A token that reaches the end of the block it began in, and maybe on
    // into the next ones.
    std::string_view readLongToken();

    ByteSource& source_;
    std::size_t blockSize_;
    std::unique_ptr<char[]> block_;
    const char* next_ = nullptr;                      // the first unconsumed byte of the block
    const char* end_ = nullptr;                       // one past the block's last byte
    bool ended_ = false;                              // the source has reported its end
    std::array<char, bigint::kMaxTokenKept> spill_{}; // the kept bytes of a token that spans blocks
};

} // namespace bigcalc
