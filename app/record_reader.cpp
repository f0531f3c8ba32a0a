#include "app/record_reader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using bigint::detail::isTokenSpace;
using bigint::detail::kMaxTokenKept;

// The first token space byte in [p, end), or end.
const char* findTokenSpace(const char* p, const char* end)
{
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes at a time: every token space byte is at most ' ', and
        // (w - 0x21..21) & ~w & 0x80..80 flags the bytes below 0x21. The
        // lowest flag is exact (a borrow can only flag bytes above it), so
        // it is the first candidate in memory; NUL and the other control
        // bytes are candidates that belong to the token, and the scan goes on
        // after them.
        constexpr std::uint64_t ones = 0x0101010101010101ULL;
        while (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t low = (word - ones * 0x21) & ~word & (ones * 0x80);
            if (low == 0) {
                p += 8;
                continue;
            }
            p += std::countr_zero(low) / 8;
            if (isTokenSpace(static_cast<unsigned char>(*p))) {
                return p;
            }
            ++p;
        }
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
