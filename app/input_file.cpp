#include "app/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bigcalc {

InputFile::InputFile(const char* name) : name_(name)
{
    fd_ = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        // Not there for this user to read is no input; the system failing to
        // open a file that is there is a failure.
        if (errno != ENOENT && errno != ENOTDIR && errno != EACCES && errno != EPERM && errno != ELOOP) {
            throw InputError("cannot open " + name_ + ": " + std::strerror(errno));
        }
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        // The file is there, but the system cannot say what it is (an I/O
        // error, too little memory): a failure, as a failed read is.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        throw InputError("cannot open " + name_ + ": " + std::strerror(error));
    }
    regular_ = S_ISREG(status.st_mode);
    if (S_ISDIR(status.st_mode)) {
        // A directory opens but has no bytes to give: it is no input at all.
        ::close(fd_);
        fd_ = -1;
    }
}

InputFile::~InputFile()
{
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t InputFile::read(char* buffer, std::size_t size)
{
    if (fd_ < 0) {
        return 0;
    }
    for (;;) {
        const ssize_t count = ::read(fd_, buffer, size);
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            throw InputError("cannot read " + name_ + ": " + std::strerror(errno));
        }
    }
}

bool InputFile::isAlsoOpenAs(int fd) const
{
    struct stat input {};
    struct stat other {};
    if (fd_ < 0 || ::fstat(fd_, &input) != 0 || ::fstat(fd, &other) != 0) {
        return false;
    }
    // As cat decides it: the same regular file, and bytes left to read. An
    // output that emptied the file first (`bigcalc > in.txt`) leaves none.
    return S_ISREG(other.st_mode) && input.st_dev == other.st_dev && input.st_ino == other.st_ino &&
           ::lseek(fd_, 0, SEEK_CUR) < input.st_size;
}

} // namespace bigcalc
