#include "bigint/magnitude.h"

#include <cassert>
#include <cstddef>

namespace {

int digitValue(char c) { return c - '0'; }

char digitChar(int value) { return static_cast<char>('0' + value); }

// The text from its first character other than '0' on; "0" when all are '0'.
std::string withoutLeadingZeros(const std::string& text)
{
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : text.substr(first);
}

} // namespace

bool isCanonicalDigitText(std::string_view text) noexcept
{
    if (text.empty() || (text.front() == '0' && text.size() > 1)) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool magnitudeLess(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    // Canonical texts have no leading zeros, so the longer is the larger; at
    // equal length the byte order of '0'..'9' is the numeric order.
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

std::string addMagnitudes(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(a.size() >= b.size()); // The operators pass the larger first.
    std::string r = a;
    int carry = 0;
    std::ptrdiff_t j = static_cast<std::ptrdiff_t>(b.size()) - 1;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(r.size()) - 1; i >= 0; --i, --j) {
        carry += digitValue(r[i]);
        if (j >= 0) {
            carry += digitValue(b[j]);
        }
        r[i] = digitChar(carry % 10);
        carry /= 10;
    }
    assert(carry <= 1);
    return carry == 1 ? '1' + r : r;
}

std::string subtractMagnitudes(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(!magnitudeLess(a, b)); // The operators pass the larger first.
    if (a == b) {
        return "0";
    }
    std::string r = a;
    std::ptrdiff_t j = static_cast<std::ptrdiff_t>(b.size()) - 1;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(r.size()) - 1; i >= 0; --i, --j) {
        if (j >= 0) {
            r[i] = static_cast<char>(r[i] - digitValue(b[j]));
        }
        // A digit that has lent may stand below '0' until its own turn; the
        // borrow then repeats as often as needed. i > 0 here, since a >= b.
        if (r[i] < '0') {
            r[i] = static_cast<char>(r[i] + 10);
            r[i - 1] = static_cast<char>(r[i - 1] - 1);
        }
    }
    return withoutLeadingZeros(r);
}

std::string multiplyMagnitudes(const std::string& a, const std::string& b)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(a != "0" && b != "0"); // operator* returns zero itself.
    std::string r(a.size() + b.size(), '0');
    // One row per digit of b, right to left, added into r at the row's offset.
    for (std::ptrdiff_t j = static_cast<std::ptrdiff_t>(b.size()) - 1; j >= 0; --j) {
        if (b[j] == '0') {
            continue;
        }
        int carry = 0;
        std::ptrdiff_t p = static_cast<std::ptrdiff_t>(a.size()) + j;
        for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(a.size()) - 1; i >= 0; --i, --p) {
            carry += digitValue(a[i]) * digitValue(b[j]) + digitValue(r[p]);
            r[p] = digitChar(carry % 10);
            carry /= 10;
        }
        // p == j now: the digit just left of the row, not yet written by any row.
        assert(p == j && r[p] == '0' && carry <= 9);
        r[p] = digitChar(carry);
    }
    return withoutLeadingZeros(r);
}

std::string divideMagnitudes(const std::string& a, const std::string& b, std::string& remainder)
{
    assert(isCanonicalDigitText(a) && isCanonicalDigitText(b));
    assert(b != "0" && !magnitudeLess(a, b)); // operator/ and operator% see to both.
    std::string q;
    // 1. The first window lacks one digit; the loop brings it in.
    remainder = a.substr(0, b.size() - 1);
    // 2. One quotient digit per digit of a brought down.
    for (std::size_t i = b.size() - 1; i < a.size(); ++i) {
        // Invariant: the remainder is canonical (or empty before the first
        // digit), and smaller than b.
        if (remainder == "0") {
            remainder = a[i]; // never a leading zero
        } else {
            remainder += a[i];
        }
        int count = 0;
        while (!magnitudeLess(remainder, b)) {
            remainder = subtractMagnitudes(remainder, b);
            ++count;
        }
        assert(count <= 9); // the window was below 10 * b
        q += digitChar(count);
    }
    // 3. Only the first digit can be a leading zero: a first window below b
    //    makes the next window longer than b, so its count is at least 1.
    if (q.front() == '0') {
        q.erase(0, 1);
    }
    assert(isCanonicalDigitText(q) && isCanonicalDigitText(remainder));
    return q;
}
