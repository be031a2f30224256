#pragma once

#include "ui/layout/Elements.h"

namespace merrow {

class CharaData;

// The pieces that the event, show and parade screens share.

inline constexpr int kInkBlue = Rgb(42, 101, 173);
inline constexpr int kButtonInk = Rgb(9, 29, 58);

// The park in a season, as a picture of the event pack.
int SeasonBackdrop(int season);
// What is left of a parade's capacity. The number ends `numberX` from the plate's left.
Element CapacityPlate(Bound<String> capacity, int numberX);

// A member of a show or a parade, standing on the point, in the render mode in force.
struct PerformerPose {
  int frame = 0;
  int scale = 100;
  bool mirrored = false;
};
void DrawPerformer(Graphics& g, const CharaData& chara, int x, int y, const PerformerPose& pose);

}  // namespace merrow
