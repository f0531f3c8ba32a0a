// Text input keeps only the first bytes of a long token, and so does the
// record loop's block reader. Checks that on arbitrary bytes both read the
// same sequence of outcomes as reading every token whole would, the block
// reader in reads of a size the input chooses.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/record_reader.h"
#include "bigint/digit_text.h"
#include "bigint/errors.h"
#include "bigint/strint.h"
#include "memory_source.h"

using bigint::MyExcept;
using bigint::StrInt;

namespace {

using namespace bigcalc;

// The outcomes of reading tokens one by one until the stream fails.
std::string boundedReads(const std::string& input)
{
    std::istringstream in(input);
    std::string log;
    StrInt value("0");
    while (in) {
        try {
            in >> value;
            log += to_string(value) + "\n";
        } catch (const MyExcept& error) {
            log += error.message() + "\n";
        }
    }
    return log;
}

// The same through the block reader, `chunk` bytes a read, until it finds
// no token.
std::string blockReads(const std::string& input, std::size_t chunk)
{
    MemorySource source(input, chunk);
    RecordReader reader(source, 256);
    std::string log;
    StrInt value("0");
    for (;;) {
        const std::string_view token = reader.readToken();
        try {
            value.assign(token);
            log += to_string(value) + "\n";
        } catch (const MyExcept& error) {
            log += error.message() + "\n";
        }
        if (token.empty()) {
            return log;
        }
    }
}

// The same, splitting the whole input into tokens first.
std::string wholeReads(const std::string& input)
{
    std::string log;
    std::size_t pos = 0;
    for (;;) {
        while (pos < input.size() && bigint::isTokenSpace(static_cast<unsigned char>(input[pos]))) {
            ++pos;
        }
        const std::size_t start = pos;
        while (pos < input.size() && !bigint::isTokenSpace(static_cast<unsigned char>(input[pos]))) {
            ++pos;
        }
        const std::string token = input.substr(start, pos - start);
        try {
            const StrInt value(token);
            log += to_string(value) + "\n";
        } catch (const MyExcept& error) {
            log += error.message() + "\n";
        }
        if (pos == input.size()) {
            // A token that reached the end leaves the stream at its end, and
            // the next read fails with no token at all.
            if (!token.empty()) {
                log += "Illegal Number.\n";
            }
            return log;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Long runs of one byte make the long tokens that the bound cuts short.
    std::string input;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xff && i + 2 < size) {
            input.append(static_cast<std::size_t>(data[i + 1]) * 4, static_cast<char>(data[i + 2]));
            i += 2;
        } else {
            input += static_cast<char>(data[i]);
        }
    }
    const std::string bounded = boundedReads(input);
    const std::string whole = wholeReads(input);
    if (bounded != whole) {
        std::fprintf(stderr, "bounded reads:\n%s\nwhole reads:\n%s\n", bounded.c_str(), whole.c_str());
        std::abort();
    }
    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 64;
    const std::string blocks = blockReads(input, chunk);
    if (blocks != whole) {
        std::fprintf(stderr, "block reads:\n%s\nwhole reads:\n%s\n", blocks.c_str(), whole.c_str());
        std::abort();
    }
    return 0;
}
