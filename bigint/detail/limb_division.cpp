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

constexpr std::size_t limbsFor(std::size_t digits) { return digits / kLimbDigits + 2; }

// The running remainder's room: a's limbs, and two zero limbs on top.
constexpr std::size_t remainderLimbsFor(std::size_t digits) { return limbsFor(digits) + 2; }

// The room of each copy of b (b * 10^s for s < 18, one limb longer than b
// at most), and the most limbs a copy has: b * 10^s is made only for a
// quotient digit of weight 10^s or more, so it is no longer than a.
constexpr std::size_t copyStrideFor(std::size_t digits) { return limbsFor(digits) + 1; }
constexpr std::size_t kMaxCopyLimbs = (kMaxDigits + kLimbDigits - 1) / kLimbDigits;
static_assert(kMaxCopyLimbs <= copyStrideFor(kMaxDigits));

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

// The window's test, !digitTextLess(window, y), where the window's top limb
// is zero: whether the d limbs below it are at least the d limbs of y, whose
// top limb is not zero.
bool windowFits(const Limb* window, const Limb* y, std::size_t d)
{
    assert(window[d] == 0);
    for (std::size_t k = d; k-- > 0;) {
        if (window[k] != y[k]) {
            return window[k] > y[k];
        }
    }
    return true;
}

// subtractDigitTexts(window, y) in place, a borrow per limb of eighteen
// digits, right to left; the borrow out of y's top limb is taken from the
// window's top limb. Precondition: the window is at least y.
void subtractFromWindow(Limb* window, const Limb* y, std::size_t d)
{
    // The borrow is the sign of each limb's difference, kept as a mask of
    // all ones or none: computed, not branched on, since the borrows of
    // random digits are as unpredictable as coin tosses.
    std::int64_t borrow = 0; // 0 or -1
    for (std::size_t k = 0; k < d; ++k) {
        const std::int64_t difference = static_cast<std::int64_t>(window[k]) - static_cast<std::int64_t>(y[k]) + borrow;
        borrow = difference >> 63;
        window[k] = static_cast<Limb>(difference + (static_cast<std::int64_t>(kLimbBase) & borrow));
    }
    assert(window[d] >= static_cast<Limb>(-borrow));
    window[d] += static_cast<Limb>(borrow);
}

// One quotient digit, counted as step 2 of divideDigitTexts counts it: while the
// window of D + 1 limbs is not below the copy y of D limbs, subtract y and
// add 1 to the count. With D fixed at compile time the loops over the limbs
// unroll and their state stays in registers. The fit test is decided by the
// window's top limb and the next against y's top limb, exactly, but when
// they tie; then windowFits looks further down.
template <std::size_t D>
unsigned countFits(Limb* window, const Limb* y)
{
    const Limb top = y[D - 1];
    unsigned count = 0;
    while (window[D] != 0 || window[D - 1] > top || (window[D - 1] == top && windowFits(window, y, D))) {
        subtractFromWindow(window, y, D);
        ++count;
    }
    return count;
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
        // Two halves of nine digits, each of which fits in 32 bits.
        writeDigits(limbs[k] % 1'000'000'000, 9, end);
        writeDigits(limbs[k] / 1'000'000'000, 9, end - 9);
    }
    writeDigits(limbs[size - 1], topDigits, end);
    return text;
}

// A copy b * 10^s of the divisor, s < 18, as limbs.
struct Copy {
    const Limb* limbs;
    std::size_t size;
};

// Step 2 of the long division, the quotient digits from the one of weight
// 10^(digits - 1) down, for a divisor of D limbs, whose copies have D or
// D + 1 limbs: the count unrolled for each of the two lengths, chosen by the
// copy's length at each digit.
template <std::size_t D>
void countQuotientDigits(Limb* rest, std::size_t restLimbs, const std::array<Copy, kLimbDigits>& copies,
                         std::size_t digits, char* quotient)
{
    // k, the weight of quotient digit i, is kept as k / 18 and k % 18.
    std::size_t limb = (digits - 1) / kLimbDigits;
    std::size_t shift = (digits - 1) % kLimbDigits;
    for (std::size_t i = 0; i < digits; ++i) {
        const Copy& copy = copies[shift];
        assert(copy.size == D || copy.size == D + 1);
        Limb* window = rest + limb;
        assert(window + copy.size < rest + restLimbs);
        static_cast<void>(restLimbs);
        // Invariant: the window is below 10 * b (below b before this step's
        // digit came down), so the count is at most 9. R's limbs below the
        // window hold no part of b * 10^k and are left untouched.
        unsigned count = 0;
        if constexpr (D < kMaxCopyLimbs) {
            count = copy.size == D ? countFits<D>(window, copy.limbs) : countFits<D + 1>(window, copy.limbs);
        } else {
            count = countFits<D>(window, copy.limbs);
        }
        assert(count <= 9);
        quotient[i] = static_cast<char>('0' + count);
        if (shift == 0) {
            shift = kLimbDigits;
            --limb; // past the last digit this wraps, unused
        }
        --shift;
    }
}

// countQuotientDigits for a divisor of d limbs, 2 to kMaxCopyLimbs, at index
// d - 2: looked up once per division.
using CountQuotientDigits = void (*)(Limb* rest, std::size_t restLimbs, const std::array<Copy, kLimbDigits>& copies,
                                     std::size_t digits, char* quotient);

template <std::size_t... D>
constexpr std::array<CountQuotientDigits, sizeof...(D)> byDivisorLength(std::index_sequence<D...> /*unused*/)
{
    return {&countQuotientDigits<D + 2>...};
}

constexpr std::array<CountQuotientDigits, kMaxCopyLimbs - 1> kCountQuotientDigits =
    byDivisorLength(std::make_index_sequence<kMaxCopyLimbs - 1>());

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
    // works on a window of exactly d + 1 limbs, R padded with zero limbs on
    // top.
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
    // 2. The quotient digits.
    const std::size_t divisorLimbs = copies[0].size;
    assert(divisorLimbs >= 2 && divisorLimbs <= kMaxCopyLimbs);
    kCountQuotientDigits[divisorLimbs - 2](rest.data(), restLimbs, copies, digits, quotient);

    std::size_t restSize = restLimbs;
    while (restSize > 0 && rest[restSize - 1] == 0) {
        --restSize;
    }
    remainder = limbsToText(rest.data(), restSize);
}

} // namespace bigint::detail
