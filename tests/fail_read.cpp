// Preloaded into bigcalc by the end-to-end tests: read(2) on any descriptor
// but the standard ones fails with EIO once FAIL_READ_AFTER bytes have been
// read from them, as a failing disk would. Reads before that are cut short so
// that they stop exactly there.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

using ReadFunction = ssize_t (*)(int, void*, size_t);

long long remaining = -2; // -2: not yet looked up; -1: never fail

} // namespace

extern "C" ssize_t read(int fd, void* buf, size_t nbytes) // the names of unistd.h
{
    static const auto next = reinterpret_cast<ReadFunction>(dlsym(RTLD_NEXT, "read"));
    if (fd <= 2) {
        return next(fd, buf, nbytes);
    }
    if (remaining == -2) {
        const char* limit = std::getenv("FAIL_READ_AFTER");
        remaining = limit != nullptr ? std::atoll(limit) : -1;
    }
    if (remaining == 0) {
        errno = EIO;
        return -1;
    }
    if (remaining > 0 && nbytes > static_cast<size_t>(remaining)) {
        nbytes = static_cast<size_t>(remaining);
    }
    const ssize_t count = next(fd, buf, nbytes);
    if (count > 0 && remaining > 0) {
        remaining -= count;
    }
    return count;
}
