#pragma once

#include <string>

#include "app/record_reader.h"

// A file read with read(2), block by block, as the records' source.
//
// A file that is missing, cannot be opened, or is a directory reads as empty:
// the run then writes nothing and succeeds. A read that fails once the file
// is open throws InputError("cannot read <name>: <reason>").
class InputFile : public ByteSource {
public:
    explicit InputFile(const char* name);
    ~InputFile() override;

    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string name_;
    int fd_ = -1; // -1: nothing to read
};
