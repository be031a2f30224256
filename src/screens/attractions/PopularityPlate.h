#pragma once

#include "park/util/ResourceId.h"
#include "ui/layout/Element.h"

namespace merrow {

// A facility's popularity, at the top right of the standard window.
Element PopularityPlate(const int* popularity, ImgId digits);

}  // namespace merrow
