#pragma once

#include <algorithm>

#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace merrow {

// The rectangles of the game view, in view units, that the park screen's interface covers in this frame: the bars,
// buttons and panels over the map, and the buttons, prices and tags that stand on the map beside a piece being placed.
// The weather's flakes fall over the map, and a flake that would land on one of them is left out of the frame, so that
// their words and figures read clean. Empty while there is no park screen.
class WeatherShelters {
 public:
  static const List<Rect>& Get() { return shelters_; }
  static void Set(List<Rect> shelters) { shelters_ = std::move(shelters); }
  // Whether a flake drawn over this rectangle would land on one of them; one that only touches an edge does not.
  static bool Covers(int x, int y, int width, int height) {
    return std::ranges::any_of(shelters_, [&](const Rect& shelter) {
      return x < shelter.Right() && shelter.X < x + width && y < shelter.Bottom() && shelter.Y < y + height;
    });
  }

 private:
  static inline List<Rect> shelters_;
};

}  // namespace merrow
