#pragma once

#include "framework/data/Location.h"
#include "park/util/EnumData.h"
#include "park/world/SystemBase.h"

namespace merrow {

class ChipData;

// The directory of the park's zones.
class ZoneSystem : public SystemBase {
 public:
  // Null when there is none.
  ZoneComponent* SearchByChipDataId(int chipDataId) const;
  ZoneComponent* TryFindByChipDataId(int chipDataId) const { return SearchByChipDataId(chipDataId); }
  ZoneComponent* TryFindByChipType(ChipType type) const;
  ZoneComponent* TryFindByLocation(const Location& location) const;
  // In the current world. Any id may be asked for.
  static bool Exists(int chipDataId);
  // In cells; 0 when there is none.
  int MeasureZoneRange(const ChipData& chipData) const;

  void ToggleEntrance(int zoneChipDataId, const Location& location);
  // Clears the cells and removes the zone. Unless it is being moved, its pieces go back into stock. False without one.
  bool DestroyEntireZone(const ChipData& chipData, const List<Location>& locations, bool isReplace);
};

}  // namespace merrow
