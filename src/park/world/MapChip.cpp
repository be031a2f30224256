/*
 * Holds the parts of the grid geometry that are worked out at run time: depth for a free position,
 * and the view size that shows a block of cells.
 */
#include "park/world/MapChip.h"

#include <algorithm>
#include <cmath>

#include "framework/data/Graph.h"

namespace merrow {

// Levels come from the position, not from the cell's Hi, and an infinite height counts as level 0.
// Cell (3, 2) at H 48 gives 2 + 5 * 14 + 2 * 10 = 92, plus the share for how far down the cell the
// position lies.
float MapChip::CalcDepth(const PointF& position, const Location& cell) {
  const float levels = position.H / Step.H;
  const int level = levels == kInfinity ? 0 : ToInt(levels);
  const float acrossCell = Graph::Easing(0, kDepthAcrossCell, Size.Height, position.Y - ToIsometricView(cell).Y, 0);
  return acrossCell + kBaseDepth + static_cast<float>((cell.Xi + cell.Yi) * kDepthPerDiagonal + level * kDepthPerLevel);
}

// The diamond's corners are those of its corner cells, each a step beyond the cell's middle.
Size MapChip::ToIsometricExtentAbout(const PointF& point, const Rect& cells) {
  if (cells.Width <= 0 || cells.Height <= 0) return {};
  float reachX = 0, reachY = 0;
  for (const Location& corner : {Location(cells.X, cells.Y), Location(cells.Right() - 1, cells.Y),
                                 Location(cells.X, cells.Bottom() - 1), Location(cells.Right() - 1, cells.Bottom() - 1)}) {
    // For cells (0, 0) and (1, 0) seen from (0, 12), the second centre is (24, 12) away, so the
    // reach is 48 by 24 and the result 96 by 48.
    const PointF away = ToIsometricViewCenter(corner) - point;
    reachX = std::max(reachX, std::abs(away.X) + Step.X);
    reachY = std::max(reachY, std::abs(away.Y) + Step.Y);
  }
  return {ToInt(2 * reachX), ToInt(2 * reachY)};
}

}  // namespace merrow
