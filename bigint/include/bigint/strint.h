#pragma once

#include <cassert>
#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "bigint/errors.h"
#include "bigint/magnitude.h"

namespace bigint::detail {
class ResultBuilder; // builds the operators' results; internal to the library
} // namespace bigint::detail

// A signed decimal integer of at most 200 digits, held as text.
//
// Representation: `sign()` is "" for a value read or computed as non-negative
// and "-" for a negative one; `digits()` is the magnitude as a canonical digit
// text (magnitude.h). The limit counts digits only, so a negative value is
// written with up to 201 characters.
//
// Zero read from the text "-0" keeps its "-" as read; every arithmetic result
// drops it (operators.h), so a zero is never written with a sign.
//
// A regular value: copies are member by member and never validated again;
// copy assignment gives the strong guarantee (on a failed allocation the
// target keeps its value). A move leaves its source the value 0 (sign "",
// digits "0"), so that a moved-from StrInt is still a number every operation
// takes; moves never allocate and never throw.
//
// The two constructors, and assign() with the steps of the text one, are the
// only ways in from outside the library, and every one of them checks the
// whole representation in every build, so that no value the arithmetic sees
// can make it read or write outside its buffers.
class StrInt {
public:
    static constexpr std::size_t kMaxDigits = bigint::kMaxDigits;

    // Builds a value from operand text such as "42", "-7" or "-0".
    // Throws MyIllegal for an empty text, a leading '0' (as in "012"), and a
    // text that after its optional '-' is not a canonical digit text ("-",
    // "-012", "+5", "12a"); throws MyTooLarge for more than 200 characters
    // after the optional '-' unless a leading '0' made it illegal first.
    explicit StrInt(std::string_view text);

    // Builds a value from a sign text and a digit text. Throws MyIllegal when
    // `sign` is neither "" nor "-", MyTooLarge when `digits` is longer than
    // 200 characters, and then MyIllegal when it is not a canonical digit
    // text ("", "007", "12a"): the length is judged first, as text input does.
    StrInt(std::string sign, std::string digits);

    StrInt(const StrInt&) = default;
    StrInt(StrInt&& other) noexcept : sign_(std::move(other.sign_)), digits_(std::move(other.digits_))
    {
        other.becomeZero();
    }
    ~StrInt() = default;

    StrInt& operator=(const StrInt& other)
    {
        // The digits first: theirs is the only copy that can allocate, and a
        // failed one leaves both members as they were. A sign text ("" or "-")
        // always fits in a string's own storage, so its copy cannot fail.
        digits_ = other.digits_;
        sign_ = other.sign_;
        return *this;
    }

    StrInt& operator=(StrInt&& other) noexcept
    {
        if (this != &other) { // x = std::move(x) leaves x as it was
            sign_.swap(other.sign_);
            digits_.swap(other.digits_);
            other.becomeZero();
        }
        return *this;
    }

    friend void swap(StrInt& a, StrInt& b) noexcept
    {
        a.sign_.swap(b.sign_);
        a.digits_.swap(b.digits_);
    }

    [[nodiscard]] const std::string& sign() const noexcept { return sign_; }
    [[nodiscard]] const std::string& digits() const noexcept { return digits_; }

    // The same as `*this = StrInt(text)`, reusing the storage this value
    // already has: validates `text` completely by the steps of StrInt(text),
    // throws as it does, and only then stores it, so that a refused text
    // leaves the value as it was. For readers of many operands.
    void assign(std::string_view text);

private:
    friend class bigint::detail::ResultBuilder;

    // What the steps make of a text, without raising anything.
    enum class TextCheck { valid, illegal, tooLarge };
    static TextCheck checkText(std::string_view text) noexcept;

    // Stores a text that checkText found valid.
    void storeText(std::string_view text);

    // The operators' way in: the arithmetic guarantees a canonical digit
    // text, so only the length is left to check, and is checked by the
    // builder. Precondition: canonical, at most 200 digits.
    struct Trusted {};
    StrInt(Trusted /*unused*/, bool negative, std::string digits)
        : sign_(negative ? "-" : ""), digits_(std::move(digits))
    {
        assert(digits_.size() <= kMaxDigits && isCanonicalDigitText(digits_));
    }

    // The value 0, left in a moved-from value. Never allocates: "0" fits in
    // any string's own storage, which a moved-from string keeps.
    void becomeZero() noexcept
    {
        sign_.clear();
        digits_.assign(1, '0');
    }

    std::string sign_;
    std::string digits_;
};

// The error is raised here, inline, so that a refused operand is thrown from
// the reading loop's own frame: an exception costs for every frame it unwinds.
inline void StrInt::assign(std::string_view text)
{
    switch (checkText(text)) {
    case TextCheck::illegal: throw MyIllegal();
    case TextCheck::tooLarge: throw MyTooLarge();
    case TextCheck::valid: break;
    }
    storeText(text);
}

// Reads one token, the bytes up to the next token space (blank, tab, line
// feed, vertical tab, form feed or carriage return, whatever the locale)
// or the end of input, after skipping token space, and assigns the value it
// spells to `value`. Marks the stream failed when no byte could be read, and
// at its end when the end was reached, as string extraction does. The token
// is validated by StrInt(text) also when the stream has failed, so a
// missing token throws MyIllegal (unless failbit is among the stream's
// exceptions(): then the stream's own failure comes first); on any throw
// `value` keeps its previous value. A read that fails marks the stream bad,
// and is rethrown when badbit is among the stream's exceptions(), as the
// standard extractors do.
//
// Memory stays bounded whatever the token's length: only its first bytes,
// as many as decide every outcome exactly as the whole token would, are
// kept, and the rest is consumed unread.
std::istream& operator>>(std::istream& in, StrInt& value);

// Writes sign() immediately followed by digits() as one field, as an integer
// is written: padded with fill() to width(), on the left by default, on the
// right for std::left, and between the sign and the digits for
// std::internal; then width() is 0 again.
std::ostream& operator<<(std::ostream& out, const StrInt& value);

// Values compare as the integers they are, so a "-0" read from text equals
// 0; a != b and the orderings <, <=, >, >= follow from these two. The order
// is weak, not strong: "-0" and "0" are equal yet print apart.
[[nodiscard]] bool operator==(const StrInt& a, const StrInt& b) noexcept;
[[nodiscard]] std::weak_ordering operator<=>(const StrInt& a, const StrInt& b) noexcept;

// Hashes the value, not its text: "-0" and "0" hash alike, as they are equal.
template <>
struct std::hash<StrInt> {
    [[nodiscard]] std::size_t operator()(const StrInt& value) const noexcept;
};
