/*
 * Reduces a velocity or the distance between two cells to the axis with the larger part.
 */
#include "park/world/Direction.h"

#include <cmath>

#include "park/world/MapChip.h"

namespace merrow {

Direction Direction::FromVelocity(const PointF& velocity) {
  const PointF top = MapChip::ToTopView(velocity);
  if (std::abs(top.Y) > std::abs(top.X)) return top.Y < 0 ? Up : Down;
  if (std::abs(top.X) > std::abs(top.Y)) return top.X > 0 ? Right : Left;
  // An exact diagonal also ends here, not only a zero velocity.
  return Unknown;
}

Direction Direction::Look(const Location& from, const Location& to) {
  const Location distance = to - from;
  if (std::abs(distance.Yi) < std::abs(distance.Xi)) return distance.Xi > 0 ? Right : Left;
  // Equal cells give Up.
  return distance.Yi <= 0 ? Up : Down;
}

}  // namespace merrow
