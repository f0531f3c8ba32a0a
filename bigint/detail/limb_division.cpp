#include "bigint/detail/limb_division.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "bigint/detail/digit_conversion.h"
#include "bigint/detail/scratch.h"
#include "bigint/digit_text.h"

namespace bigint::detail {

namespace {

// Limb numbers: the digits of a text, eighteen to a limb, least significant
// limb first, so that one word operation does eighteen digit steps of the
// paper algorithm. A limb number has no zero limb on top; zero has no limbs.
using Limb = std::uint64_t;
constexpr Limb kLimbBase = 1'000'000'000'000'000'000ULL; // 10^18

constexpr std::size_t limbsFor(std::size_t digits) { return (digits + kLimbDigits - 1) / kLimbDigits; }

// The running remainder's room: a's limbs, and one zero limb on top, where
// the window of the first quotient digit ends (see longDivideInLimbs).
constexpr std::size_t remainderLimbsFor(std::size_t digits) { return limbsFor(digits) + 1; }

// The room of each copy of b: b * 10^s for s < 18 has at most len(b) + 17
// digits.
constexpr std::size_t copyStrideFor(std::size_t digits) { return limbsFor(digits + kLimbDigits - 1); }
constexpr std::size_t kMaxCopyLimbs = limbsFor(kMaxDigits);

// Reads the canonical, nonzero digit text [first, last) into limbs; returns
// their count, whose top limb is nonzero.
std::size_t toLimbs(const char* first, const char* last, Limb* limbs)
{
    assert(first != last && *first != '0');
    std::size_t size = 0;
    for (; last - first > static_cast<std::ptrdiff_t>(kLimbDigits); last -= kLimbDigits) {
        // A whole limb: its first two digits, then two runs of eight.
        const char* group = last - kLimbDigits;
        const Limb lead = static_cast<Limb>(group[0] - '0') * 10 + static_cast<Limb>(group[1] - '0');
        limbs[size++] = (lead * 100'000'000 + eightDigitsValue(group + 2)) * 100'000'000 + eightDigitsValue(group + 10);
    }
    limbs[size++] = digitsValue(first, last);
    assert(limbs[size - 1] != 0);
    return size;
}

// y = x * 10, as appending a digit 0 to the text; returns y's size. Each limb
// is below 10^18, so limb * 10 + 9 stays below 2^64.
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

// The window's test, !digitTextLess(window, y): whether the d + 1 limbs of
// the window are at least the d limbs of y, whose top limb is not zero.
// With D, the length, fixed at compile time, the loop unrolls.
template <std::size_t D>
bool windowFits(const Limb* window, const Limb* y)
{
    if (window[D] != 0) {
        return true;
    }
    for (std::size_t k = D; k-- > 0;) {
        if (window[k] != y[k]) {
            return window[k] > y[k];
        }
    }
    return true;
}

// subtractDigitTexts(window, y) in place, a borrow per limb of eighteen
// digits, right to left; the borrow out of y's top limb is taken from the
// window's top limb. Precondition: the window is at least y.
template <std::size_t D>
void subtractFromWindow(Limb* window, const Limb* y)
{
    // The borrow is the sign of each limb's difference, kept as a mask of
    // all ones or none: computed, not branched on, since the borrows of
    // random digits are as unpredictable as coin tosses.
    std::int64_t borrow = 0; // 0 or -1
    for (std::size_t k = 0; k < D; ++k) {
        const std::int64_t difference = static_cast<std::int64_t>(window[k]) - static_cast<std::int64_t>(y[k]) + borrow;
        borrow = difference >> 63;
        window[k] = static_cast<Limb>(difference + (static_cast<std::int64_t>(kLimbBase) & borrow));
    }
    assert(window[D] >= static_cast<Limb>(-borrow));
    window[D] += static_cast<Limb>(borrow);
}

// A copy b * 10^s of the divisor, s < 18, as limbs.
struct Copy {
    const Limb* limbs;
    std::size_t size;
};

// step.operator()<D>() for the length D == size, 2 <= D <= kMaxCopyLimbs:
// the word-level steps are unrolled for each length a copy can have. The
// length is chosen once for a quotient digit's whole count, so that the
// compiler can keep the window's limbs in registers from the test to the
// subtraction and on to the next test.
template <std::size_t D = 2, typename Step>
void forLength(std::size_t size, const Step& step)
{
    if constexpr (D < kMaxCopyLimbs) {
        if (size != D) {
            forLength<D + 1>(size, step);
            return;
        }
    }
    assert(size == D);
    step.template operator()<D>();
}

// The digit text of a limb number: "0" for zero, the top limb unpadded and
// every other limb as exactly eighteen digits.
std::string limbsToText(const Limb* limbs, std::size_t size)
{
    if (size == 0) {
        return "0";
    }
    const std::size_t topDigits = digitCount(limbs[size - 1]);
    std::string text(topDigits + (size - 1) * kLimbDigits, '0');
    char* end = text.data() + text.size();
    for (std::size_t k = 0; k + 1 < size; ++k, end -= kLimbDigits) {
        // Two groups of nine digits, each of which fits in 32 bits.
        writeDigits(limbs[k] % kGroupBase, kGroupDigits, end);
        writeDigits(limbs[k] / kGroupBase, kGroupDigits, end - kGroupDigits);
    }
    writeDigits(limbs[size - 1], topDigits, end);
    return text;
}

} // namespace

void longDivideInLimbs(std::string_view a, std::string_view b, char* quotient, std::string& remainder)
{
    assert(b.size() > kLimbDigits && b.size() <= a.size() && a.size() <= kMaxDigits);
    // The running remainder R is kept in place among the digits of a: R
    // starts as a, and at the step of the quotient digit of weight 10^k the
    // paper algorithm's window (the remainder so far with the digits brought
    // down) is R / 10^k, its digits above the lowest k, which are still a's
    // own. Subtracting b from the window is subtracting b * 10^k from R, and
    // the window is below b exactly when R is below b * 10^k. So no digit is
    // ever brought down: the next window is already there.
    //
    // b * 10^k is the copy b * 10^(k mod 18) moved up by k / 18 whole limbs.
    // With the copy's d limbs, the limbs of R from k / 18 up hold less than
    // 11 times the copy, so d + 1 of them, and R is zero above: each step
    // works on a window of exactly d + 1 limbs. The copy of the first digit
    // has len(a) - 18 * (k / 18) digits, so its window ends at limb
    // ceil(len(a) / 18), one above a's top limb, and no later window ends
    // higher: R is a's limbs with one zero limb on top.
    const std::size_t restLimbs = remainderLimbsFor(a.size());
    Scratch<Limb, remainderLimbsFor(kMaxDigits)> rest(restLimbs);
    std::fill_n(rest.data(), restLimbs, Limb{0});
    toLimbs(a.data(), a.data() + a.size(), rest.data());

    // 1. The copies b * 10^s that the quotient digits need: s up to 17, or
    //    up to the weight of the first digit when there are fewer.
    const std::size_t digits = a.size() - b.size() + 1;
    const std::size_t stride = copyStrideFor(b.size());
    Scratch<Limb, copyStrideFor(kMaxDigits) * kLimbDigits> copyLimbs(stride * kLimbDigits);
    std::array<Copy, kLimbDigits> copies{};
    copies[0] = {copyLimbs.data(), toLimbs(b.data(), b.data() + b.size(), copyLimbs.data())};
    const std::size_t copiesNeeded = std::min(digits, kLimbDigits);
    for (std::size_t s = 1; s < copiesNeeded; ++s) {
        Limb* limbs = copyLimbs.data() + s * stride;
        copies[s] = {limbs, timesTen(copies[s - 1].limbs, copies[s - 1].size, limbs)};
    }
    // 2. The quotient digits, from the one of weight 10^(digits - 1) down;
    //    the weight k is kept as k / 18 (`limb`) and k % 18 (`shift`).
    std::size_t limb = (digits - 1) / kLimbDigits;
    std::size_t shift = (digits - 1) % kLimbDigits;
    for (std::size_t i = 0; i < digits; ++i) {
        const Copy& y = copies[shift]; // b * 10^shift
        Limb* const window = rest.data() + limb;
        assert(window + y.size < rest.data() + restLimbs);
        unsigned count = 0;
        forLength(y.size, [&]<std::size_t D>() {
            // Invariant: the window is below 10 * b (it was below b before
            // this digit came down), so the count is at most 9.
            while (windowFits<D>(window, y.limbs)) {
                subtractFromWindow<D>(window, y.limbs);
                ++count;
            }
        });
        assert(count <= 9);
        quotient[i] = static_cast<char>('0' + count);
        if (shift == 0) {
            shift = kLimbDigits;
            --limb; // past the last digit this wraps, unused
        }
        --shift;
    }

    std::size_t restSize = restLimbs;
    while (restSize > 0 && rest[restSize - 1] == 0) {
        --restSize;
    }
    remainder = limbsToText(rest.data(), restSize);
}

} // namespace bigint::detail
