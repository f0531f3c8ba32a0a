/*
 * Holds the block that line() fills, and passes it to the sink in one write per flush.
 */
#include "app/line_writer.h"

#include <algorithm>
#include <cassert>

namespace bigcalc {

LineWriter::LineWriter(ByteSink& out, std::size_t capacity)
    : out_(out), capacity_(std::max(capacity, kMaxLine)), buffer_(std::make_unique<char[]>(capacity_))
{
}

LineWriter::~LineWriter() { flush(); }

bool LineWriter::flush()
{
    if (used_ != 0 && good_) {
        good_ = out_.write(buffer_.get(), used_);
    }
    // Emptied after a failed write too, so that line() still has room.
    used_ = 0;
    return good_;
}

} // namespace bigcalc
