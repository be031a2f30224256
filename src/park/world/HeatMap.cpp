/*
 * Sums, saves and loads the counts by cell; no running total is kept.
 */
#include "park/world/HeatMap.h"

#include "park/util/StreamUtil2.h"

namespace merrow {

int HeatMap::TotalNums() const {
  int total = 0;
  for (const auto& [cell, count] : locationToNums_) total += count;
  return total;
}

void HeatMap::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteDictionary(stream, locationToNums_, StreamUtil::WriteLocation, StreamUtil::WriteInt);
}

// Replaces the present counts; the readers must match the writers in Serialize.
void HeatMap::Deserialize(InputStream& stream) {
  locationToNums_ = StreamUtil2::ReadDictionary(stream, StreamUtil::ReadLocation, StreamUtil::ReadInt);
}

}  // namespace merrow
