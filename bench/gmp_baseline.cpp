// The strongest native program we know how to write for the same job, as a
// performance-minded user would write it with GMP, sharing no code with
// bigcalc: in.txt read whole with read(2) in large blocks, a pointer scanner
// over it, operands turned into limbs with mpn_set_str, results written with
// mpn_get_str into an output block of its own. Its output must match
// bigcalc's byte for byte.

#include <fcntl.h>
#include <gmp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kMaxDigits = 200;
constexpr std::size_t kMaxKept = kMaxDigits + 2; // what decides a token's fate

const char kIllegalOp[] = "Illegal Operator.";
const char kIllegal[] = "Illegal Number.";
const char kTooLarge[] = "Too Large Number.";
const char kDivideZero[] = "Divide By Zero.";

bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::vector<unsigned char> readAll(const char* name)
{
    std::vector<unsigned char> data;
    const int fd = open(name, O_RDONLY);
    if (fd < 0) {
        return data;
    }
    struct stat status {};
    const std::size_t expected = fstat(fd, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    data.resize(expected + 1); // one more byte, to see the end without a second pass
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            data.resize(data.size() * 2);
        }
        const ssize_t count = read(fd, data.data() + used, std::min(data.size() - used, std::size_t{1} << 20));
        if (count <= 0) {
            break;
        }
        used += static_cast<std::size_t>(count);
    }
    close(fd);
    data.resize(used);
    return data;
}

class Output {
public:
    ~Output() { flush(); }
    void line(std::int64_t record, const char* text, std::size_t size)
    {
        if (used_ + size + 24 > sizeof buffer_) {
            flush();
        }
        char number[24];
        int n = 0;
        do {
            number[n++] = static_cast<char>('0' + record % 10);
            record /= 10;
        } while (record != 0);
        while (n != 0) {
            buffer_[used_++] = number[--n];
        }
        buffer_[used_++] = ' ';
        std::memcpy(buffer_ + used_, text, size);
        used_ += size;
        buffer_[used_++] = '\n';
    }
    void flush()
    {
        std::size_t done = 0;
        while (done < used_ && !failed_) {
            const ssize_t count = write(1, buffer_ + done, used_ - done);
            failed_ = count <= 0;
            done += count > 0 ? static_cast<std::size_t>(count) : 0;
        }
        used_ = 0;
    }
    bool failed() const { return failed_; }

private:
    char buffer_[1 << 20]{};
    std::size_t used_ = 0;
    bool failed_ = false;
};

// Loads the token [p, end) into `value`, or returns the message that refuses it.
const char* parseOperand(const unsigned char* p, const unsigned char* end, mpz_t value)
{
    std::size_t size = static_cast<std::size_t>(end - p);
    if (size > kMaxKept) {
        size = kMaxKept;
        end = p + size;
    }
    if (size == 0 || (p[0] == '0' && size > 1)) {
        return kIllegal;
    }
    const bool negative = p[0] == '-';
    const unsigned char* digits = p + (negative ? 1 : 0);
    const auto count = static_cast<std::size_t>(end - digits);
    if (count > kMaxDigits) {
        return kTooLarge;
    }
    if (count == 0 || (digits[0] == '0' && count > 1)) {
        return kIllegal;
    }
    unsigned char values[kMaxDigits];
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = static_cast<unsigned char>(digits[i] - '0');
        if (values[i] > 9) {
            return kIllegal;
        }
    }
    if (values[0] == 0) {
        mpz_set_ui(value, 0);
        return nullptr;
    }
    mp_limb_t* limbs = mpz_limbs_write(value, static_cast<mp_size_t>(count / 19 + 2));
    const mp_size_t n = mpn_set_str(limbs, values, count, 10);
    mpz_limbs_finish(value, negative ? -n : n);
    return nullptr;
}

} // namespace

int main()
{
    const std::vector<unsigned char> data = readAll("in.txt");
    const unsigned char* p = data.data();
    const unsigned char* const end = p + data.size();
    auto skipSpace = [&] {
        while (p != end && isSpace(*p)) {
            ++p;
        }
    };
    auto token = [&](const unsigned char*& start) {
        skipSpace();
        start = p;
        while (p != end && !isSpace(*p)) {
            ++p;
        }
        return p;
    };

    static Output out;
    mpz_t left;
    mpz_t right;
    mpz_t result;
    mpz_inits(left, right, result, nullptr);
    mp_limb_t scratch[32];
    unsigned char digits[kMaxDigits * 2 + 40];
    char text[kMaxDigits * 2 + 40];
    for (std::int64_t record = 1; !out.failed(); ++record) {
        skipSpace();
        if (p == end || *p == '@') {
            break;
        }
        const unsigned char op = *p++;
        const unsigned char* start = nullptr;
        const unsigned char* stop = token(start);
        const char* error = parseOperand(start, stop, left);
        if (error == nullptr) {
            stop = token(start);
            error = parseOperand(start, stop, right);
        }
        if (error == nullptr) {
            switch (op) {
            case '+': mpz_add(result, left, right); break;
            case '-': mpz_sub(result, left, right); break;
            case '*':
                // A product of n- and m-digit factors has n + m - 1 digits at least.
                if (mpz_sgn(left) != 0 && mpz_sgn(right) != 0 &&
                    mpz_sizeinbase(left, 10) + mpz_sizeinbase(right, 10) > kMaxDigits + 3) {
                    error = kTooLarge;
                } else {
                    mpz_mul(result, left, right);
                }
                break;
            case '/':
            case '%':
                if (mpz_sgn(right) == 0) {
                    error = kDivideZero;
                } else if (op == '/') {
                    mpz_tdiv_q(result, left, right);
                } else {
                    mpz_tdiv_r(result, left, right);
                }
                break;
            default: error = kIllegalOp; break;
            }
        }
        if (error != nullptr) {
            out.line(record, error, std::strlen(error));
            continue;
        }
        const auto size = static_cast<mp_size_t>(mpz_size(result));
        if (size == 0) {
            out.line(record, "0", 1);
            continue;
        }
        if (size > 12) { // 12 limbs hold 231 digits; 11 at most 213
            error = kTooLarge;
        } else {
            mpn_copyi(scratch, mpz_limbs_read(result), size);
            const std::size_t count = mpn_get_str(digits, 10, scratch, size);
            if (count > kMaxDigits) {
                error = kTooLarge;
            } else {
                std::size_t n = 0;
                if (mpz_sgn(result) < 0) {
                    text[n++] = '-';
                }
                for (std::size_t i = 0; i < count; ++i) {
                    text[n++] = static_cast<char>('0' + digits[i]);
                }
                out.line(record, text, n);
            }
        }
        if (error != nullptr) {
            out.line(record, error, std::strlen(error));
        }
    }
    mpz_clears(left, right, result, nullptr);
    out.flush();
    if (out.failed()) {
        std::fputs("gmp_baseline: cannot write standard output\n", stderr);
        return 1;
    }
    return 0;
}
