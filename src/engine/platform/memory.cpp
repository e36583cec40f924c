/*
 * Reads heap figures from the sanitizer's allocator where one is linked in, else from mallinfo2,
 * and page counts from /proc.
 */
#include "engine/platform/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

// A sanitizer brings an allocator of its own, and these with it.
extern "C" {
// Being weak, these have a null address when no sanitizer defines them, which is what the tests
// below look at.
[[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();
[[gnu::weak]] size_t __sanitizer_get_heap_size();
}

namespace pw::Memory {
namespace {

struct Pages {
    int64_t all = 0, resident = 0, shared = 0, code = 0, unused = 0, data = 0;
};

Pages ReadPages() {
    Pages pages;
    // The order is that of statm. If it cannot be read, the counts are 0.
    std::ifstream("/proc/self/statm") >> pages.all >> pages.resident >> pages.shared >> pages.code >>
        pages.unused >> pages.data;
    return pages;
}

}  // namespace

int64_t HeapUsed() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that were mapped on their own are not in `uordblks`, so they are added.
    return heap.uordblks + heap.hblkhd;
}

int64_t HeapSize() {
    if (__sanitizer_get_heap_size) return std::max<int64_t>(__sanitizer_get_heap_size(), HeapUsed());
    const struct mallinfo2 heap = mallinfo2();
    return heap.arena + heap.hblkhd;
}

int64_t Allocated() {
    const Pages pages = ReadPages();
    return (pages.resident - pages.shared) * sysconf(_SC_PAGESIZE);
}

int64_t Reserved() { return ReadPages().data * sysconf(_SC_PAGESIZE); }

}  // namespace pw::Memory
