#include "app/output_file.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace bigcalc {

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
            // A full non-blocking output is waited on. A descriptor in error
            // or hung up is reported ready: the next write then fails with its
            // own errno (EPIPE, or the signal SIGPIPE). A wait interrupted by
            // a signal is tried again, with the write, as a write would be.
            pollfd wanted{fd_, POLLOUT, 0};
            if (::poll(&wanted, 1, -1) < 0 && errno != EINTR) {
                error_ = errno;
            }
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    return error_ == 0;
}

} // namespace bigcalc
