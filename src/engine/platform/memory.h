#pragma once

#include <cstdint>

/// The memory of this process, in bytes. Asking is slow: not for every frame.
namespace pw::Memory {

/// What the allocator has handed out and not got back.
int64_t HeapUsed();
/// What the allocator holds, handed out or not.
int64_t HeapSize();

/// The process's own pages that are really in memory, those of the graphics driver included.
int64_t Allocated();
/// The address space that it has set aside for data.
int64_t Reserved();

}  // namespace pw::Memory
