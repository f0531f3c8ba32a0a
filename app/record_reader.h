#pragma once

// The record loop's input: the reader that cuts the bytes of a source into
// operators and operand tokens, in large blocks.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "app/byte_streams.h"
#include "bigint/digit_text.h"

// Reads the record format from a source, a block at a time: the operator
// byte, and tokens of which it keeps the first kMaxTokenKept bytes, exactly
// as StrInt's text input reads them from a stream, so that every outcome is
// the same as reading each token through it.
//
// Once the source has reported its end it is not read again, so a file cut
// short while it is read ends at its new end. An InputError from the source
// passes through: the token or operator being read is lost with it.
class RecordReader {
public:
    // Blocks of 64 KiB: a read per block, and still a small buffer.
    static constexpr std::size_t kDefaultBlock = std::size_t{1} << 16;

    explicit RecordReader(ByteSource& source, std::size_t block = kDefaultBlock);

    // Skips token space and consumes the next byte, which is stored in `op`.
    // Returns false when the input ends first.
    bool readOperator(char& op);

    // Skips token space and consumes the next token: the bytes up to the next
    // token space or the end of input. Returns its first kMaxTokenKept bytes,
    // empty when the input ended before a token. The view holds until the
    // next call.
    std::string_view readToken();

private:
    // Skips token space; false when the input ends first. Shared by the
    // operator and the token so that both agree on what separates them.
    bool skipTokenSpace();

    // Reads the next block; false at the end of the input.
    bool refill();

    // The rest of a token that reaches past the block it began in.
    std::string_view readLongToken();

    ByteSource& source_;
    std::size_t blockSize_;
    std::unique_ptr<char[]> block_;
    const char* next_ = nullptr;                      // the first unconsumed byte of the block
    const char* end_ = nullptr;                       // one past the block's last byte
    bool ended_ = false;                              // the source has reported its end
    std::array<char, bigint::kMaxTokenKept> spill_{}; // the kept bytes of a token that spans blocks
};
