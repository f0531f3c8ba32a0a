#include "app/line_writer.h"

#include <algorithm>
#include <cassert>

LineWriter::LineWriter(ByteSink& out, std::size_t capacity)
    : out_(out), capacity_(std::max(capacity, kMaxLine)), buffer_(std::make_unique<char[]>(capacity_))
{
}

LineWriter::~LineWriter() { flush(); }

void LineWriter::line(std::string_view number, std::string_view first, std::string_view second)
{
    // The record loop's lines are a result or a message: never longer.
    assert(number.size() <= kMaxNumber && first.size() + second.size() <= kMaxText);
    // Room for the longest line, or the collected lines go out first.
    if (kMaxLine > capacity_ - used_) {
        flush();
    }
    char* next = buffer_.get() + used_;
    next = std::copy(number.begin(), number.end(), next);
    *next++ = ' ';
    next = std::copy(first.begin(), first.end(), next);
    next = std::copy(second.begin(), second.end(), next);
    *next++ = '\n';
    used_ = static_cast<std::size_t>(next - buffer_.get());
}

bool LineWriter::flush()
{
    if (used_ != 0 && good_) {
        good_ = out_.write(buffer_.get(), used_);
    }
    used_ = 0;
    return good_;
}
