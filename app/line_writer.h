#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>

// Collects output lines and hands them to the stream in blocks, so that a
// line costs a copy, not a stream call; nothing is flushed per line.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out);
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;
    ~LineWriter(); // writes what is left; flush() first to see whether it failed

    // Appends the line "<record> <first><second>\n".
    void line(std::int64_t record, std::string_view first, std::string_view second = {});

    // Writes what is collected. Returns false once the stream has failed.
    bool flush();

    // False once the stream has failed: nothing more can be written.
    [[nodiscard]] bool good() const { return static_cast<bool>(out_); }

private:
    static constexpr std::size_t kCapacity = std::size_t{1} << 16;

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};
