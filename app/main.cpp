// bigcalc: evaluates the records of "in.txt" in the current directory and
// writes one numbered line per record to standard output. Takes no arguments
// and reads no standard input.

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

#include "app/batch.h"
#include "app/input_file.h"

namespace {

// The one line on standard error of a run that failed. Allocates nothing, so
// that it can report running out of memory.
int fail(const char* what, const char* cause = nullptr)
{
    std::cerr << "bigcalc: " << what;
    if (cause != nullptr) {
        std::cerr << ": " << cause;
    }
    std::cerr << '\n';
    return 1;
}

} // namespace

int main()
{
    // Standard output gets a buffer of its own instead of one stdio call per
    // write; nothing else writes to it.
    std::ios_base::sync_with_stdio(false);

    int status = 0;
    try {
        // A missing or unreadable file reads as empty: no output, status 0.
        InputFile in("in.txt");
        runBatch(in, std::cout);
    } catch (const std::bad_alloc&) {
        status = fail("out of memory");
    } catch (const std::exception& error) {
        // A failed read of in.txt, or anything else the run could not go on from.
        status = fail(error.what());
    } catch (...) {
        status = fail("unexpected failure");
    }

    std::cout.flush();
    if (!std::cout) {
        const int cause = errno;
        status = fail("cannot write standard output", cause != 0 ? std::strerror(cause) : nullptr);
    }
    return status;
}
