#pragma once

#include <exception>
#include <string>
#include <utility>

#include "bigint/digit_text.h"
#include "bigint/export.h"

namespace bigint::inline BIGINT_ABI {

// The errors a record can raise. Each is thrown by value where the failure is
// detected and caught, as a `MyExcept&`, only in the record loop, which writes
// `message()` in place of the record's result. A program built with
// -fno-exceptions compiles against these headers, but each error ends it
// (std::terminate): they are the library's only way to report one.
//
// The std::exception base is for other programs that use the library: a
// handler of std::exception sees these errors too, with what() == message().
// Their type information is the library's own, seen alike by every program
// that links it, so that each error is caught by its type across the
// boundary of a shared library.
class BIGINT_EXPORT MyExcept : public std::exception {
public:
    explicit MyExcept(std::string message) : message_(std::move(message)) {}
    ~MyExcept() override;

    // The text written on the record's line; it ends with a full stop and
    // holds no line end.
    [[nodiscard]] std::string message() const { return message_; }

    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The record's operator character is none of + - * / %.
class BIGINT_EXPORT MyIllegalOp : public MyExcept {
public:
    MyIllegalOp() : MyExcept("Illegal Operator.") {}
    ~MyIllegalOp() override;
};

// An operand text that is not a decimal integer: empty, a leading zero, a lone
// '-', or a character other than a digit.
class BIGINT_EXPORT MyIllegal : public MyExcept {
public:
    MyIllegal() : MyExcept("Illegal Number.") {}
    ~MyIllegal() override;
};

// An operand or a result of more than 200 digits.
class BIGINT_EXPORT MyTooLarge : public MyExcept {
public:
    MyTooLarge() : MyExcept("Too Large Number.") {}
    ~MyTooLarge() override;
};

// The right operand of / or % is zero.
class BIGINT_EXPORT MyDivideZero : public MyExcept {
public:
    MyDivideZero() : MyExcept("Divide By Zero.") {}
    ~MyDivideZero() override;
};

} // namespace bigint::inline BIGINT_ABI
