#pragma once

// How the operators build their results; internal to the library.

#include <string>
#include <utility>

#include "bigint/errors.h"
#include "bigint/magnitude.h"
#include "bigint/strint.h"

namespace bigint::detail {

class ResultBuilder {
public:
    // The value of the digit text `digits`, negative when `negative`, except
    // that zero has no sign, whichever way it was reached. Throws MyTooLarge
    // for a 201st digit: the full result is formed first and refused here,
    // which is how an over-long result becomes "Too Large Number.".
    // Precondition: `digits` is canonical; the arithmetic's own results are,
    // so nothing else is checked again.
    static StrInt build(bool negative, std::string digits)
    {
        if (digits.size() > StrInt::kMaxDigits) {
            throw MyTooLarge();
        }
        return {StrInt::Trusted{}, negative && !isZeroText(digits), std::move(digits)};
    }
};

} // namespace bigint::detail
