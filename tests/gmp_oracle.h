#pragma once

// GMP as the independent oracle: the same operations on binary integers,
// converted back to decimal text. Test code only; the calculator never uses it.

#include <gmp.h>

#include <string>

class Mpz {
public:
    Mpz() { mpz_init(value_); }
    explicit Mpz(const std::string& decimal)
    {
        // GMP reads "-0" as zero, as the calculator does.
        mpz_init_set_str(value_, decimal.c_str(), 10);
    }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    ~Mpz() { mpz_clear(value_); }

    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

    std::string str() const
    {
        std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, value_);
        text.resize(text.find('\0'));
        return text;
    }

private:
    mpz_t value_{};
};

// What the calculator must print for `a op b`: GMP's result, or the message of
// the error the operation raises (a zero divisor, a result over 200 digits).
inline std::string oracle(const std::string& a, char op, const std::string& b)
{
    const Mpz x(a);
    const Mpz y(b);
    Mpz r;
    switch (op) {
    case '+': mpz_add(r.get(), x.get(), y.get()); break;
    case '-': mpz_sub(r.get(), x.get(), y.get()); break;
    case '*': mpz_mul(r.get(), x.get(), y.get()); break;
    case '/':
    case '%':
        if (mpz_sgn(y.get()) == 0) {
            return "Divide By Zero.";
        }
        if (op == '/') {
            mpz_tdiv_q(r.get(), x.get(), y.get());
        } else {
            mpz_tdiv_r(r.get(), x.get(), y.get());
        }
        break;
    default: return "Illegal Operator.";
    }
    std::string text = r.str();
    const std::size_t digits = text.size() - (text.front() == '-' ? 1 : 0);
    return digits > 200 ? "Too Large Number." : text;
}
