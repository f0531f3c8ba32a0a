// Preloaded into bigcalc by the end-to-end tests: an allocator that runs out.
// malloc(3) fails from its NO_MEMORY_FROM-th call after this library starts
// (1, the first, by default) until 64 KiB or more have been freed, as in a
// process that ran out of memory and then gave some back; under
// NO_MEMORY_KEPT=1 nothing freed is given back. A block of more than 64 KiB
// is never granted, so that the C++ runtime's emergency pool for exceptions
// (71 KiB in libstdc++, made as it starts) is not made, as in a process that
// starts short of memory: a failed allocation can then be thrown only with
// memory given back. The C++ runtime's own allocations (operator new, the
// memory of a thrown exception) go through malloc. Not for the sanitized
// builds, whose runtime keeps the allocator to itself.

#include <malloc.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

// glibc's own allocator, beneath the malloc and free that this library puts
// in front of it.
extern "C" void* __libc_malloc(std::size_t size); // NOLINT(bugprone-reserved-identifier)
extern "C" void __libc_free(void* block);         // NOLINT(bugprone-reserved-identifier)

namespace {

constexpr std::size_t kGivenBack = std::size_t{1} << 16;
unsigned long calls = 0;
unsigned long failFrom = 0; // 0 until the library has started: every call is granted
bool kept = false;
bool failing = false;
std::size_t freed = 0;

[[gnu::constructor]] void start()
{
    const char* from = std::getenv("NO_MEMORY_FROM");
    failFrom = from != nullptr ? std::strtoul(from, nullptr, 10) : 1;
    kept = std::getenv("NO_MEMORY_KEPT") != nullptr;
}

} // namespace

extern "C" void* malloc(std::size_t size) // NOLINT(readability-inconsistent-declaration-parameter-name)
{
    if (failFrom != 0 && ++calls == failFrom) {
        failing = true;
    }
    if (failing || size > kGivenBack) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}

extern "C" void free(void* block) // NOLINT(readability-inconsistent-declaration-parameter-name)
{
    if (block != nullptr && failing && !kept) {
        freed += malloc_usable_size(block);
        failing = freed < kGivenBack;
    }
    __libc_free(block);
}
