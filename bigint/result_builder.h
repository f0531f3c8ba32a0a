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
    // The value of sign text `sign` and digit text `digits`, except that zero
    // has no sign, whichever way it was reached. Throws MyTooLarge for a
    // 201st digit: the full result is formed first and refused here, which is
    // how an over-long result becomes "Too Large Number.".
    // Precondition: `sign` is "" or "-" and `digits` is canonical; the
    // arithmetic's own results are both, so nothing else is checked again.
    static StrInt build(const std::string& sign, std::string digits)
    {
        if (digits.size() > StrInt::kMaxDigits) {
            throw MyTooLarge();
        }
        static const std::string unsigned_;
        return {StrInt::Trusted{}, isZeroText(digits) ? unsigned_ : sign, std::move(digits)};
    }
};

} // namespace bigint::detail
