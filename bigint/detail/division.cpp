#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "bigint/detail/digit_texts.h"
#include "bigint/detail/groups.h"
#include "bigint/detail/scratch.h"
#include "bigint/digit_text.h"

namespace bigint::inline BIGINT_ABI::detail {

namespace {

// Limbs: two groups (groups.h) paired into one word of eighteen digits, least
// significant first, so that one word operation does eighteen digit steps of
// the paper algorithm. A limb is below 10^18, so a limb times ten plus a
// digit, or a window below ten times a limb, still fits in 64 bits.
using Limb = std::uint64_t;
constexpr std::size_t kLimbDigits = 2 * kGroupDigits;
constexpr Limb kLimbBase = kGroupBase * kGroupBase; // 10^18

constexpr std::size_t limbsFor(std::size_t digits) { return (digits + kLimbDigits - 1) / kLimbDigits; }

// The most limbs of a copy of the divisor, b * 10^s, that a quotient digit
// subtracts: it is never longer than the dividend.
constexpr std::size_t kMaxCopyLimbs = limbsFor(kMaxDigits);

// Reads the digit text into limbs through its groups; returns their count.
std::size_t toLimbs(const std::string& text, Limb* limbs)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): filled next
    std::array<Group, 2 * kMaxCopyLimbs> groups;
    const std::size_t size = toGroups(text, groups.data());
    for (std::size_t k = 0; k < size; k += 2) {
        limbs[k / 2] = groups[k] + (k + 1 < size ? Limb{groups[k + 1]} * kGroupBase : 0);
    }
    return (size + 1) / 2;
}

// The digit text of `size` limbs, through their groups.
std::string limbsToText(const Limb* limbs, std::size_t size)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): filled next
    std::array<Group, 2 * (kMaxCopyLimbs + 1)> groups;
    for (std::size_t k = 0; k < size; ++k) {
        groups[2 * k] = static_cast<Group>(limbs[k] % kGroupBase);
        groups[2 * k + 1] = static_cast<Group>(limbs[k] / kGroupBase);
    }
    return groupsToText(groups.data(), 2 * size);
}

// y = x * 10, as appending a digit 0 to the text; returns y's size.
std::size_t timesTen(const Limb* x, std::size_t size, Limb* y)
{
    Limb carry = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const Limb t = x[k] * 10 + carry;
        y[k] = t % kLimbBase;
        carry = t / kLimbBase;
    }
    if (carry != 0) {
        y[size++] = carry;
    }
    return size;
}

// !digitTextLess(window, copy): whether the D + 1 limbs of the window are at
// least the D limbs of the copy.
template <std::size_t D>
bool windowFits(const Limb* window, const Limb* copy)
{
    if (window[D] != 0) {
        return true;
    }
    for (std::size_t k = D; k != 0;) {
        --k;
        if (window[k] != copy[k]) {
            return window[k] > copy[k];
        }
    }
    return true;
}

// subtractDigitTexts(window, copy) in place, a borrow per limb, right to
// left; the borrow out of the copy's top limb is taken from the window's top
// limb. Precondition: the window is at least the copy.
template <std::size_t D>
void subtractFromWindow(Limb* window, const Limb* copy)
{
    // The borrow is the sign of each limb's difference, kept as a mask of
    // all ones or none: computed, not branched on, since the borrows of
    // random digits are as unpredictable as coin tosses.
    std::int64_t borrow = 0; // 0 or -1
    for (std::size_t k = 0; k < D; ++k) {
        const std::int64_t difference =
            static_cast<std::int64_t>(window[k]) - static_cast<std::int64_t>(copy[k]) + borrow;
        borrow = difference >> 63;
        window[k] = static_cast<Limb>(difference + (static_cast<std::int64_t>(kLimbBase) & borrow));
    }
    assert(window[D] >= static_cast<Limb>(-borrow));
    window[D] += static_cast<Limb>(borrow);
}

// One quotient digit: how often the copy of D limbs can be taken from the
// window of D + 1 limbs, which is left with the rest. With D fixed the loops
// unroll, and the window stays in registers from the test to the
// subtraction; kept out of the division's loop, so that the registers are
// the count's alone.
template <std::size_t D>
[[gnu::noinline]] char countDigit(Limb* window, const Limb* copy)
{
    unsigned count = 0;
    // Invariant: the window is below 10 * copy (it was below the copy before
    // this digit came down), so the count is at most 9: a tenth subtraction
    // is a fault, stopped here rather than left to run on.
    while (windowFits<D>(window, copy)) {
        assert(count < 9);
        subtractFromWindow<D>(window, copy);
        ++count;
    }
    return static_cast<char>('0' + count);
}

// countDigit for each length a copy of a divisor longer than one limb has,
// 2 to kMaxCopyLimbs limbs, at the index of its length less 2: chosen once a
// digit.
template <std::size_t... Less2>
constexpr auto countDigitTable(std::index_sequence<Less2...> /*lengths*/)
{
    return std::array{&countDigit<Less2 + 2>...};
}
constexpr auto kCountDigit = countDigitTable(std::make_index_sequence<kMaxCopyLimbs - 1>());

// The long division by a divisor of one limb, whose every window, below
// 10 * b < 10^19, is one word: steps 1 and 2 of divideDigitTexts, writing
// the quotient digits to q and returning the remainder.
std::string divideByLimb(const std::string& a, const std::string& b, std::string& q)
{
    Limb divisor = 0;
    toLimbs(b, &divisor);
    // 1. The window starts as the first len(b) - 1 digits of a.
    const std::size_t lb = b.size();
    std::uint64_t window = 0;
    for (std::size_t i = 0; i + 1 < lb; ++i) {
        window = window * 10 + static_cast<std::uint64_t>(a[i] - '0');
    }
    // 2. Each further digit of a comes down into the window, and the count
    //    of subtractions of b is the quotient digit.
    for (std::size_t i = lb - 1; i < a.size(); ++i) {
        window = window * 10 + static_cast<std::uint64_t>(a[i] - '0');
        unsigned count = 0;
        // Invariant: the window is below 10 * b, so the count is at most 9.
        while (window >= divisor) {
            assert(count < 9);
            window -= divisor;
            ++count;
        }
        q[i + 1 - lb] = static_cast<char>('0' + count);
    }
    return limbsToText(&window, 1);
}

// The same steps on limbs, for a divisor longer than one limb.
//
// The running remainder R is kept in place among the limbs of a: R starts as
// a, and at the step of the quotient digit of weight 10^k the paper
// algorithm's window (the remainder so far with the digits brought down) is
// R / 10^k, its digits above the lowest k, which are still a's own.
// Subtracting b from the window is subtracting b * 10^k from R, and the
// window is below b exactly when R is below b * 10^k. So no digit is ever
// brought down: the next window is already there.
//
// b * 10^k is the copy b * 10^(k mod 18) moved up by k / 18 whole limbs. With
// the copy's d limbs, the limbs of R from k / 18 up hold less than 11 times
// the copy, so d + 1 of them, and R is zero above: each step works on a
// window of exactly d + 1 limbs. The copy of the first digit has
// len(a) - 18 * (k / 18) digits, so its window ends at limb
// ceil(len(a) / 18), one above a's top limb, and no later window ends
// higher: R is a's limbs with one zero limb on top.
std::string divideByLimbs(const std::string& a, const std::string& b, std::string& q)
{
    const std::size_t restLimbs = limbsFor(a.size()) + 1;
    Scratch<Limb, kMaxCopyLimbs + 1> rest(restLimbs);
    std::fill_n(rest.data(), restLimbs, Limb{0});
    toLimbs(a, rest.data());
    // 1. The copies b * 10^s that the quotient digits need: s up to 17, or
    //    up to the weight of the first digit when there are fewer.
    struct Copy {
        std::array<Limb, kMaxCopyLimbs> limbs;
        std::size_t size;
    };
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): filled as needed
    std::array<Copy, kLimbDigits> copies;
    copies[0].size = toLimbs(b, copies[0].limbs.data());
    const std::size_t digits = q.size();
    for (std::size_t s = 1; s < std::min(digits, kLimbDigits); ++s) {
        copies[s].size = timesTen(copies[s - 1].limbs.data(), copies[s - 1].size, copies[s].limbs.data());
    }
    // 2. The quotient digits, from the one of weight 10^(digits - 1) down:
    //    the weight 10^(18 * limb + shift) has its window at limb `limb` and
    //    its copy b * 10^shift.
    char* digit = q.data();
    for (std::size_t limb = limbsFor(digits); limb != 0;) {
        --limb;
        for (std::size_t shift = std::min(digits - kLimbDigits * limb, kLimbDigits); shift != 0;) {
            --shift;
            const Copy& copy = copies[shift];
            Limb* const window = rest.data() + limb;
            assert(window + copy.size < rest.data() + restLimbs);
            *digit++ = kCountDigit[copy.size - 2](window, copy.limbs.data());
        }
    }
    return limbsToText(rest.data(), restLimbs);
}

} // namespace

std::string divideDigitTexts(const std::string& a, const std::string& b, std::string& remainder)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(a.size() <= kMaxDigits && b.size() <= kMaxDigits && b != "0");
    // a < b: nothing of b fits, and all of a remains.
    if (digitTextLess(a, b)) {
        remainder = a;
        return "0";
    }
    // 1. and 2. For each digit of a from the len(b)-th on: bring it down into
    //    the window, count how often b can be subtracted from the window, and
    //    write the count as the next quotient digit.
    std::string q(a.size() - b.size() + 1, '0');
    remainder = b.size() <= kLimbDigits ? divideByLimb(a, b, q) : divideByLimbs(a, b, q);
    // 3. Only the first digit can be a leading zero: a first window below b
    //    makes the next window longer than b, so its count is at least 1.
    if (q.size() > 1 && q.front() == '0') {
        q.erase(0, 1);
    }
    // 4. What is left in the window is the remainder, "0" when exact.
    assert(isCanonicalDigitText(q) && isCanonicalDigitText(remainder));
    return q;
}

} // namespace bigint::inline BIGINT_ABI::detail
