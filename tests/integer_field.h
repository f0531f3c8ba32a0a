#pragma once

// How an integer's decimal text is written as one field by the standard
// library's rules, which StrInt's `<<` follows: the sign "+" under showpos
// for a text without one, then padded with `fill` to `width`, on the left
// by default, on the right for std::left, and between the sign and the
// digits for std::internal.

#include <cstddef>
#include <ios>
#include <string>

inline std::string integerField(std::string text, std::streamsize width, char fill, std::ios_base::fmtflags adjust,
                                bool showpos)
{
    if (showpos && text.front() != '-') {
        text.insert(0, 1, '+');
    }
    const auto size = static_cast<std::streamsize>(text.size());
    const std::string padding(width > size ? static_cast<std::size_t>(width - size) : 0, fill);
    if (adjust == std::ios_base::left) {
        return text + padding;
    }
    if (adjust == std::ios_base::internal && (text.front() == '-' || text.front() == '+')) {
        return text.substr(0, 1) + padding + text.substr(1);
    }
    return padding + text;
}
