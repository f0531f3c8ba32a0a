#pragma once

// What the two native baselines (gmp_baseline.cpp, boost_baseline.cpp) share,
// and nothing of bigcalc's: in.txt read whole with read(2) in large blocks, a
// pointer scanner over it, the operand rules, and an output block of their
// own written with write(2). Each baseline does its arithmetic and its
// decimal conversions with its own library.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace baseline {

constexpr std::size_t kMaxDigits = 200;
constexpr std::size_t kMaxKept = kMaxDigits + 2; // what decides a token's fate

inline const char kIllegalOp[] = "Illegal Operator.";
inline const char kIllegal[] = "Illegal Number.";
inline const char kTooLarge[] = "Too Large Number.";
inline const char kDivideZero[] = "Divide By Zero.";

inline bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::vector<unsigned char> readAll(const char* name)
{
    std::vector<unsigned char> data;
    const int fd = open(name, O_RDONLY);
    if (fd < 0) {
        return data;
    }
    struct stat status {};
    const std::size_t expected = fstat(fd, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    data.resize(expected + 1); // one more byte, to see the end without a second pass
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            data.resize(data.size() * 2);
        }
        const ssize_t count = read(fd, data.data() + used, std::min(data.size() - used, std::size_t{1} << 20));
        if (count <= 0) {
            break;
        }
        used += static_cast<std::size_t>(count);
    }
    close(fd);
    data.resize(used);
    return data;
}

class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() { flush(); }
    void line(std::int64_t record, const char* text, std::size_t size)
    {
        if (used_ + size + 24 > sizeof buffer_) {
            flush();
        }
        char number[24];
        int n = 0;
        do {
            number[n++] = static_cast<char>('0' + record % 10);
            record /= 10;
        } while (record != 0);
        while (n != 0) {
            buffer_[used_++] = number[--n];
        }
        buffer_[used_++] = ' ';
        std::memcpy(buffer_ + used_, text, size);
        used_ += size;
        buffer_[used_++] = '\n';
    }
    void line(std::int64_t record, const char* text) { line(record, text, std::strlen(text)); }
    void flush()
    {
        std::size_t done = 0;
        while (done < used_ && !failed_) {
            const ssize_t count = write(1, buffer_ + done, used_ - done);
            failed_ = count <= 0;
            done += count > 0 ? static_cast<std::size_t>(count) : 0;
        }
        used_ = 0;
    }
    [[nodiscard]] bool failed() const { return failed_; }

private:
    char buffer_[1 << 20]{};
    std::size_t used_ = 0;
    bool failed_ = false;
};

// An operand token that passed the rules: its sign and its digits.
struct Operand {
    bool negative = false;
    const unsigned char* digits = nullptr;
    std::size_t count = 0;
};

// Checks the token [p, end) by the operand rules: returns the message that
// refuses it, or nullptr with `operand` set.
inline const char* checkOperand(const unsigned char* p, const unsigned char* end, Operand& operand)
{
    std::size_t size = static_cast<std::size_t>(end - p);
    if (size > kMaxKept) {
        size = kMaxKept;
        end = p + size;
    }
    if (size == 0 || (p[0] == '0' && size > 1)) {
        return kIllegal;
    }
    operand.negative = p[0] == '-';
    operand.digits = p + (operand.negative ? 1 : 0);
    operand.count = static_cast<std::size_t>(end - operand.digits);
    if (operand.count > kMaxDigits) {
        return kTooLarge;
    }
    if (operand.count == 0 || (operand.digits[0] == '0' && operand.count > 1)) {
        return kIllegal;
    }
    for (std::size_t i = 0; i < operand.count; ++i) {
        if (operand.digits[i] < '0' || operand.digits[i] > '9') {
            return kIllegal;
        }
    }
    return nullptr;
}

// The records of in.txt: operators and operand tokens, as bigcalc reads them.
class Records {
public:
    explicit Records(const std::vector<unsigned char>& data) : p_(data.data()), end_(data.data() + data.size()) {}

    // The next operator, or false at "@" or the end of the input.
    bool nextOperator(unsigned char& op)
    {
        skipSpace();
        if (p_ == end_ || *p_ == '@') {
            return false;
        }
        op = *p_++;
        return true;
    }

    // The next token, [start, returned end).
    const unsigned char* nextToken(const unsigned char*& start)
    {
        skipSpace();
        start = p_;
        while (p_ != end_ && !isSpace(*p_)) {
            ++p_;
        }
        return p_;
    }

private:
    void skipSpace()
    {
        while (p_ != end_ && isSpace(*p_)) {
            ++p_;
        }
    }

    const unsigned char* p_;
    const unsigned char* end_;
};

} // namespace baseline
