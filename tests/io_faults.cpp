// Preloaded into bigcalc by the end-to-end tests to make its reads and writes
// go wrong the ways real files, disks and pipes make them go wrong, as set
// by the environment:
//
//   FAIL_READ_AFTER=N   read(2) on any descriptor but the standard ones fails
//                       with EIO once N bytes have been read from them, as a
//                       failing disk would; reads before that are cut short
//                       so that they stop exactly there.
//   READ_EINTR=1        every other such read fails with EINTR first, as a
//                       read interrupted by a signal does.
//   WRITE_FAULTS=...    writes to standard output, in turn: "short" takes 1
//                       to 7 bytes of each, "eintr" fails every third with
//                       EINTR, "eagain" every third with EAGAIN, as a full
//                       non-blocking pipe does, "zero" makes every one take
//                       nothing and report no error, as a device that
//                       takes no more does; and poll(2): "pollintr" makes
//                       every other one fail with EINTR, as a signal does,
//                       "pollfail" every one with ENOMEM, as the kernel's
//                       own shortage does; any combination, by commas.
//   FAIL_CLOSE=E        close(2) of standard output closes it and then fails
//                       with the errno E, as a file system that reports a
//                       delayed write error only at the close does (EIO).
//   FAIL_WRITE_AFTER=N  writes to standard output fail with EIO once N bytes
//                       are written, and are cut short to stop exactly there.
//   FAIL_OPEN=E         opening "in.txt" fails with the errno E, as it does
//                       with too many files open (EMFILE) or too little
//                       memory (ENOMEM).
//   FAIL_OPEN_NULL=E    opening "/dev/null" fails with the errno E, as it
//                       does with a full file table (ENFILE).
//   STANDARD_OPEN=1     opening "in.txt" while a standard descriptor is
//                       closed ends the process with status 99: in.txt would
//                       be opened onto it.
//   FAIL_FSTAT=E        fstat(2) on any descriptor but the standard ones
//                       fails with the errno E, as it does on a failing disk
//                       (EIO) or with too little memory (ENOMEM).

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);
using WriteFunction = ssize_t (*)(int, const void*, size_t);

long long setting(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoll(value) : -1;
}

// Bytes left before a descriptor fails: -1 for never. A call is cut short
// to stop exactly where the budget ends.
class Budget {
public:
    explicit Budget(const char* name) : remaining_(setting(name)) {}

    [[nodiscard]] bool spent() const { return remaining_ == 0; }

    [[nodiscard]] size_t limit(size_t n) const
    {
        return remaining_ > 0 && n > static_cast<size_t>(remaining_) ? static_cast<size_t>(remaining_) : n;
    }

    ssize_t take(ssize_t count)
    {
        if (count > 0 && remaining_ > 0) {
            remaining_ -= count;
        }
        return count;
    }

private:
    long long remaining_;
};

bool writeFault(const char* fault)
{
    const char* faults = std::getenv("WRITE_FAULTS");
    return faults != nullptr && std::strstr(faults, fault) != nullptr;
}

using OpenFunction = int (*)(const char*, int, ...);

// An open of "in.txt" or "/dev/null" made to fail, or the real one.
int openOrFail(const char* function, const char* path, int flags, va_list rest)
{
    const bool inTxt = std::strcmp(path, "in.txt") == 0;
    const long long error = inTxt                                 ? setting("FAIL_OPEN")
                            : std::strcmp(path, "/dev/null") == 0 ? setting("FAIL_OPEN_NULL")
                                                                  : -1;
    if (error > 0) {
        errno = static_cast<int>(error);
        return -1;
    }
    if (inTxt && setting("STANDARD_OPEN") == 1) {
        for (int fd = 0; fd <= 2; ++fd) {
            if (fcntl(fd, F_GETFD) == -1) {
                _exit(99);
            }
        }
    }
    const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, function));
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(rest, unsigned)) : 0;
    return next(path, flags, mode);
}

} // namespace

// With 64-bit file offsets open may be open64: both are the shim's.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): glibc names them with reserved names
extern "C" int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrFail("open", path, flags, rest);
    va_end(rest);
    return fd;
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = openOrFail("open64", path, flags, rest);
    va_end(rest);
    return fd;
}

extern "C" ssize_t read(int fd, void* buf, size_t nbytes) // the names of unistd.h
{
    static const auto next = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    static Budget budget("FAIL_READ_AFTER");
    static const bool interrupt = setting("READ_EINTR") == 1;
    static unsigned long calls = 0;
    if (fd <= 2) {
        return next(fd, buf, nbytes);
    }
    if (interrupt && calls++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    if (budget.spent()) {
        errno = EIO;
        return -1;
    }
    return budget.take(next(fd, buf, budget.limit(nbytes)));
}

extern "C" ssize_t write(int fd, const void* buf, size_t n)
{
    static const auto next = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
    static const bool shortWrites = writeFault("short");
    static const bool interrupt = writeFault("eintr");
    static const bool wouldBlock = writeFault("eagain");
    static const bool takesNothing = writeFault("zero");
    static Budget budget("FAIL_WRITE_AFTER");
    static unsigned long calls = 0;
    if (fd != 1) {
        return next(fd, buf, n);
    }
    const unsigned long call = calls++;
    if (interrupt && call % 3 == 0) {
        errno = EINTR;
        return -1;
    }
    if (wouldBlock && call % 3 == 1) {
        errno = EAGAIN;
        return -1;
    }
    if (takesNothing) {
        return 0;
    }
    if (shortWrites && n > 1 + call % 7) {
        n = 1 + call % 7;
    }
    if (budget.spent()) {
        errno = EIO;
        return -1;
    }
    return budget.take(next(fd, buf, budget.limit(n)));
}

namespace {

template <typename Status>
int fstatOrFail(const char* function, int fd, Status* buf)
{
    const long long error = setting("FAIL_FSTAT");
    if (error > 0 && fd > 2) {
        errno = static_cast<int>(error);
        return -1;
    }
    using Fstat = int (*)(int, Status*);
    const auto next = reinterpret_cast<Fstat>(dlsym(RTLD_NEXT, function));
    return next(fd, buf);
}

} // namespace

// With 64-bit file offsets fstat may be fstat64: both are the shim's.
extern "C" int fstat(int fd, struct stat* buf) { return fstatOrFail("fstat", fd, buf); }
extern "C" int fstat64(int fd, struct stat64* buf) { return fstatOrFail("fstat64", fd, buf); }

using PollFunction = int (*)(pollfd*, nfds_t, int);
using CloseFunction = int (*)(int);

extern "C" int poll(pollfd* fds, nfds_t nfds, int timeout)
{
    static const auto next = reinterpret_cast<PollFunction>(dlsym(RTLD_NEXT, "poll"));
    static const bool interrupt = writeFault("pollintr");
    static const bool fails = writeFault("pollfail");
    static unsigned long calls = 0;
    if (interrupt && calls++ % 2 == 0) {
        errno = EINTR;
        return -1;
    }
    if (fails) {
        errno = ENOMEM;
        return -1;
    }
    return next(fds, nfds, timeout);
}

extern "C" int close(int fd)
{
    static const auto next = reinterpret_cast<CloseFunction>(dlsym(RTLD_NEXT, "close"));
    const long long error = setting("FAIL_CLOSE");
    const int result = next(fd);
    if (fd == 1 && error > 0) {
        errno = static_cast<int>(error);
        return -1;
    }
    return result;
}
