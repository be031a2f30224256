#pragma once

#include "park/util/EnumData.h"
#include "park/util/Merrow.h"

namespace merrow {

class ChipData;

// Finds chip rows by their type. Lists are in id order.
class DataQuerySystem {
 public:
  DataQuerySystem() = delete;

  // Builds the index anew, for each park.
  static void Init();

  // The first row of the type: -1 or null when there is none.
  static int GetChipIdByType(ChipType type);
  static ChipData* GetChipDataByType(ChipType type);
  static const List<int>& GetChipIdsByType(ChipType type);
  static const List<int>& FindChipDataIdsByChipType(ChipType type) { return GetChipIdsByType(type); }
  static List<ChipData*> FindChipDataBy(ChipType type);

 private:
  static inline Dictionary<ChipType, List<int>> chipDataTableByType_;
};

}  // namespace merrow
