#include "bigint/detail/token_reader.h"

#include <istream>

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
    // noskipws: token space is ours to skip, not the locale's.
    const std::istream::sentry ready(in, /*noskipws=*/true);
    if (ready) {
        std::ios_base::iostate state = std::ios_base::goodbit;
        try {
            std::streambuf& buf = *in.rdbuf();
            int c = buf.sgetc();
            while (c != traits::eof() && isTokenSpace(c)) {
                c = buf.snextc();
            }
            while (c != traits::eof() && !isTokenSpace(c)) {
                if (kept < buffer.size()) {
                    buffer[kept++] = traits::to_char_type(c);
                }
                c = buf.snextc();
            }
            if (c == traits::eof()) {
                state |= std::ios_base::eofbit;
            }
        } catch (...) {
            // A failed read (libstdc++'s filebuf throws on one) ends the input
            // where it happened, as the stream's own extractors do.
            markBadAndRethrowIfAsked(in);
        }
        if (kept == 0) {
            state |= std::ios_base::failbit;
        }
        in.setstate(state);
    }
    return {buffer.data(), kept};
}

} // namespace bigint::detail
