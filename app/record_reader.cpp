#include "app/record_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using bigint::isTokenSpace;
using bigint::kMaxTokenKept;

// A word with the top bit set in each byte of `word` that is token space
// and clear in every other: exact for every byte, since no step carries or
// borrows across a byte. Below, x is each byte without its top bit, so
// x + 0x7f, x + 0x77 and x + 0x72 stay inside the byte: their top bits say
// x != 0x20 (after the xor), x >= 9 and x >= 14; a byte with its own top bit
// set is no token space.
std::uint64_t tokenSpaceBytes(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t low7 = ones * 0x7f;
    const std::uint64_t x = word & low7;
    const std::uint64_t blank = ~((x ^ (ones * ' ')) + low7);             // x == ' '
    const std::uint64_t control = (x + ones * 0x77) & ~(x + ones * 0x72); // '\t' <= x <= '\r'
    return (blank | control) & ~word & (ones * 0x80);
}

// The first token space byte in [p, end), or end.
inline const char* findTokenSpace(const char* p, const char* end)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    if constexpr (std::endian::native == std::endian::little) {
        // The cheaper test, for tokens of printable bytes: (w - 0x21..21) & ~w
        // flags the bytes below 0x21, and its lowest flag, the first byte in
        // memory, is exact (a borrow can flag only bytes above it). A word
        // with no flag is all token; a flagged byte that is token space ends
        // it. At the first control byte, the exact test below takes over.
        while (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t low = (word - ones * 0x21) & ~word & (ones * 0x80);
            if (low != 0) {
                const char* const first = p + std::countr_zero(low) / 8;
                if (isTokenSpace(static_cast<unsigned char>(*first))) {
                    return first;
                }
                break;
            }
            p += 8;
        }
    }
    // The exact test, eight bytes at a time: control bytes and NUL are read
    // about as fast as any other. Two words a turn while there are, so that
    // the loop's own cost is shared.
    while (end - p >= 16) {
        std::uint64_t words[2] = {};
        std::memcpy(words, p, sizeof words);
        if ((tokenSpaceBytes(words[0]) | tokenSpaceBytes(words[1])) != 0) {
            break; // found in one of them, by the loop below
        }
        p += 16;
    }
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t found = tokenSpaceBytes(word);
        if (found != 0) {
            // The byte first in memory is the lowest of the word on a
            // little-endian machine and the highest on a big-endian one.
            const int bit =
                std::endian::native == std::endian::little ? std::countr_zero(found) : std::countl_zero(found);
            return p + bit / 8;
        }
        p += 8;
    }
    while (p != end && !isTokenSpace(static_cast<unsigned char>(*p))) {
        ++p;
    }
    return p;
}

} // namespace

RecordReader::RecordReader(ByteSource& source, std::size_t block)
    : source_(source), blockSize_(std::max<std::size_t>(block, 1)), block_(std::make_unique<char[]>(blockSize_))
{
    next_ = end_ = block_.get();
}

bool RecordReader::refill()
{
    if (ended_) {
        return false;
    }
    const std::size_t count = source_.read(block_.get(), blockSize_);
    next_ = block_.get();
    end_ = next_ + count;
    ended_ = count == 0;
    return !ended_;
}

bool RecordReader::skipTokenSpace()
{
    for (;;) {
        while (next_ != end_ && isTokenSpace(static_cast<unsigned char>(*next_))) {
            ++next_;
        }
        if (next_ != end_) {
            return true;
        }
        if (!refill()) {
            return false;
        }
    }
}

bool RecordReader::readOperator(char& op)
{
    if (!skipTokenSpace()) {
        return false;
    }
    op = *next_++;
    return true;
}

std::string_view RecordReader::readToken()
{
    if (!skipTokenSpace()) {
        return {};
    }
    const char* const start = next_;
    const char* const stop = findTokenSpace(start, end_);
    if (stop == end_) {
        return readLongToken();
    }
    // The whole token is in the block: it is read where it lies.
    next_ = stop;
    return {start, std::min<std::size_t>(static_cast<std::size_t>(stop - start), kMaxTokenKept)};
}

std::string_view RecordReader::readLongToken()
{
    // The token runs to the end of the block, and maybe on into the next
    // ones: its first bytes are kept aside, and the rest is consumed unkept
    // until token space or the end of the input ends it.
    std::size_t kept = 0;
    do {
        const char* const stop = findTokenSpace(next_, end_);
        const auto take = std::min<std::size_t>(static_cast<std::size_t>(stop - next_), kMaxTokenKept - kept);
        std::copy_n(next_, take, spill_.data() + kept);
        kept += take;
        next_ = stop;
        if (stop != end_) {
            break;
        }
    } while (refill());
    return {spill_.data(), kept};
}
