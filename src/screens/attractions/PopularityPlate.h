#pragma once

#include "park/util/ResourceId.h"
#include "ui/layout/Element.h"

namespace merrow {

// Where the caption, the icon and the number lie, from the plate's inner box.
struct PopularityPlaces {
  int captionX = 18;
  int iconX = -9;
  // The number's point is the inner box's top right corner and this.
  int numberX = 2, numberY = -1;
  Anchor numberAlign = TopRight;
};

// A facility's popularity, at the top right of the standard window.
Element PopularityPlate(const int* popularity, ImgId digits, const PopularityPlaces& places = {});

}  // namespace merrow
