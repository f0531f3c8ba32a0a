#pragma once

// What the fuzzers share: the input read as a stream of bytes, and the rules
// of the operand text written out again, apart from the library's own
// implementation of them.

#include <cstddef>
#include <cstdint>
#include <string>

// Reads bytes from the fuzz input, and zeros once it is used up.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool more() const { return pos_ < size_; }
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Two bytes as a number, the first the low one.
    unsigned nextPair()
    {
        const unsigned low = next();
        return low | (static_cast<unsigned>(next()) << 8u);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Decimal digits only, "0" or without a leading '0': the canonical form less
// the length limit.
inline bool isCanonicalText(const std::string& digits)
{
    if (digits.empty() || (digits[0] == '0' && digits.size() > 1)) {
        return false;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The outcome of StrInt(text) by the rules of the operand text: "" when it is
// a valid operand, else the error's message.
inline std::string expectedValidation(const std::string& text)
{
    if (text.empty() || (text[0] == '0' && text.size() > 1)) {
        return "Illegal Number.";
    }
    const std::string digits = text[0] == '-' ? text.substr(1) : text;
    if (digits.size() > 200) {
        return "Too Large Number.";
    }
    return isCanonicalText(digits) ? "" : "Illegal Number.";
}
