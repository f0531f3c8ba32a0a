// bigcalc: evaluates the records of "in.txt" in the current directory and
// writes one numbered line per record to standard output. Takes no arguments
// and reads no standard input.

#include <unistd.h>

#include <cstring>
#include <exception>
#include <new>

#include "app/batch.h"
#include "app/input_file.h"
#include "app/output_file.h"

namespace {

// The one line on standard error of a run that failed. Allocates nothing, so
// that it can report running out of memory.
int fail(const char* what, const char* cause = nullptr)
{
    OutputFile err(STDERR_FILENO);
    err.write("bigcalc: ", std::strlen("bigcalc: "));
    err.write(what, std::strlen(what));
    if (cause != nullptr) {
        err.write(": ", 2);
        err.write(cause, std::strlen(cause));
    }
    err.write("\n", 1);
    return 1;
}

} // namespace

int main()
{
    // Every line goes out through write(2); nothing else writes to it.
    OutputFile out(STDOUT_FILENO);
    int status = 0;
    try {
        // A missing or unreadable file reads as empty: no output, status 0.
        InputFile in("in.txt");
        runBatch(in, out);
    } catch (const std::bad_alloc&) {
        status = fail("out of memory");
    } catch (const std::exception& error) {
        // A failed read of in.txt, or anything else the run could not go on from.
        status = fail(error.what());
    } catch (...) {
        status = fail("unexpected failure");
    }
    // The lines collected before any failure have been written on the way
    // out of runBatch; a write that failed is reported with its own errno.
    if (out.error() != 0) {
        status = fail("cannot write standard output", std::strerror(out.error()));
    }
    return status;
}
