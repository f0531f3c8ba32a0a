#pragma once

// The shape every output of bigcalc must have, whatever its input: lines
// numbered 1, 2, 3, ... without a gap, each the number, one blank, and either
// a canonical integer (an optional '-', no leading zero, never "-0", at most
// 200 digits) or one of the four messages, each ended by a line feed.

#include <cstddef>
#include <string>
#include <string_view>

// Returns "" when `output` has that shape, else what is wrong with it.
// `records`, when given, receives the number of lines.
inline std::string outputShapeError(std::string_view output, std::size_t* records = nullptr)
{
    std::size_t line = 0;
    while (!output.empty()) {
        ++line;
        const std::size_t end = output.find('\n');
        if (end == std::string_view::npos) {
            return "line " + std::to_string(line) + " has no line feed";
        }
        const std::string_view text = output.substr(0, end);
        output.remove_prefix(end + 1);
        const std::string number = std::to_string(line) + " ";
        if (text.substr(0, number.size()) != number) {
            return "line " + std::to_string(line) + " is not numbered " + std::to_string(line) + ": " +
                   std::string(text.substr(0, 40));
        }
        const std::string_view result = text.substr(number.size());
        if (result == "Illegal Operator." || result == "Illegal Number." || result == "Too Large Number." ||
            result == "Divide By Zero.") {
            continue;
        }
        std::string_view digits = result;
        if (!digits.empty() && digits.front() == '-') {
            digits.remove_prefix(1);
            if (digits == "0") {
                return "line " + std::to_string(line) + " is a negative zero";
            }
        }
        bool canonical = !digits.empty() && digits.size() <= 200 && (digits.front() != '0' || digits.size() == 1);
        for (const char c : digits) {
            canonical = canonical && c >= '0' && c <= '9';
        }
        if (!canonical) {
            return "line " + std::to_string(line) +
                   " is neither an integer nor a message: " + std::string(result.substr(0, 40));
        }
    }
    if (records != nullptr) {
        *records = line;
    }
    return "";
}
