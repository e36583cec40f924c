#include "support/game/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t allocations = 0;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer has the allocator, and calls this at each use of it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }

#else

void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size ? size : 1);
    return memory ? memory : throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }

#endif

int64_t pw::AllocationCount() { return allocations; }
