#pragma once

#include <cstddef>

namespace velmo {

// A block with a mapping of its own, whichever thread asks for it: it goes back to the system the moment it is
// unmapped, instead of staying in the heap of the thread that made it. Whole pages, zeroed at first; for large blocks.
// Throws std::bad_alloc when the system has no room.
void* MapMemory(size_t bytes);
// `bytes` as it was mapped.
void UnmapMemory(void* block, size_t bytes) noexcept;

}  // namespace velmo
