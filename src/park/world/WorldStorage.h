#pragma once

#include <bit>

#include "park/util/Merrow.h"

// What the tables of entities and components share.
namespace merrow::storage {

// The least power of two that is at least `value`; 0 below 1.
constexpr int NextPow2(int value) {
  return value < 1 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

// The capacity that replaces a full one.
constexpr int GrownCapacity(int capacity) { return NextPow2(capacity + 1); }

// Fails the load unless what was read is sound.
inline void CheckSaved(bool sound, const char* what) {
  if (!sound) throw IOException(Concat(u"The saved world has a bad ", what, u"."));
}

}  // namespace merrow::storage
