// Schoolbook multiplication with the digits held nine to a group, as
// multiplyDigitTexts (digit_texts.h).

#include "bigint/detail/digit_texts.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "bigint/detail/digit_conversion.h"
#include "bigint/detail/scratch.h"
#include "bigint/digit_text.h"

namespace bigint::detail {

namespace {

// Groups (digit_conversion.h): the digits of a text, nine to a group, least
// significant group first, so that one 64-bit multiply-add does 81 digit
// products of the paper algorithm. A group is below 10^9, so a group product
// plus a group and a carry, below 10^18 + 2 * 10^9, fits in 64 bits.
using Group = std::uint32_t;

// A factor has at most kMaxDigits digits (the doors of magnitude.h take two
// such factors, whose product may be twice as long).
constexpr std::size_t kMaxFactorGroups = groupsFor(kMaxDigits);

// Reads the digit text into groups; returns their count. The top group may
// be short: it holds what is left at the left end.
std::size_t toGroups(std::string_view text, Group* groups)
{
    std::size_t size = 0;
    const char* const first = text.data();
    const char* last = first + text.size();
    while (last != first) {
        const char* start = last - std::min<std::ptrdiff_t>(last - first, kGroupDigits);
        groups[size++] = static_cast<Group>(digitsValue(start, last));
        last = start;
    }
    return size;
}

} // namespace

std::string multiplyDigitTexts(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(a != "0" && b != "0"); // operator* returns zero itself.
    if (a.size() <= kGroupDigits && b.size() <= kGroupDigits) {
        // One group each: the whole paper algorithm is one row of one step.
        const std::uint64_t product =
            digitsValue(a.data(), a.data() + a.size()) * digitsValue(b.data(), b.data() + b.size());
        std::string text(digitCount(product), '0');
        writeDigits(product, text.size(), text.data() + text.size());
        return text;
    }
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
    //    has been added yet.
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
    // 3. The top group may be 0 (the product has one group fewer); the next
    //    is not, since neither factor is 0. Then the text: the top group as
    //    it is, every other one as nine digits.
    std::size_t top = gx + gy - 1;
    if (r[top] == 0) {
        --top;
    }
    assert(r[top] != 0);
    const std::size_t topDigits = digitCount(r[top]);
    std::string text(topDigits + top * kGroupDigits, '0');
    char* end = text.data() + text.size();
    for (std::size_t k = 0; k < top; ++k, end -= kGroupDigits) {
        writeDigits(r[k], kGroupDigits, end);
    }
    writeDigits(r[top], topDigits, end);
    return text;
}

} // namespace bigint::detail
