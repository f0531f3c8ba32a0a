#pragma once

// In-memory ends of the record loop: sources that hand out bytes a few at a
// time, so that tokens and records straddle the reader's blocks, and whose
// read fails after a given number of bytes, as a disk or a network file can;
// and a sink that collects the output, or fails as a full disk does.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "app/line_writer.h"
#include "app/record_reader.h"

namespace bigcalc {

class MemorySource : public ByteSource {
public:
    static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

    // Hands out `bytes` at most `chunk` at a time; once `failAfter` bytes are
    // out, every further read throws InputError, also where the end of the
    // bytes would have come.
    explicit MemorySource(std::string_view bytes, std::size_t chunk = kNever, std::size_t failAfter = kNever)
        : bytes_(bytes), chunk_(chunk), failAfter_(failAfter)
    {
    }

    std::size_t read(char* buffer, std::size_t size) override
    {
        if (consumed_ == failAfter_) {
            throw InputError("cannot read in.txt: Input/output error");
        }
        const std::size_t count = std::min({size, chunk_, bytes_.size() - consumed_, failAfter_ - consumed_});
        std::copy_n(bytes_.data() + consumed_, count, buffer);
        consumed_ += count;
        return count;
    }

    // How many bytes the reader has taken so far.
    [[nodiscard]] std::size_t consumed() const { return consumed_; }

private:
    std::string_view bytes_;
    std::size_t chunk_;
    std::size_t failAfter_;
    std::size_t consumed_ = 0;
};

class MemorySink : public ByteSink {
public:
    // Takes every write until `capacity` bytes are written; the write that
    // would pass it fails, and so does every one after it.
    explicit MemorySink(std::size_t capacity = MemorySource::kNever) : capacity_(capacity) {}

    bool write(const char* data, std::size_t size) override
    {
        if (failed_ || size > capacity_ - bytes_.size()) {
            failed_ = true;
            return false;
        }
        bytes_.append(data, size);
        return true;
    }

    [[nodiscard]] const std::string& str() const { return bytes_; }

private:
    std::size_t capacity_;
    std::string bytes_;
    bool failed_ = false;
};

} // namespace bigcalc
