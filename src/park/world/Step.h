#pragma once

#include "framework/data/Point.h"
#include "park/util/Merrow.h"

namespace merrow {

// The view offset of one cell in each direction, and of one height level.
struct Step {
  static constexpr int StepX = 24;
  static constexpr int StepY = 12;
  static constexpr int StepH = 24;

  static constexpr PointF Up{StepX, -StepY, 0};
  static constexpr PointF Right{StepX, StepY, 0};
  static constexpr PointF Down{-StepX, StepY, 0};
  static constexpr PointF Left{-StepX, -StepY, 0};
  static constexpr PointF Above{0, 0, StepH};
  static constexpr PointF Below{0, 0, -StepH};
};

}  // namespace merrow
