#include "bigint/detail/limb_division.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "bigint/detail/digit_conversion.h"
#include "bigint/detail/limb_count.h"
#include "bigint/detail/scratch.h"
#include "bigint/magnitude.h"

namespace bigint::detail {

namespace {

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

// One count for copies of D limbs: the masked shape where the copy has its
// fit bounds.
template <std::size_t D>
inline unsigned countFixed(Limb* window, const Limb* y, const FitBounds* bounds)
{
    if constexpr (D <= kMaskedMaxLimbs) {
        if (bounds != nullptr) {
            return countMasked<D>(window, y, *bounds);
        }
    }
    return countBySteps<D>(window, y);
}

// The copies of a divisor of kLimbDigits + 1 to kMaxDigits digits have 2 to
// kMaxCopyLimbs limbs: one count unrolled for each.
template <std::size_t... D>
unsigned countFits(Limb* window, const Limb* y, std::size_t d, const FitBounds* bounds,
                   std::index_sequence<D...> /*unused*/)
{
    assert(d >= 2 && d <= kMaxCopyLimbs);
    unsigned count = 0;
    const bool counted = ((d == D + 2 && ((count = countFixed<D + 2>(window, y, bounds)), true)) || ...);
    assert(counted);
    static_cast<void>(counted);
    return count;
}

unsigned countFits(Limb* window, const Limb* y, std::size_t d, const FitBounds* bounds)
{
    return countFits(window, y, d, bounds, std::make_index_sequence<kMaxCopyLimbs - 1>());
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
    // b * 10^k is the copy b * 10^(k mod 18) moved up by k / 18 whole limbs;
    // the eighteen copies are made as the steps first need them, each with
    // its fit bounds where countMasked counts it (limb_count.h). With the
    // copy's d limbs, the limbs of R from k / 18 up hold less than 11 times
    // the copy, so d + 1 of them, and R is zero above: each step works on a
    // window of exactly d + 1 limbs, R padded with zero limbs on top.
    const std::size_t restLimbs = remainderLimbsFor(a.size());
    Scratch<Limb, remainderLimbsFor(kMaxDigits)> rest(restLimbs);
    std::fill_n(rest.data(), restLimbs, Limb{0});
    toLimbs(a.data(), a.data() + a.size(), rest.data());

    const std::size_t stride = copyStrideFor(b.size());
    Scratch<Limb, copyStrideFor(kMaxDigits) * kLimbDigits> copies(stride * kLimbDigits);
    std::size_t copySize[kLimbDigits] = {};
    FitBounds bounds[kLimbDigits]; // of the copies that countMasked counts
    const std::size_t digits = a.size() - b.size() + 1;
    const bool masked = digits >= kMaskedMinDigits;
    const auto boundsOfCopy = [&](std::size_t s) {
        if (masked && copySize[s] <= kMaskedMaxLimbs) {
            makeFitBounds(copies.data() + s * stride, copySize[s], bounds[s]);
        }
    };
    copySize[0] = toLimbs(b.data(), b.data() + b.size(), copies.data());
    boundsOfCopy(0);
    std::size_t copiesMade = 1;

    // k, the weight of quotient digit i, is kept as k / 18 and k % 18.
    std::size_t limb = (digits - 1) / kLimbDigits;
    std::size_t shift = (digits - 1) % kLimbDigits;
    for (std::size_t i = 0; i < digits; ++i) {
        for (; copiesMade <= shift; ++copiesMade) {
            copySize[copiesMade] = timesTen(copies.data() + (copiesMade - 1) * stride, copySize[copiesMade - 1],
                                            copies.data() + copiesMade * stride);
            boundsOfCopy(copiesMade);
        }
        const Limb* divisor = copies.data() + shift * stride;
        const std::size_t d = copySize[shift];
        Limb* window = rest.data() + limb;
        assert(window + d < rest.data() + restLimbs);
        // Invariant: the window is below 10 * b (below b before this step's
        // digit came down), so the count is at most 9. R's limbs below the
        // window hold no part of b * 10^k and are left untouched.
        const unsigned count = countFits(window, divisor, d, masked ? &bounds[shift] : nullptr);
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
