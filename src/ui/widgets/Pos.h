#pragma once

#include "ui/widgets/SaveOrLoad.h"

namespace merrow {

// The widgets' pair of coordinates.
struct Pos {
  int x = 0;
  int y = 0;

  static Pos Truncated(float x, float y) { return {ToInt(x), ToInt(y)}; }

  void SaveOrLoad(merrow::SaveOrLoad& stream) {
    stream.Set(x);
    stream.Set(y);
  }

  bool operator==(const Pos&) const = default;
};

}  // namespace merrow
