// The headers' own code as it runs in a user's program built with clang's
// -fsanitize=integer, which stops at every wrap of an unsigned value and
// every implicit conversion that changes one: a StrInt from each integer
// type's extremes and back, and the digit-text check on texts whose words
// hold bytes below '0' and from 0xBA up. Prints what it found, one word.

#include <bigint/strint.h>

#include <cstdio>
#include <limits>

namespace {

template <typename T>
bool extremesRoundTrip()
{
    for (const T value : {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T{0}}) {
        if (bigint::toInteger<T>(bigint::StrInt(value)) != value) {
            return false;
        }
    }
    return true;
}

} // namespace

int main()
{
    const bool integers = extremesRoundTrip<signed char>() && extremesRoundTrip<unsigned char>() &&
                          extremesRoundTrip<short>() && extremesRoundTrip<unsigned short>() &&
                          extremesRoundTrip<int>() && extremesRoundTrip<unsigned>() && extremesRoundTrip<long>() &&
                          extremesRoundTrip<unsigned long>() && extremesRoundTrip<long long>() &&
                          extremesRoundTrip<unsigned long long>();
    std::printf("%s", integers ? "integers" : "wrong");
    for (const char* text : {"-2345678", "1234567 ", "1234567\xff",
                             "\xba"
                             "2345678",
                             "12345678", "00000000", "123456789012345678", "9999999999999999/"}) {
        std::printf(" %d", bigint::isCanonicalDigitText(text) ? 1 : 0);
    }
    std::printf("\n");
}
