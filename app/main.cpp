// bigcalc: evaluates the records of "in.txt" in the current directory and
// writes one numbered line per record to standard output. Takes no arguments
// and reads no standard input.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

#include "app/batch.h"
#include "app/failure_line.h"
#include "app/input_file.h"
#include "app/output_file.h"

namespace {

// The one line on standard error of a run that failed (failure_line.h),
// written with one write(2), so that the lines of runs sharing a standard
// error (as under xargs -P) never interleave. Returns the run's status, 1.
int fail(const char* what, const char* cause = nullptr)
{
    char line[bigcalc::kMaxFailureLine];
    bigcalc::OutputFile(STDERR_FILENO).write(line, bigcalc::failureLine(line, what, cause));
    return 1;
}

// Standard input and standard error, where a caller left them closed, are
// opened onto /dev/null, so that in.txt is never opened onto them and the
// failure line goes nowhere rather than into a file. Returns 0, or the errno
// of an open of /dev/null that failed: the run cannot go on safely then.
int reopenClosedInputAndError()
{
    for (const int fd : {STDIN_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1) {
            // The lowest free descriptor: fd itself, or standard output
            // when that is closed too, moved to fd below.
            const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (opened < 0) {
                return errno;
            }
            if (opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    }
    return 0;
}

// Memory put aside at the start and given back when an allocation fails, so
// that the failure can still be thrown and said: throwing takes memory too,
// and a run that starts short of it leaves the C++ runtime none of its own.
void* reserve = nullptr;

[[noreturn]] void releaseReserve()
{
    std::free(reserve);
    reserve = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

} // namespace

int main()
{
    reserve = std::malloc(std::size_t{1} << 16);
    if (reserve == nullptr) {
        return fail("out of memory");
    }
    std::set_new_handler(releaseReserve);
    // Opened onto a closed standard output, /dev/null would hide the lines:
    // it stays closed, and is reported.
    const bool outputOpen = ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
    if (const int error = reopenClosedInputAndError(); error != 0) {
        return fail("cannot open /dev/null", std::strerror(error));
    }
    if (!outputOpen) {
        return fail("cannot write standard output", std::strerror(EBADF));
    }
    // Every line goes out through write(2); nothing else writes to it.
    bigcalc::OutputFile out(STDOUT_FILENO);
    int status = 0;
    try {
        // A missing or unreadable file reads as empty: no output, status 0.
        bigcalc::InputFile in("in.txt");
        // Output appended to in.txt itself would be read back as records.
        if (in.isAlsoOpenAs(STDOUT_FILENO)) {
            return fail("in.txt: input file is output file");
        }
        bigcalc::runBatch(in, out);
    } catch (const std::bad_alloc&) {
        status = fail("out of memory");
    } catch (const std::exception& error) {
        // A failed open or read of in.txt, or anything else the run could
        // not go on from.
        status = fail(error.what());
    } catch (...) {
        status = fail("unexpected failure");
    }
    // The lines collected before any failure have been written on the way
    // out of runBatch; a write that failed is reported with its own errno,
    // unless the run had failed already: one line, the first failure. (Once
    // a write fails the loop stops, so no later failure can come after it.)
    if (status == 0 && out.error() != 0) {
        status = fail("cannot write standard output", std::strerror(out.error()));
    }
    // A file system may report a delayed write error only at the close (NFS
    // does), so standard output is closed here and its failure is a failed
    // write, as coreutils' close_stdout says it. After EINTR Linux has
    // closed the descriptor all the same, and nothing is known to be lost.
    if (status == 0 && ::close(STDOUT_FILENO) != 0 && errno != EINTR) {
        status = fail("cannot write standard output", std::strerror(errno));
    }
    return status;
}
