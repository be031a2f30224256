#pragma once

#include "ui/layout/Element.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// A season's effect on popularity: "+20" in yellow, "-15" in blue, "0" in white.
void DrawSeasonNums(Graphics& g, int x, int y, int value, Anchor anchor);

}  // namespace merrow
