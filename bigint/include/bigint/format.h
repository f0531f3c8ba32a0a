#pragma once

// fmt's formatter for StrInt: fmt::format("{:>+#40x}", x) writes a StrInt as
// fmt 9 writes a built-in integer, from the same format options:
//
//     [[fill]align][sign]["#"]["0"][width][type]
//
// fill and align ('<', '>', '^'; right by default), sign ('+', '-', ' '), '#'
// for the prefixes 0b, 0B, 0 (octal, not for zero), 0x and 0X, '0' for zeros
// between the sign and prefix and the digits, a width given there or from an
// argument ({:{}}, {0:{1}}), and the types d, x, X, o, b and B. Two
// differences, both deliberate: '0' together with an alignment is ignored,
// as the C++20 standard's integer formatting says (fmt 9 puts zeros where
// the fill would go); and the types c and L are refused, since a number of
// up to 200 digits is no character and the library ignores locales. Every
// format fmt refuses for an integer is refused too, at compile time where fmt
// checks format strings then. The digits come from the compiled library
// (to_string of a FieldFormat, which << writes with too), so a zero read as
// "-0" prints as << prints it.
//
// Header-only: the compiled library needs no fmt. Include it where fmt is,
// after or instead of <fmt/format.h>.

// First, so that an older language mode stops at the library's own words.
#include "bigint/strint.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

template <>
struct fmt::formatter<bigint::StrInt> {
    constexpr auto parse(format_parse_context& ctx) -> format_parse_context::iterator
    {
        const char* it = ctx.begin();
        const char* const end = ctx.end();
        const auto at = [&](char c) { return it != end && *it == c; };
        const auto atDigit = [&] { return it != end && *it >= '0' && *it <= '9'; };
        if (it == end || *it == '}') {
            return it;
        }
        // An alignment, after a fill of one character (of up to four bytes,
        // told by its first) or alone.
        const auto lead = static_cast<unsigned char>(*it);
        const int length = lead >= 0xf8 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        const char* const align = end - it > length && isAlign(it[length]) ? it + length : it;
        if (isAlign(*align)) {
            if (align != it && *it == '{') {
                throw format_error("invalid fill character '{'");
            }
            format_.fill = align != it ? std::string_view(it, static_cast<std::size_t>(align - it)) : " ";
            format_.align = *align == '<' ? Align::left : *align == '>' ? Align::right : Align::center;
            aligned_ = true;
            it = align + 1;
        }
        if (at('+') || at('-') || at(' ')) {
            format_.plus = *it == '-' ? '\0' : *it;
            ++it;
        }
        format_.prefix = at('#');
        it += format_.prefix ? 1 : 0;
        if (at('0')) {
            if (!aligned_) {
                format_.align = Align::internal;
                format_.fill = "0";
            }
            ++it;
        }
        if (atDigit()) {
            format_.width = static_cast<std::size_t>(parseNumber(it, end));
        } else if (at('{')) {
            ++it;
            if (at('0')) {
                ctx.check_arg_id(widthId_ = 0);
                ++it;
            } else if (atDigit()) {
                ctx.check_arg_id(widthId_ = parseNumber(it, end));
            } else {
                widthId_ = ctx.next_arg_id();
            }
            ctx.check_dynamic_spec(widthId_);
            if (!at('}')) {
                throw format_error("invalid format string");
            }
            ++it;
        }
        if (at('.')) {
            throw format_error("precision not allowed for this argument type");
        }
        if (it != end && *it != '}') {
            // Not c or L, which fmt takes for an integer: no character has
            // 200 digits, and the library ignores locales.
            const std::size_t type = std::string_view("dxXobB").find(*it);
            if (type == std::string_view::npos) {
                throw format_error("invalid type specifier");
            }
            format_.base = type == 0 ? 10 : type < 3 ? 16 : type == 3 ? 8 : 2;
            format_.uppercase = *it == 'X' || *it == 'B';
            ++it;
        }
        return it;
    }

    template <typename FormatContext>
    auto format(const bigint::StrInt& value, FormatContext& ctx) const -> decltype(ctx.out())
    {
        bigint::FieldFormat format = format_;
        if (widthId_ >= 0) {
            // An integer argument of 0 to INT_MAX, as fmt takes a width.
            const auto width = [](auto given) -> std::size_t {
                using T = decltype(given);
                if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
                    if (std::cmp_less(given, 0) || std::cmp_greater(given, INT_MAX)) {
                        throw format_error(std::cmp_less(given, 0) ? "negative width" : "number is too big");
                    }
                    return static_cast<std::size_t>(given);
                } else {
                    throw format_error("width is not integer");
                }
            };
            format.width = visit_format_arg(width, ctx.arg(widthId_));
        }
        const std::string text = bigint::to_string(value, format);
        return std::copy(text.begin(), text.end(), ctx.out());
    }

private:
    using Align = bigint::FieldFormat::Align;

    static constexpr bool isAlign(char c) { return c == '<' || c == '>' || c == '^'; }

    // A width or an argument's number, as fmt reads it: at most INT_MAX, in
    // at most ten digits.
    static constexpr int parseNumber(const char*& it, const char* end)
    {
        long long number = 0;
        for (int digits = 1; it != end && *it >= '0' && *it <= '9'; ++it, ++digits) {
            number = number * 10 + (*it - '0');
            if (digits > 10 || number > INT_MAX) {
                throw format_error("number is too big");
            }
        }
        return static_cast<int>(number);
    }

    bigint::FieldFormat format_;
    bool aligned_ = false;
    int widthId_ = -1; // the argument that gives the width, or -1
};
