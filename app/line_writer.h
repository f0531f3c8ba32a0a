#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <memory>
#include <string_view>

#include "app/byte_streams.h"
#include "app/record_number.h"
#include "bigint/digit_text.h"

namespace bigcalc {

// Collects output lines and hands them to the sink in blocks, so that a line
// costs a copy, not a write; nothing is written per line. A line is
// appended inline, in the record loop's own code.
class LineWriter {
public:
    // The longest text of a line: a result of the most digits with its sign,
    // longer than any message; the longest record number; and the longest
    // line: that number, a blank, that text and the line feed.
    static constexpr std::size_t kMaxText = bigint::kMaxDigits + 1;
    static constexpr std::size_t kMaxNumber = RecordNumber::kCapacity;
    static constexpr std::size_t kMaxLine = kMaxNumber + 1 + kMaxText + 1;

    // Collects up to `capacity` bytes before it writes, or kMaxLine when
    // less is asked: every line must fit.
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 16;
    explicit LineWriter(ByteSink& out, std::size_t capacity = kDefaultCapacity);
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter(); // writes what is left; flush() first to see whether it failed

    // Appends the line "<number> <first><second>\n".
    // Precondition: `number` is at most kMaxNumber bytes, and first and
    // second together at most kMaxText.
    void line(std::string_view number, std::string_view first, std::string_view second = {})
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

    // Writes what is collected. Returns false once the sink has failed.
    bool flush();

    // False once the sink has failed: nothing more can be written.
    [[nodiscard]] bool good() const { return good_; }

private:
    ByteSink& out_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool good_ = true;
};

} // namespace bigcalc
