#pragma once

#include <string>

#include "app/byte_streams.h"

namespace bigcalc {

// A file read with read(2), block by block, as the records' source.
//
// A file that is not there to read reads as empty, and the run then writes
// nothing and succeeds: one that is missing (ENOENT, ENOTDIR), that this
// user may not read (EACCES, EPERM), a loop of links (ELOOP), and a
// directory. Any other failure to open it, such as too many open files or
// too little memory, or to learn what the opened file is (fstat), is a
// failure of the run: InputError("cannot open <name>: <reason>"). So is a
// read that fails once the file is open: InputError("cannot read <name>:
// <reason>").
class InputFile : public ByteSource {
public:
    explicit InputFile(const char* name);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() override;

    std::size_t read(char* buffer, std::size_t size) override;
    [[nodiscard]] bool mayWait() const override { return !regular_; }

    // True when `fd` is open on this same file, a regular one, and this file
    // still has bytes to read: writing there would feed the run its own
    // output, until the disk is full (as `bigcalc >> in.txt` would).
    [[nodiscard]] bool isAlsoOpenAs(int fd) const;

private:
    std::string name_;
    int fd_ = -1; // -1: nothing to read
    bool regular_ = true;
};

} // namespace bigcalc
