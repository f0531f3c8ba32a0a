// The digit algorithms' scratch storage under AddressSanitizer: a write past
// the elements asked for is reported even where the stack storage behind
// them has room, as one past a heap block would be. Without the sanitizers
// there is nothing to see, and no test.

#include <gtest/gtest.h>

#include <cstdint>

#include "bigint/detail/scratch.h"

#ifdef BIGINT_ADDRESS_SANITIZER
namespace {

TEST(ScratchStorage, AnOverrunWithinTheCapacityIsReported)
{
    const auto overrun = [](std::size_t asked, std::size_t index) {
        bigint::detail::Scratch<std::uint64_t, 16> scratch(asked);
        volatile std::uint64_t* const data = scratch.data();
        data[index] = 1;
    };
    overrun(4, 3); // the last element asked for is there to use
    EXPECT_DEATH(overrun(4, 12), "use-after-poison");
    EXPECT_DEATH(overrun(4, 4), "use-after-poison");
    // Poisoned anew for each scratch, and clean once it is gone.
    overrun(16, 15);
    overrun(4, 3);
}

} // namespace
#endif
