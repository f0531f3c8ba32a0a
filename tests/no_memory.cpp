// Preloaded into bigcalc by an end-to-end test: malloc(3) fails from its
// first call on, as in a process that starts with no memory to spare. The
// C++ runtime's own allocations (operator new, the memory of a thrown
// exception) go through it. Not for the sanitized builds, whose runtime
// keeps the allocator to itself.

#include <cerrno>
#include <cstddef>

extern "C" void* malloc(std::size_t /*size*/)
{
    errno = ENOMEM;
    return nullptr;
}
