#include "bigint/detail/digit_texts.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "bigint/detail/groups.h"
#include "bigint/detail/scratch.h"
#include "bigint/digit_text.h"

namespace bigint::inline BIGINT_ABI::detail {

namespace {

// A factor has at most kMaxDigits digits, and so fewer groups than this.
constexpr std::size_t kMaxFactorGroups = groupsFor(kMaxDigits);

} // namespace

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
    // a + b == b + a: the shorter is added into a copy of the longer.
    const bool aLonger = a.size() >= b.size();
    const std::string& shorter = aLonger ? b : a;
    // 1. r starts as the longer; `digit` and `added` walk r and the shorter
    //    from the right.
    std::string r = aLonger ? a : b;
    char* digit = r.data() + r.size();
    int carry = 0;
    // 2. Right to left: digit = (digit + added + carry) mod 10, and the
    //    carry is the tens. A digit's character plus the other's value
    //    stays a character, one ten above '9' at most.
    for (const char* added = shorter.data() + shorter.size(); added != shorter.data();) {
        const int sum = *--digit + (*--added - '0') + carry;
        carry = sum > '9' ? 1 : 0;
        *digit = static_cast<char>(sum - 10 * carry);
    }
    // Past the shorter the sum is digit + carry: a carry turns 9s into 0s and
    // stops at the first other digit, so the digits beyond it are already right.
    for (; carry != 0 && digit != r.data();) {
        carry = *--digit == '9' ? 1 : 0;
        *digit = carry != 0 ? '0' : static_cast<char>(*digit + 1);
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
    // 1. r starts as a; `digit` and `taken` walk r and b from the right.
    std::string r = a;
    char* digit = r.data() + r.size();
    int borrow = 0;
    // 2. Right to left: digit = digit - taken - borrow, plus 10 and a borrow
    //    from the digit to the left when that goes below 0.
    for (const char* taken = b.data() + b.size(); taken != b.data();) {
        const int difference = *--digit - (*--taken - '0') - borrow;
        borrow = difference < '0' ? 1 : 0;
        *digit = static_cast<char>(difference + 10 * borrow);
    }
    // Past b a borrow turns 0s into 9s and stops at the first other digit;
    // there is one, since a >= b.
    while (borrow != 0) {
        borrow = *--digit == '0' ? 1 : 0;
        *digit = borrow != 0 ? '9' : static_cast<char>(*digit - 1);
    }
    // 3. The leading zeros the borrows left go; equal texts leave "0".
    const std::size_t first = r.find_first_not_of('0');
    r.erase(0, first == std::string::npos ? r.size() - 1 : first);
    return r;
}

std::string multiplyDigitTexts(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(a.size() <= kMaxDigits && b.size() <= kMaxDigits);
    Scratch<Group, kMaxFactorGroups> x(groupsFor(a.size()));
    Scratch<Group, kMaxFactorGroups> y(groupsFor(b.size()));
    const std::size_t gx = toGroups(a, x.data());
    const std::size_t gy = toGroups(b, y.data());
    // 1. The result has gx + gy groups, all 0 to begin with.
    Scratch<Group, 2 * kMaxFactorGroups> r(gx + gy);
    std::fill_n(r.data(), gx + gy, Group{0});
    // 2. Row j: r[j..] += x * y[j], a group at a time from the right, the
    //    carry of each step going to the next group on the left, and the
    //    carry left at the end written just left of the row, where nothing
    //    has been added yet. A group product plus a group and a carry, below
    //    10^18 + 2 * 10^9, fits in 64 bits.
    for (std::size_t j = 0; j < gy; ++j) {
        const std::uint64_t factor = y[j];
        if (factor == 0) {
            continue; // a row of zeros adds nothing
        }
        Group* row = r.data() + j;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < gx; ++i) {
            const std::uint64_t step = row[i] + x[i] * factor + carry;
            row[i] = static_cast<Group>(step % kGroupBase);
            carry = step / kGroupBase;
        }
        assert(carry < kGroupBase && row[gx] == 0);
        row[gx] = static_cast<Group>(carry);
    }
    // 3. The text, without the zero groups on top.
    return groupsToText(r.data(), gx + gy);
}

std::string digitTextInBase(std::string_view digits, unsigned base, bool uppercase)
{
    assert(isCanonicalDigitText(digits) && digits.size() <= kMaxDigits);
    assert(base == 2 || base == 8 || base == 16);
    // The divisor is the largest power of the base below 10^9, so that a
    // remainder times 10^9 plus a group stays within 64 bits: 2^29, 8^9 or
    // 16^7, that many digits of the base a step.
    unsigned digitsPerStep = 0;
    std::uint64_t divisor = 1;
    for (; divisor * base < kGroupBase; ++digitsPerStep) {
        divisor *= base;
    }
    std::array<Group, kMaxFactorGroups> groups{};
    std::size_t size = toGroups(digits, groups.data());
    // The most digits, in base 2 (the others need fewer): 10^200 < 2^667,
    // as 10 < 2^(10/3).
    std::array<char, kMaxDigits * 10 / 3 + 1> text{};
    std::size_t end = text.size();
    const char* const symbols = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    // Short division by the divisor, as on paper, from the top group down:
    // each step leaves the quotient in the groups and gives the remainder,
    // the next digitsPerStep digits of the result from the right. The
    // quotient's zero groups on top are dropped as they appear.
    do {
        std::uint64_t remainder = 0;
        for (std::size_t k = size; k > 0; --k) {
            const std::uint64_t current = remainder * kGroupBase + groups[k - 1];
            groups[k - 1] = static_cast<Group>(current / divisor);
            remainder = current % divisor;
        }
        while (size > 0 && groups[size - 1] == 0) {
            --size;
        }
        // The remainder's digits, with its leading zeros, except above the
        // top, where none are written.
        for (unsigned k = 0; k < digitsPerStep && (size > 0 || remainder != 0); ++k) {
            assert(end > 0);
            text[--end] = symbols[remainder % base];
            remainder /= base;
        }
    } while (size > 0);
    if (end == text.size()) {
        text[--end] = '0'; // the magnitude 0
    }
    return {text.data() + end, text.size() - end};
}

} // namespace bigint::inline BIGINT_ABI::detail
