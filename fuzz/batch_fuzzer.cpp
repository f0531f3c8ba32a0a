// The whole record loop on arbitrary bytes as the content of in.txt, handed
// to it in reads of a size the input chooses: whatever the bytes, the output
// is exactly what the plain model (reference_batch.h) writes, which reads
// every operand through StrInt's stream text input; and it has the shape of
// output_shape.h.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/batch.h"
#include "memory_source.h"
#include "output_shape.h"
#include "reference_batch.h"

using namespace bigcalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The first byte sets how many bytes each read returns: 1 to 255, or
    // whole blocks for 0.
    const std::size_t chunk = data[0] == 0 ? MemorySource::kNever : data[0];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    MemorySource in(input, chunk);
    MemorySink out;
    runBatch(in, out);
    const std::string output = out.str();
    const std::string error = outputShapeError(output);
    if (!error.empty()) {
        std::fprintf(stderr, "bad output: %s\n", error.c_str());
        std::abort();
    }
    const std::string want = referenceBatch(input);
    if (output != want) {
        std::fprintf(stderr, "record loop wrote:\n%s\nthe model wrote:\n%s\n", output.c_str(), want.c_str());
        std::abort();
    }
    return 0;
}
