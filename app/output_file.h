#pragma once

#include <cstddef>

#include "app/byte_streams.h"

namespace bigcalc {

// An open file descriptor written with write(2), such as standard output:
// the mirror of InputFile.
//
// A write interrupted by a signal is retried, a short write is continued,
// and a descriptor that would block (a non-blocking pipe that is full) is
// waited on with poll(2) until it takes more, so that every byte is written
// or the write fails. A failure is kept: error() is the errno of the call
// that failed, and nothing more is written.
class OutputFile : public ByteSink {
public:
    explicit OutputFile(int fd) : fd_(fd) {}

    bool write(const char* data, std::size_t size) override;

    // 0 while every write has succeeded; otherwise the errno of the failure.
    [[nodiscard]] int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

} // namespace bigcalc
