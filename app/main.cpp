// bigcalc: evaluates the records of "in.txt" in the current directory and
// writes one numbered line per record to standard output. Takes no arguments.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "app/batch.h"
#include "app/record_io.h"

int main()
{
    // Standard output gets a buffer of its own instead of one stdio call per
    // write; nothing else writes to it.
    std::ios_base::sync_with_stdio(false);

    // A missing or unreadable file reads as empty: no output, status 0.
    InputFile in;
    runBatch(in.stream(), std::cout);

    std::cout.flush();
    if (!std::cout) {
        const int cause = errno;
        std::cerr << "bigcalc: cannot write standard output"
                  << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << '\n';
        return 1;
    }
    return 0;
}
