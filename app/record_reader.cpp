#include "app/record_reader.h"

#include <algorithm>

namespace bigcalc {

// At least 1, since a read of 0 bytes would look like the end of the input.
RecordReader::RecordReader(ByteSource& source, std::size_t block)
    : source_(source), blockSize_(std::max<std::size_t>(block, 1)), block_(std::make_unique<char[]>(blockSize_))
{
    // The block starts out empty, so the first skip of token space leads to refill().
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

std::string_view RecordReader::readLongToken()
{
    // Its first bytes are kept aside, and the rest is consumed unkept until
    // token space or the end of the input ends it.
    std::size_t kept = 0;
    do {
        const char* const stop = findTokenSpace(next_, end_);
        const auto take = std::min<std::size_t>(static_cast<std::size_t>(stop - next_), bigint::kMaxTokenKept - kept);
        std::copy_n(next_, take, spill_.data() + kept);
        kept += take;
        next_ = stop;
        if (stop != end_) {
            break;
        }
    } while (refill());
    return {spill_.data(), kept};
}

} // namespace bigcalc
