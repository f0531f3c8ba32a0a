#include "app/output_file.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace bigcalc {

namespace {

// Waits until `fd` can take more bytes; returns 0, or the errno of a poll
// that failed. A descriptor in error or hung up is reported ready: the next
// write then fails with its own errno (EPIPE, or the signal SIGPIPE).
int waitUntilWritable(int fd)
{
    pollfd wanted{fd, POLLOUT, 0};
    for (;;) {
        if (::poll(&wanted, 1, -1) >= 0) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

} // namespace

bool OutputFile::write(const char* data, std::size_t size)
{
    while (size > 0 && error_ == 0) {
        const ssize_t count = ::write(fd_, data, size);
        if (count > 0) {
            data += count;
            size -= static_cast<std::size_t>(count);
        } else if (count == 0) {
            // Nothing taken and no error: a device that takes no more. Trying
            // again would never end.
            error_ = EIO;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            error_ = waitUntilWritable(fd_);
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    return error_ == 0;
}

} // namespace bigcalc
