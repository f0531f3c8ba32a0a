// The whole record loop on arbitrary bytes as the content of in.txt: whatever
// they are, the output has the shape of output_shape.h, and no more lines than
// the input has operator bytes.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/batch.h"
#include "output_shape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    runBatch(in, out);
    const std::string output = out.str();
    std::size_t records = 0;
    const std::string error = outputShapeError(output, &records);
    if (!error.empty()) {
        std::fprintf(stderr, "bad output: %s\n", error.c_str());
        std::abort();
    }
    // Every record consumes at least its operator byte.
    if (records > size) {
        std::fprintf(stderr, "%zu records from %zu bytes\n", records, size);
        std::abort();
    }
    return 0;
}
