/*
 * Gives each block its own anonymous mapping through mmap and returns it with munmap.
 */
#include "platform/MappedMemory.h"

#include <sys/mman.h>

#include <new>

namespace velmo {

void* MapMemory(size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, not null.
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

void UnmapMemory(void* block, size_t bytes) noexcept {
  if (block) munmap(block, bytes);
}

}  // namespace velmo
