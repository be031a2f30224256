#pragma once

#include <cstdint>

namespace velmo {

// Asks memory for every cache line of [begin, end), which a pass is about to read. It reads nothing and never faults,
// so a pass over objects that lie all over the heap calls it a few objects ahead and does not wait on each.
inline void Prefetch(const void* begin, const void* end) {
  constexpr uintptr_t kLineBytes = 64;
  const auto last = reinterpret_cast<uintptr_t>(end);
  for (uintptr_t line = reinterpret_cast<uintptr_t>(begin) & ~(kLineBytes - 1); line < last; line += kLineBytes) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace velmo
