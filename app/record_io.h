#pragma once

// The record format's two ends, shared by the record loop and the benchmark
// baselines so that all of them read and write alike: the operator's place
// in the input, and the numbered output lines.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// The file "in.txt" in the current directory, opened for reading in blocks of
// 64 KiB rather than the default few kilobytes. A missing or unreadable file
// reads as empty: the first extraction fails.
class InputFile {
public:
    InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::istream& stream() { return in_; }

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;
    std::unique_ptr<char[]> buffer_;
    std::ifstream in_;
};

// Extracts the next byte that is not token space into `op`. Returns false,
// with the stream marked failed, when there is none (or a read failed).
bool readOperator(std::istream& in, char& op);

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
