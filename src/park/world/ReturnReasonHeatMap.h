#pragma once

#include "park/world/HeatMap.h"

namespace merrow {

// One day's heat maps, one for each reason to go home. A reason that it does not know counts nothing.
class ReturnReasonHeatMap {
 public:
  ReturnReasonHeatMap();

  bool IsValidReturnReasonDataId(int id) const { return id >= 0 && id < reasonToHeatMaps_.Count(); }
  void AddNum(int returnReasonDataId, const Location& location, int value);
  int TotalNums(int returnReasonDataId) const;
  HeatMap::Pairs EnumeratePairs(int returnReasonDataId) const;
  void Clear();
  void Dispose() { reasonToHeatMaps_.Clear(); }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  List<HeatMap> reasonToHeatMaps_;
};

}  // namespace merrow
