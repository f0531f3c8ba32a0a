#include "app/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

InputFile::InputFile(const char* name) : name_(name)
{
    fd_ = ::open(name, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || S_ISDIR(status.st_mode))) {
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
