#pragma once

#include <cstdint>

namespace pw::bench {

/// How often this thread has asked the heap for memory, through whatever library. Only differences count.
int64_t Allocations();

}  // namespace pw::bench
