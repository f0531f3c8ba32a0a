#include "bigint/detail/token_reader.h"

#include <istream>
#include <limits>

namespace bigint::detail {

void markBadAndRethrowIfAsked(std::ios& stream)
{
    if ((stream.exceptions() & std::ios_base::badbit) != 0) {
        try {
            stream.setstate(std::ios_base::badbit);
        } catch (const std::ios_base::failure&) { // the buffer's failure is the one to pass on
        }
        throw;
    }
    stream.setstate(std::ios_base::badbit);
}

std::string_view extractToken(std::istream& in, TokenBuffer& buffer)
{
    using traits = std::istream::traits_type;
    std::size_t kept = 0;
    // noskipws for the sentry: token space is ours to skip, not the
    // locale's, and only under the stream's skipws.
    const std::istream::sentry ready(in, /*noskipws=*/true);
    if (!ready) {
        return {};
    }
    std::ios_base::iostate state = std::ios_base::goodbit;
    bool extracted = false;
    try {
        std::streambuf& buf = *in.rdbuf();
        int c = buf.sgetc();
        bool onlySpaceLeft = false;
        if ((in.flags() & std::ios_base::skipws) != 0) {
            while (c != traits::eof() && isTokenSpace(c)) {
                c = buf.snextc();
            }
            // As the sentry of string extraction fails here, before
            // extracting: the width stays.
            onlySpaceLeft = c == traits::eof();
        }
        // As string extraction: a positive width() is the most bytes the
        // token takes; the byte after the last one is not looked at.
        std::streamsize left = in.width() > 0 ? in.width() : std::numeric_limits<std::streamsize>::max();
        extracted = !onlySpaceLeft;
        while (c != traits::eof() && !isTokenSpace(c)) {
            if (kept < buffer.size()) {
                buffer[kept++] = traits::to_char_type(c);
            }
            if (--left == 0) {
                buf.sbumpc();
                break;
            }
            c = buf.snextc();
        }
        if (c == traits::eof()) {
            state |= std::ios_base::eofbit;
        }
    } catch (...) {
        // A failed read (libstdc++'s filebuf throws on one) ends the input
        // where it happened, as the stream's own extractors do; the bytes
        // read before it are the token.
        markBadAndRethrowIfAsked(in);
    }
    if (extracted) {
        in.width(0);
    }
    if (kept == 0) {
        state |= std::ios_base::failbit;
    }
    in.setstate(state);
    return {buffer.data(), kept};
}

} // namespace bigint::detail
