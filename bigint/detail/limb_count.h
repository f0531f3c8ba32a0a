#pragma once

// One quotient digit of the long division in limbs (limb_division.cpp): how
// often a copy y of the divisor fits into the window of the running
// remainder, subtracting it each time. Internal to the library.
//
// A window of a copy with D limbs is D + 1 limbs, below 10 * y: the count
// is at most 9. Two shapes of the count, both subtracting the whole of y
// once for each unit of the count:
// - countBySteps: a fit test before each subtraction. The loop ends on a
//   branch that no predictor foresees (the count is a random digit), and
//   it waits for the last subtraction's borrows.
// - countMasked: the nine fit tests first, from the top limbs alone, then
//   nine steps, each subtracting y or nothing: no branch on the count, for
//   twice the subtraction work. It is the faster for copies of up to
//   kMaskedMaxLimbs limbs and quotients of kMaskedMinDigits digits or more.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bigint::detail {

// Limb numbers: the digits of a text, eighteen to a limb, least significant
// limb first, so that one word operation does eighteen digit steps of the
// paper algorithm. A limb number has no zero limb on top; zero has no limbs.
using Limb = std::uint64_t;
inline constexpr Limb kLimbBase = 1'000'000'000'000'000'000ULL; // 10^18

// Where the masked count is the faster, measured on divisions each new to
// the branch predictor: for copies of up to 8 limbs, and for quotients of
// 64 digits or more. 9 to 17 % less time for 200-digit dividends by 19 to
// 80 digits; beyond 8 limbs, or for fewer quotient digits, the bounds of
// the copies cost more to make than the count saves.
inline constexpr std::size_t kMaskedMaxLimbs = 8;
inline constexpr std::size_t kMaskedMinDigits = 64;

// The window's test, !digitTextLess(window, y), where the window's top limb
// is zero: whether the d limbs below it are at least the d limbs of y, whose
// top limb is not zero. Nearly always decided by the top limb or the next.
inline bool windowFits(const Limb* window, const Limb* y, std::size_t d)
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
inline void subtractFromWindow(Limb* window, const Limb* y, std::size_t d)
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

// With D fixed at compile time the loops over the limbs unroll and their
// state stays in registers; the fit test is decided by the top two limbs
// but when they tie, and the divisor's top limb is read once. Kept out of
// line, as countMasked: each D's unrolled loop then has the registers to
// itself, however the long division around it is compiled (inlined, GCC 12
// gave long division 7 % more instructions).
template <std::size_t D>
[[gnu::noinline]] unsigned countBySteps(Limb* window, const Limb* y)
{
    const Limb top = y[D - 1];
    unsigned count = 0;
    while (window[D] != 0 || window[D - 1] > top || (window[D - 1] == top && windowFits(window, y, D))) {
        subtractFromWindow(window, y, D);
        ++count;
    }
    return count;
}

// The top three limbs of a window, or the top two of a copy under a zero,
// as two words that compare as the numbers do: the top limb, at most 9 (a
// window is below 10 copies), times 10^18 plus the next, below 10^19 < 2^64;
// then the third.
struct TopLimbs {
    Limb high;
    Limb low;
};

inline TopLimbs topOf(const Limb* limbs, std::size_t top)
{
    assert(top >= 2 && limbs[top] <= 9);
    return {limbs[top] * kLimbBase + limbs[top - 1], limbs[top - 2]};
}

// x < y: a two-word subtraction's borrow, or one compare and one add where
// there are no two-word integers (y.high + 1 cannot overflow, being below
// 10^19).
inline bool topLess(TopLimbs x, TopLimbs y)
{
#ifdef __SIZEOF_INT128__
    __extension__ using Pair = unsigned __int128;
    return (Pair{x.high} << 64 | x.low) < (Pair{y.high} << 64 | y.low);
#else
    return x.high < y.high + static_cast<Limb>(x.low < y.low);
#endif
}

// The fit tests of countMasked, made before its first subtraction: the
// window less k - 1 copies still holds y when the window is at least k * y,
// and it surely is when its top three limbs are at least k times (y's top
// two limbs + 1), which is above y / 10^(18 * (D - 2)). The bounds for k = 1
// to 9 are made by adding, once per copy. A bound never says yes wrongly;
// it says no wrongly only for a window within k parts in 10^18 of a multiple
// of y, which one exact test after the subtractions finds.
struct FitBounds {
    TopLimbs bound[9];
};

// Makes the bounds of y in `bounds`.
inline void makeFitBounds(const Limb* y, std::size_t d, FitBounds& bounds)
{
    assert(d >= 2 && y[d - 1] != 0);
    // step = y's top two limbs + 1, as TopLimbs holds two limbs.
    Limb stepLow = y[d - 2] + 1;
    Limb stepHigh = y[d - 1];
    if (stepLow == kLimbBase) {
        stepLow = 0;
        ++stepHigh;
    }
    Limb high = 0;
    Limb low = 0;
    for (TopLimbs& bound : bounds.bound) {
        // The carry computed, not branched on: the limbs are random.
        low += stepLow;
        const Limb carry = static_cast<Limb>(low >= kLimbBase);
        low -= kLimbBase & (Limb{0} - carry);
        high += stepHigh + carry;
        assert(high < 10 * kLimbBase);
        bound = {high, low};
    }
}

// The count with its fit tests first. Each step subtracts every limb of y
// or nothing, its borrows left in the limbs (a limb may go as low as
// -9 * 10^18, which 64 bits hold) and passed up once, after the last step.
template <std::size_t D>
[[gnu::noinline]] unsigned countMasked(Limb* window, const Limb* y, const FitBounds& bounds)
{
    static_assert(D >= 2);
    const TopLimbs top = topOf(window, D);
    Limb holdsFewer[9]; // all ones or none: whether the top limbs say fewer than k + 1 copies
    Limb count = 9;
    for (std::size_t k = 0; k < 9; ++k) {
        holdsFewer[k] = Limb{0} - static_cast<Limb>(topLess(top, bounds.bound[k]));
        // Opaque to the compiler, which would otherwise make the mask again
        // from a flag for the count, three instructions more a test.
        asm("" : "+r"(holdsFewer[k]));
        count += holdsFewer[k];
    }
    // Two limbs to a vector register where the machine has them, the odd
    // top limb of y on its own.
    using LimbPair = Limb __attribute__((vector_size(2 * sizeof(Limb))));
    constexpr std::size_t kPairs = D / 2;
    LimbPair pairs[kPairs];
    LimbPair copy[kPairs];
    std::memcpy(pairs, window, sizeof pairs);
    std::memcpy(copy, y, sizeof copy);
    Limb odd = D % 2 != 0 ? window[D - 1] : 0;
    const Limb oddCopy = D % 2 != 0 ? y[D - 1] : 0;
    for (const Limb mask : holdsFewer) {
        const LimbPair masks = {mask, mask};
        for (std::size_t p = 0; p < kPairs; ++p) {
            pairs[p] -= copy[p] & ~masks;
        }
        odd -= oddCopy & ~mask;
    }
    Limb limbs[D];
    std::memcpy(limbs, pairs, sizeof pairs);
    if constexpr (D % 2 != 0) {
        limbs[D - 1] = odd;
    }
    // Each limb is now its value less up to 9 * 10^18 and the borrows from
    // below; adding 10 * 10^18 makes it a positive word whose quotient by
    // 10^18 (the compiler's multiply-high, no division instruction) is ten
    // less the limb's own borrow, found for all limbs at once. Then only the
    // borrows of 0 to 9 chain from limb to limb.
    Limb borrow = 0;
    for (std::size_t k = 0; k < D; ++k) {
        const Limb shifted = limbs[k] + 10 * kLimbBase;
        const Limb tens = shifted / kLimbBase;
        const Limb limb = shifted - tens * kLimbBase - borrow;
        const Limb wrapped = limb >> 63;
        window[k] = limb + (kLimbBase & (Limb{0} - wrapped));
        borrow = 10 - tens + wrapped;
        assert(borrow <= 9);
    }
    assert(window[D] >= borrow);
    window[D] -= borrow;
    // The exact test, needed only where a bound said no wrongly: then the
    // top limbs are at least y's.
    if (!topLess(topOf(window, D), {y[D - 1], y[D - 2]})) [[unlikely]] {
        if (window[D] != 0 || windowFits(window, y, D)) {
            subtractFromWindow(window, y, D);
            ++count;
        }
    }
    assert(window[D] == 0 && !windowFits(window, y, D));
    return static_cast<unsigned>(count);
}

} // namespace bigint::detail
