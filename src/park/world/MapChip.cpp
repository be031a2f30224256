#include "park/world/MapChip.h"

#include "framework/data/Graph.h"

namespace merrow {

float MapChip::CalcDepth(const PointF& position, const Location& cell) {
  const float levels = position.H / Step.H;
  const int level = levels == kInfinity ? 0 : ToInt(levels);
  const float acrossCell = Graph::Easing(0, kDepthAcrossCell, Size.Height, position.Y - ToIsometricView(cell).Y, 0);
  return acrossCell + kBaseDepth + static_cast<float>((cell.Xi + cell.Yi) * kDepthPerDiagonal + level * kDepthPerLevel);
}

}  // namespace merrow
