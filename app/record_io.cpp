/*
 * Finds a record's operator by working on the stream's buffer directly, and gathers numbered lines
 * in a string that goes to the output stream once it holds kBlock bytes, on flush() or at
 * destruction. A failure on either side is kept in the stream's own state.
 */
#include "app/record_io.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "bigint/strint.h"

bool readOperator(std::istream& in, char& op)
{
    using traits = std::istream::traits_type;
    // With noskipws the sentry skips nothing itself, so isTokenSpace below alone decides what
    // separates records.
    const std::istream::sentry ready(in, /*noskipws=*/true);
    if (!ready) {
        return false;
    }
    int c = traits::eof();
    try {
        std::streambuf& buf = *in.rdbuf();
        c = buf.sgetc();
        while (c != traits::eof() && isTokenSpace(c)) {
            c = buf.snextc();
        }
        if (c != traits::eof()) {
            buf.sbumpc();
        }
    } catch (...) {
        // A failed read ends the input, as the end of the file would.
        in.setstate(std::ios_base::badbit);
        return false;
    }
    if (c == traits::eof()) {
        in.setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return false;
    }
    op = traits::to_char_type(c);
    return true;
}

// A line is added only while fewer than kBlock bytes are pending, so one of up to 512 bytes never
// forces a reallocation.
LineWriter::LineWriter(std::ostream& out) : out_(out) { pending_.reserve(kBlock + 512); }

LineWriter::~LineWriter() { flush(); }

void LineWriter::line(std::int64_t record, std::string_view first, std::string_view second)
{
    // A 64-bit number takes at most 20 characters with its sign, so to_chars cannot run out of
    // room.
    char number[24];
    const char* end = std::to_chars(number, number + sizeof number, record).ptr;
    pending_.append(number, static_cast<std::size_t>(end - number));
    pending_ += ' ';
    pending_ += first;
    pending_ += second;
    pending_ += '\n';
    if (pending_.size() >= kBlock) {
        flush();
    }
}

bool LineWriter::flush()
{
    if (!pending_.empty() && out_) {
        out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    }
    pending_.clear();
    return good();
}

bool LineWriter::good() const { return static_cast<bool>(out_); }
