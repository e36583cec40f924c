#pragma once

#include <cstdint>

namespace pw {

/// How often this thread has asked the heap for memory, by malloc, calloc, realloc, aligned_alloc or
/// operator new, and from whatever library. Only differences mean something. A program that links the
/// `allocations` library has it: there the counter stands in front of the C library's allocator, or is
/// told by the sanitizer's.
int64_t AllocationCount();

}  // namespace pw
