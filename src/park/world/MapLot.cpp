/*
 * Widens the plot's bounds one cell at a time and streams them as a single rectangle.
 */
#include "park/world/MapLot.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

void MapLot::UpdateRange(const Location& cell) {
  const int left = std::min(Left(), cell.Xi);
  const int top = std::min(Top(), cell.Yi);
  // Both bounds are inclusive, so a plot one cell wide has width 0.
  range_.Set(left, top, std::max(Right(), cell.Xi) - left, std::max(Bottom(), cell.Yi) - top);
}

void MapLot::Serialize(OutputStream& stream) const { StreamUtil::WriteRect(stream, range_); }

void MapLot::Deserialize(InputStream& stream) { range_ = StreamUtil::ReadRect(stream); }

}  // namespace merrow
