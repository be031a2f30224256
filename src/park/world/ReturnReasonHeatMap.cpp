/*
 * Keeps one heat map per reason, with the reason's id as the index into the list. Adding and
 * reading check the id first, so an unknown one is ignored or gives zero or an empty result.
 */
#include "park/world/ReturnReasonHeatMap.h"

#include "park/tables/Data.h"
#include "park/tables/ReturnReasonData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

ReturnReasonHeatMap::ReturnReasonHeatMap() { reasonToHeatMaps_.Resize(Data::ReturnReason.Length()); }

void ReturnReasonHeatMap::AddNum(int returnReasonDataId, const Location& location, int value) {
  if (IsValidReturnReasonDataId(returnReasonDataId)) reasonToHeatMaps_[returnReasonDataId].AddNum(location, value);
}

int ReturnReasonHeatMap::TotalNums(int returnReasonDataId) const {
  return IsValidReturnReasonDataId(returnReasonDataId) ? reasonToHeatMaps_[returnReasonDataId].TotalNums() : 0;
}

HeatMap::Pairs ReturnReasonHeatMap::EnumeratePairs(int returnReasonDataId) const {
  if (!IsValidReturnReasonDataId(returnReasonDataId)) return {};
  return reasonToHeatMaps_[returnReasonDataId].EnumeratePairs();
}

void ReturnReasonHeatMap::Clear() {
  // The maps are emptied but stay in the list, so their ids remain valid, unlike after Dispose().
  for (HeatMap& map : reasonToHeatMaps_) map.Clear();
}

void ReturnReasonHeatMap::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, reasonToHeatMaps_); }

void ReturnReasonHeatMap::Deserialize(InputStream& stream) {
  // The list takes the saved length, and from then on that length decides which ids are valid, not
  // the table's.
  reasonToHeatMaps_ = StreamUtil2::ReadCounted(stream, StreamUtil2::ReadObject<HeatMap>);
}

}  // namespace merrow
