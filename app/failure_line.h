#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace bigcalc {

// The line on standard error of a run that failed, "bigcalc: <what>" or
// "bigcalc: <what>: <cause>" and a line feed, built in `line`: a longer cause
// (a system's message can be anything) is cut short, the line feed kept.
// Returns the line's length. Allocates nothing, so that it can report
// running out of memory.
inline constexpr std::size_t kMaxFailureLine = 1024;
inline std::size_t failureLine(char (&line)[kMaxFailureLine], const char* what, const char* cause)
{
    std::size_t used = 0;
    for (const char* text : {"bigcalc: ", what, cause == nullptr ? "" : ": ", cause == nullptr ? "" : cause}) {
        // Room is kept for the line feed.
        const std::size_t size = std::min(std::strlen(text), kMaxFailureLine - 1 - used);
        std::copy_n(text, size, line + used);
        used += size;
    }
    line[used++] = '\n';
    return used;
}

} // namespace bigcalc
