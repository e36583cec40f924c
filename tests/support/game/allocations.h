#pragma once

#include <cstdint>

namespace pw {

/// How often this thread has asked for heap memory. Only differences mean something.
int64_t AllocationCount();

}  // namespace pw
