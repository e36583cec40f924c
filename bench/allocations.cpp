#include "bench/allocations.h"

#include <cstddef>

namespace {
constinit thread_local int64_t count = 0;
}

int64_t pw::AllocationCount() { return count; }

extern "C" {

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer brings an allocator of its own, which calls this for malloc and operator new alike.
void __sanitizer_malloc_hook(const volatile void*, size_t) { ++count; }

#else

// Defined in the program, these stand in front of the C library's, for every library that the program
// loads. The standard library's operator new calls malloc, and its aligned form aligned_alloc.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t items, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept { return ++count, __libc_malloc(size); }
void* calloc(size_t items, size_t size) noexcept { return ++count, __libc_calloc(items, size); }
void* realloc(void* block, size_t size) noexcept { return ++count, __libc_realloc(block, size); }
void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return ++count, __libc_memalign(alignment, size);
}

#endif
}
