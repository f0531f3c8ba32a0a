#include "bigint/detail/digit_texts.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "bigint/detail/digit_conversion.h"
#include "bigint/detail/limb_division.h"
#include "bigint/digit_text.h"

namespace {

// The inner loops. Every loop here computes exactly the plain digit step
// named in its comment; only how the step is computed (digit values, several
// digits per word) is tuned.

int digitValue(char c) { return c - '0'; }

char digitChar(unsigned value) { return static_cast<char>('0' + value); }

// Drops the leading '0' characters of r, keeping one digit: "0042" -> "42".
void dropLeadingZeros(std::string& r)
{
    const std::size_t first = r.find_first_not_of('0');
    r.erase(0, first == std::string::npos ? r.size() - 1 : first);
}

// Eight digits of a text as a word whose lowest byte is the last digit, so
// that carries and borrows between digits run upward, as the word's own do.
std::uint64_t loadDigits(const char* p)
{
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::little) {
        word = __builtin_bswap64(word);
    }
    return word;
}

void storeDigits(char* p, std::uint64_t word)
{
    if constexpr (std::endian::native == std::endian::little) {
        word = __builtin_bswap64(word);
    }
    std::memcpy(p, &word, sizeof word);
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

// The bytes of `word` with their top bit set become 0xF6 lower: the digit
// steps whose sum did not carry, or whose difference did borrow, below.
std::uint64_t takeOffTooHigh(std::uint64_t word) { return word - ((word >> 7) & kOnes) * 0xF6; }

// The eight digit steps r = x + y + carry of the paper algorithm at once;
// x and y hold digit characters, and `carry` comes in and goes out. Each
// byte holds x's digit plus 0xF6 (256 - 10) and y's digit: the byte
// overflows into the next exactly when the digits and the incoming carry
// reach 10, leaving their sum minus 10; a byte that does not is 0xF6 too
// high, and its top bit says so.
std::uint64_t addEightDigits(std::uint64_t x, std::uint64_t y, unsigned& carry)
{
    const std::uint64_t high = x + kOnes * (0xF6 - '0'); // digit + 0xF6: no byte overflows
    const std::uint64_t sum = high + (y - kOnes * '0');
    const std::uint64_t total = sum + carry;
    carry = (sum < high || total < sum) ? 1 : 0;
    return takeOffTooHigh(total) + kOnes * '0';
}

// The eight digit steps r = x - y - borrow at once, `borrow` coming in and
// going out. A byte whose digit difference and incoming borrow go below 0
// borrows 256 from the byte above, where the paper borrows 10: it is left
// 0xF6 too high, and its top bit says so.
std::uint64_t subtractEightDigits(std::uint64_t x, std::uint64_t y, unsigned& borrow)
{
    const std::uint64_t difference = x - y;
    const std::uint64_t total = difference - borrow;
    borrow = (x < y || difference < borrow) ? 1 : 0;
    return takeOffTooHigh(total) + kOnes * '0';
}

} // namespace

namespace bigint::detail {

bool digitTextLess(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    // Canonical texts have no leading zeros, so the longer is the larger; at
    // equal length the byte order of '0'..'9' is the numeric order.
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

std::string addDigitTexts(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(a.size() >= b.size()); // The operators pass the longer first.
    // 1. r starts as a; b is added into its last len(b) digits.
    std::string r = a;
    char* digit = r.data() + r.size();
    const char* bDigit = b.data() + b.size();
    unsigned carry = 0;
    // 2. Right to left: r[i] = (r[i] + b[j] + carry) mod 10, carry = the tens;
    //    eight digits a step while b has them, then one at a time.
    while (bDigit - b.data() >= 8) {
        digit -= 8;
        bDigit -= 8;
        storeDigits(digit, addEightDigits(loadDigits(digit), loadDigits(bDigit), carry));
    }
    while (bDigit != b.data()) {
        --digit;
        --bDigit;
        const unsigned sum = static_cast<unsigned>(digitValue(*digit) + digitValue(*bDigit)) + carry;
        carry = sum >= 10 ? 1 : 0;
        *digit = digitChar(sum - 10 * carry);
    }
    // Past b the sum is r[i] + carry: a carry turns 9s into 0s and stops at the
    // first other digit, so the digits beyond it are already right.
    while (carry != 0 && digit != r.data()) {
        --digit;
        if (*digit == '9') {
            *digit = '0';
        } else {
            ++*digit;
            carry = 0;
        }
    }
    // 3. A carry out of the top digit is a new leading 1.
    if (carry != 0) {
        r.insert(r.begin(), '1');
    }
    return r;
}

std::string subtractDigitTexts(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(!digitTextLess(a, b)); // The operators pass the larger first.
    // 1. r starts as a; b is taken from its last len(b) digits.
    std::string r = a;
    char* digit = r.data() + r.size();
    const char* bDigit = b.data() + b.size();
    unsigned borrow = 0;
    // 2. Right to left: r[i] = r[i] - b[j] - borrow, plus 10 and a borrow from
    //    the digit to the left when that goes below 0; eight digits a step
    //    while b has them, then one at a time.
    while (bDigit - b.data() >= 8) {
        digit -= 8;
        bDigit -= 8;
        storeDigits(digit, subtractEightDigits(loadDigits(digit), loadDigits(bDigit), borrow));
    }
    while (bDigit != b.data()) {
        --digit;
        --bDigit;
        const int difference = digitValue(*digit) - digitValue(*bDigit) - static_cast<int>(borrow);
        borrow = difference < 0 ? 1 : 0;
        *digit = digitChar(static_cast<unsigned>(difference + 10 * static_cast<int>(borrow)));
    }
    // Past b a borrow turns 0s into 9s and stops at the first other digit;
    // there is one, since a >= b.
    while (borrow != 0) {
        --digit;
        if (*digit == '0') {
            *digit = '9';
        } else {
            --*digit;
            borrow = 0;
        }
    }
    // 3. Equal texts leave all zeros, and "0" stays of them.
    dropLeadingZeros(r);
    return r;
}

std::string divideDigitTexts(const std::string& a, const std::string& b, std::string& remainder)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(b != "0" && !digitTextLess(a, b)); // operator/ and operator% see to both.
    // 1. The window starts as the first len(b) - 1 digits of a.
    // 2. For each further digit of a: bring it down into the window, count how
    //    often b can be subtracted from the window, and append the count to q.
    //    Invariant: the window is below b before each digit comes down, so
    //    below 10 * b after it, and the count is at most 9.
    const std::size_t lb = b.size();
    std::string q(a.size() - lb + 1, '0');
    if (lb <= kLimbDigits) {
        // A divisor of at most 18 digits keeps every window below 10 * b <
        // 10^19 < 2^64: one word holds it, and each step is one word operation.
        const std::uint64_t divisor = digitsValue(b.data(), b.data() + lb);
        std::uint64_t window = digitsValue(a.data(), a.data() + lb - 1);
        char* digit = q.data();
        for (const char next : std::string_view(a).substr(lb - 1)) {
            window = window * 10 + static_cast<std::uint64_t>(digitValue(next));
            unsigned count = 0;
            while (window >= divisor) {
                window -= divisor;
                ++count;
            }
            assert(count <= 9);
            *digit++ = digitChar(count);
        }
        remainder = std::to_string(window);
    } else {
        // Longer divisors: the same steps, eighteen digits to a limb.
        bigint::detail::longDivideInLimbs(a, b, q.data(), remainder);
    }
    // 3. Only the first digit can be a leading zero: a first window below b
    //    makes the next window longer than b, so its count is at least 1.
    if (q.size() > 1 && q.front() == '0') {
        q.erase(0, 1);
    }
    // 4. What is left in the window is the remainder, "0" when exact.
    assert(isCanonicalDigitText(q) && isCanonicalDigitText(remainder));
    return q;
}

} // namespace bigint::detail
