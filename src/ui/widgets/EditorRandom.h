#pragma once

#include <cstdint>

#include "park/util/Merrow.h"

namespace merrow::editor {

// Random numbers for decoration, apart from the park's own so that looks never change the game.
class Random {
 public:
  // Not negative.
  static int Get();
  // Both ends included.
  static int Get(int min, int max);
  static int Get(const Array<int>& range) { return Get(range[0], range[1]); }
  // Below n; 0 for 0.
  static int Get(int n) { return n == 0 ? 0 : Remainder(Get(), n); }
  static bool IsSuccess(int percent) { return Get(0, 99) < percent; }

  static void SetSeed(int64_t seed);
};

}  // namespace merrow::editor
