#include "app/line_writer.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>

LineWriter::LineWriter(std::ostream& out) : out_(out), buffer_(std::make_unique<char[]>(kCapacity)) {}

LineWriter::~LineWriter() { flush(); }

void LineWriter::line(std::int64_t record, std::string_view first, std::string_view second)
{
    // The widest record number, a blank, the texts and the line feed.
    const std::size_t length = 20 + 1 + first.size() + second.size() + 1;
    if (length > kCapacity - used_) {
        flush();
        if (length > kCapacity) {
            // Only a caller's own over-long text gets here: written as it comes.
            const std::string number = std::to_string(record) + ' ';
            for (const std::string_view part : {std::string_view(number), first, second, std::string_view("\n")}) {
                if (out_) {
                    out_.write(part.data(), static_cast<std::streamsize>(part.size()));
                }
            }
            return;
        }
    }
    char* next = buffer_.get() + used_;
    next = std::to_chars(next, next + 20, record).ptr;
    *next++ = ' ';
    next = std::copy(first.begin(), first.end(), next);
    next = std::copy(second.begin(), second.end(), next);
    *next++ = '\n';
    used_ = static_cast<std::size_t>(next - buffer_.get());
}

bool LineWriter::flush()
{
    if (used_ != 0 && out_) {
        out_.write(buffer_.get(), static_cast<std::streamsize>(used_));
    }
    used_ = 0;
    return good();
}
