#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bigint/digit_text.h"
#include "bigint/errors.h"
#include "bigint/export.h"

namespace bigint::inline BIGINT_ABI {

// The built-in integer types that a StrInt takes and gives back: every one
// but bool and the character types (char, wchar_t, char8_t, char16_t,
// char32_t), whose values are letters rather than numbers. signed char and
// unsigned char, the types of std::int8_t and std::uint8_t, are integers.
template <typename T>
concept BuiltinInteger =
    std::integral<T> && !std::same_as<std::remove_cv_t<T>, bool> && !std::same_as<std::remove_cv_t<T>, char> &&
    !std::same_as<std::remove_cv_t<T>, wchar_t> && !std::same_as<std::remove_cv_t<T>, char8_t> &&
    !std::same_as<std::remove_cv_t<T>, char16_t> && !std::same_as<std::remove_cv_t<T>, char32_t>;

// The unsigned type that holds the magnitude of every value of T: unsigned
// long long, or T's own unsigned type where T is wider (__int128, where the
// standard library counts it as an integer).
template <BuiltinInteger T>
using WideUnsigned =
    std::conditional_t<(sizeof(T) > sizeof(unsigned long long)), std::make_unsigned_t<T>, unsigned long long>;

// A signed decimal integer of at most 200 digits, held as text.
//
// Representation: `sign()` is "" for a value read or computed as non-negative
// and "-" for a negative one; `digits()` is the magnitude as a canonical digit
// text (digit_text.h). The limit counts digits only, so a negative value is
// written with up to 201 characters.
//
// Zero read from the text "-0" keeps its "-" as read; every arithmetic result
// drops it (the operators below), so a zero is never written with a sign. Such a
// zero is not negative (isNegative()), and equals 0.
//
// A regular value: StrInt() is 0; copies are member by member and never
// validated again; copy assignment gives the strong guarantee (on a failed
// allocation the target keeps its value). A move leaves its source the
// value 0 (sign "", digits "0"), so that a moved-from StrInt is still a
// number every operation takes; moves never allocate and never throw.
//
// Every way in, the constructors and assign(), checks the whole
// representation in every build, so that no value the arithmetic sees can
// make it read or write outside its buffers.
class StrInt {
public:
    static constexpr std::size_t kMaxDigits = bigint::kMaxDigits;

    // The value 0.
    StrInt() noexcept : digits_(1, '0') {}

    // The value of a built-in integer, exactly, at every extreme of its type;
    // implicit, as for the built-in types themselves, so that x + 1 and
    // x == 0 mean what they say.
    template <BuiltinInteger T>
    StrInt(T value) // NOLINT(google-explicit-constructor): a number converts as a number
    {
        // The magnitude by modular negation, exact for the type's minimum too.
        using Wide = WideUnsigned<T>;
        Wide magnitude = 0;
        if constexpr (std::is_signed_v<T>) {
            // signed char is a number here: its sign extension is the point.
            const auto wide = static_cast<std::make_signed_t<Wide>>(value); // NOLINT(bugprone-signed-char-misuse)
            magnitude = static_cast<Wide>(wide);
            if (wide < 0) {
                magnitude = ~magnitude + 1; // no wrap: the magnitude is at least 1
                sign_.push_back('-');
            }
        } else {
            magnitude = value;
        }
        char text[std::numeric_limits<Wide>::digits10 + 1];
        char* const end = text + sizeof text;
        char* first = end;
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        digits_.assign(first, end);
    }
    StrInt(std::nullptr_t) = delete; // not the text of a number

    // Builds a value from operand text such as "42", "-7" or "-0".
    // Throws MyIllegal for an empty text, a leading '0' (as in "012"), and a
    // text that after its optional '-' is not a canonical digit text ("-",
    // "-012", "+5", "12a"); throws MyTooLarge for more than 200 characters
    // after the optional '-' unless a leading '0' made it illegal first.
    BIGINT_EXPORT explicit StrInt(std::string_view text);

    // Builds a value from a sign text and a digit text, judged in this order:
    // MyTooLarge when `digits` is longer than 200 characters, MyIllegal when
    // `sign` is neither "" nor "-", and MyIllegal when `digits` is not a
    // canonical digit text ("", "007", "12a"). The length comes first, as in
    // text input, so an over-long text is too large whatever else it holds.
    BIGINT_EXPORT StrInt(std::string sign, std::string digits);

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

    // Whether the value is below zero: a "-0" read from text is not.
    [[nodiscard]] bool isNegative() const noexcept { return !sign_.empty() && !isZero(); }
    [[nodiscard]] bool isZero() const noexcept { return isZeroText(digits_); }

    // What StrInt(text) makes of a text, without throwing: valid, or the
    // error it would throw (illegal: MyIllegal; tooLarge: MyTooLarge), by
    // the steps the text constructor gives.
    enum class TextCheck { valid, illegal, tooLarge };
    [[nodiscard]] BIGINT_EXPORT static TextCheck check(std::string_view text) noexcept;

    // The same as `*this = StrInt(text)`, reusing the storage this value
    // already has: throws as StrInt(text) does, and a refused text or a
    // failed allocation leaves the value as it was. For readers of many
    // operands.
    BIGINT_EXPORT void assign(std::string_view text);

private:
    // The operators' results, built in operators.cpp from digits that their
    // algorithms made canonical: checked once there, by assertion, not again
    // here as the doors from outside are. The tag keeps it out of the
    // overloads that a call from outside chooses among.
    friend class Arithmetic;
    struct Computed {};
    StrInt(Computed, bool negative, std::string&& digits) : sign_(negative ? 1 : 0, '-'), digits_(std::move(digits)) {}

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

// The arithmetic. Each operator takes its operands by constant reference and
// returns a new value; a result of more than 200 digits throws MyTooLarge and
// a zero divisor throws MyDivideZero. No result is ever a negative zero, even
// when an operand was read as "-0".

// a + b.
[[nodiscard]] BIGINT_EXPORT StrInt operator+(const StrInt& a, const StrInt& b);

// a - b == a + (-b).
[[nodiscard]] BIGINT_EXPORT StrInt operator-(const StrInt& a, const StrInt& b);

// -a == 0 - a: the sign turned, except that zero stays unsigned.
[[nodiscard]] BIGINT_EXPORT StrInt operator-(const StrInt& a);

// a * b.
[[nodiscard]] BIGINT_EXPORT StrInt operator*(const StrInt& a, const StrInt& b);

// Division truncating toward zero and the remainder with the sign of the
// dividend (whatever the sign of the divisor), so that for every b != 0
//     a == (a / b) * b + a % b   and   |a % b| < |b|:
//
//      a    b  |  a / b   a % b
//      7    2  |    3       1
//     -7    2  |   -3      -1
//      7   -2  |   -3       1
//     -7   -2  |    3      -1
//
// Both throw MyDivideZero when b is zero, "-0" included, before anything else.
[[nodiscard]] BIGINT_EXPORT StrInt operator/(const StrInt& a, const StrInt& b);
[[nodiscard]] BIGINT_EXPORT StrInt operator%(const StrInt& a, const StrInt& b);

// a += b is a = a + b, and so for the other four: the result is formed
// first, so that on an error (MyTooLarge, MyDivideZero) `a` keeps its value.
inline StrInt& operator+=(StrInt& a, const StrInt& b) { return a = a + b; }
inline StrInt& operator-=(StrInt& a, const StrInt& b) { return a = a - b; }
inline StrInt& operator*=(StrInt& a, const StrInt& b) { return a = a * b; }
inline StrInt& operator/=(StrInt& a, const StrInt& b) { return a = a / b; }
inline StrInt& operator%=(StrInt& a, const StrInt& b) { return a = a % b; }

// The value as text: sign() immediately followed by digits(), as `<<` writes
// it without formatting ("-42", "0", and "-0" for a zero read as "-0").
[[nodiscard]] inline std::string to_string(const StrInt& value) { return value.sign() + value.digits(); }

// How to_string(value, format) writes a value as one field: what `<<` takes
// from a stream's flags, and format.h's fmt formatter from its format options.
struct FieldFormat {
    // Where the fill goes: before the field, after it, half before and half
    // after (the odd one after), or between the sign and prefix and the
    // digits.
    enum class Align { right, left, center, internal };
    unsigned base = 10;     // 2, 8, 10 or 16
    bool uppercase = false; // the letters A-F, and the prefixes 0X and 0B
    char plus = 0;          // the sign of a value that is not negative: none (0), '+' or ' '
    bool prefix = false;    // 0b, 0x, or 0 in octal for a value that is not zero
    Align align = Align::right;
    std::size_t width = 0;       // the least characters of the field, its fill's included
    std::string_view fill = " "; // the fill: one character, of up to four bytes in UTF-8
};

// The value as one field: its sign ("-", or format.plus for a value that is
// not negative), the prefix, the digits in the base, signed in every base as
// GMP's are ("-ff", not two's complement), then the fill to the width. A zero
// read as "-0" keeps its "-" ("-0x0"). Throws std::invalid_argument for a
// base other than 2, 8, 10 and 16.
[[nodiscard]] BIGINT_EXPORT std::string to_string(const StrInt& value, const FieldFormat& format);

// The value as a built-in integer type, when it has the value exactly;
// otherwise none. A value out of the type's range is refused, never wrapped.
// An optional rather than an exception: a value too large for a type is an
// answer the caller asked for, as with std::from_chars, not a failure.
template <BuiltinInteger T>
[[nodiscard]] std::optional<T> toInteger(const StrInt& value) noexcept
{
    using Wide = WideUnsigned<T>;
    constexpr Wide kMax = static_cast<Wide>(std::numeric_limits<T>::max());
    Wide magnitude = 0;
    for (const char c : value.digits()) { // a long text stops at its first digits, which overflow
        const auto digit = static_cast<Wide>(c - '0');
        if (magnitude > (std::numeric_limits<Wide>::max() - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!value.isNegative()) {
        return magnitude <= kMax ? std::optional<T>(static_cast<T>(magnitude)) : std::nullopt;
    }
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;
    } else {
        // A signed type holds one more below zero than above: -(kMax + 1).
        if (magnitude > kMax + 1) {
            return std::nullopt;
        }
        return static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
    }
}

// Reads one token as string extraction reads a word, and assigns the value
// it spells to `value`: token space (blank, tab, line feed, vertical tab,
// form feed or carriage return, whatever the locale) is skipped first unless
// the stream is set to noskipws; then the bytes up to the next token space,
// the end of input, or width() bytes when width() is positive, which is then
// 0 again (unless the stream buffer throws: then it stays, as string
// extraction leaves it). Marks the stream failed when no byte could be read,
// and at its end when the end was reached, as string extraction does. The
// token is validated by StrInt(text) also when the stream has failed, so a
// missing token throws MyIllegal (unless failbit is among the stream's
// exceptions(): then the stream's own failure comes first); on any throw
// `value` keeps its previous value. A read that fails marks the stream bad,
// and is rethrown when badbit is among the stream's exceptions(), as the
// standard extractors do; otherwise the bytes read before it are the token.
//
// Memory stays bounded whatever the token's length: only its first bytes,
// as many as decide every outcome exactly as the whole token would, are
// kept, and the rest is consumed unread.
BIGINT_EXPORT std::istream& operator>>(std::istream& in, StrInt& value);

// Writes the value as one field, as GMP's mpz_class writes it: to_string of
// the stream's format: in decimal, or in hexadecimal or octal when the
// stream's base field is std::hex or std::oct; "+" for a value that is not
// negative under std::showpos; under std::showbase the prefix "0x" in
// hexadecimal, zero included, or "0" in octal for a value that is not zero;
// upper-case letters and "0X" under std::uppercase; padded with fill() to
// width(), on the left by default, on the right for std::left, and after the
// sign and the prefix for std::internal; then width() is 0 again. In decimal
// this is how a long long is written.
BIGINT_EXPORT std::ostream& operator<<(std::ostream& out, const StrInt& value);

// Values compare as the integers they are, so a "-0" read from text equals
// 0; a != b and the orderings <, <=, >, >= follow from these two. The order
// is weak, not strong: "-0" and "0" are equal yet print apart.
[[nodiscard]] BIGINT_EXPORT bool operator==(const StrInt& a, const StrInt& b) noexcept;
[[nodiscard]] BIGINT_EXPORT std::weak_ordering operator<=>(const StrInt& a, const StrInt& b) noexcept;

} // namespace bigint::inline BIGINT_ABI

// Hashes the value, not its text: "-0" and "0" hash alike, as they are equal.
template <>
struct std::hash<bigint::StrInt> {
    [[nodiscard]] BIGINT_EXPORT std::size_t operator()(const bigint::StrInt& value) const noexcept;
};

// A bounded, exact, signed decimal integer type: every integer of at most
// 200 digits, and no other value.
template <>
class std::numeric_limits<bigint::StrInt> {
public:
    static constexpr bool is_specialized = true;
    static bigint::StrInt min() { return bigint::StrInt("-" + std::string(bigint::kMaxDigits, '9')); }
    static bigint::StrInt max() { return bigint::StrInt(std::string(bigint::kMaxDigits, '9')); }
    static bigint::StrInt lowest() { return min(); }
    static constexpr int digits = static_cast<int>(bigint::kMaxDigits);
    static constexpr int digits10 = static_cast<int>(bigint::kMaxDigits);
    static constexpr int max_digits10 = 0;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = true;
    static constexpr bool is_exact = true;
    static constexpr int radix = 10;
    static bigint::StrInt epsilon() { return {}; }
    static bigint::StrInt round_error() { return {}; }
    static constexpr int min_exponent = 0;
    static constexpr int min_exponent10 = 0;
    static constexpr int max_exponent = 0;
    static constexpr int max_exponent10 = 0;
    static constexpr bool has_infinity = false;
    static constexpr bool has_quiet_NaN = false;
    static constexpr bool has_signaling_NaN = false;
    static constexpr std::float_denorm_style has_denorm = std::denorm_absent;
    static constexpr bool has_denorm_loss = false;
    static bigint::StrInt infinity() { return {}; }
    static bigint::StrInt quiet_NaN() { return {}; }
    static bigint::StrInt signaling_NaN() { return {}; }
    static bigint::StrInt denorm_min() { return {}; }
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_toward_zero;
};
