#pragma once

// The two ends of the record loop, as interfaces: where its bytes come from
// and where its lines go. The files implement them, the reader and the writer
// use them, and the tests put memory in their place.

#include <cstddef>
#include <stdexcept>

namespace bigcalc {

// A read of the input that failed. Unlike the end of the input it ends the
// run as a failure: the record it cut short is not computed.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a record reader's bytes come from.
class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    // Reads up to `size` bytes, at least one, into `buffer` and returns how
    // many it read: 0 only at the end of the input. Throws InputError when
    // the read fails.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;

    // Whether a read may wait for bytes that are not there yet, as from a
    // pipe or a terminal, where a regular file's never does.
    [[nodiscard]] virtual bool mayWait() const { return false; }
};

// Where the output lines go.
class ByteSink {
public:
    ByteSink() = default;
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;
    virtual ~ByteSink() = default;

    // Writes all `size` bytes of `data`, or fails: returns false when they
    // could not all be written. Once it has failed a sink writes nothing more.
    virtual bool write(const char* data, std::size_t size) = 0;
};

} // namespace bigcalc
