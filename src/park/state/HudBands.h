#pragma once

#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace merrow {

// The rectangles of the game view, in view units, that the bars, buttons and panels over the map covered when the park
// screen last laid them out: the speech balloons and the money over the map keep out of them. Empty while there is no
// park screen.
class HudBands {
 public:
  static const List<Rect>& Get() { return bands_; }
  static void Set(List<Rect> bands) { bands_ = std::move(bands); }

 private:
  static inline List<Rect> bands_;
};

}  // namespace merrow
