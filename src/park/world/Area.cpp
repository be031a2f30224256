/*
 * Ties a map area to its table row by id alone, looking the row up at each call; a null row
 * becomes id -1.
 */
#include "park/world/Area.h"

#include "park/tables/AreaData.h"
#include "park/tables/Data.h"

namespace merrow {

Area::Area(const AreaData* areaData) : areaDataId_(areaData ? areaData->id : -1) {}

AreaData* Area::GetAreaData() const { return Data::Area.Find(areaDataId_); }

bool Area::IsOpened() const {
  const AreaData* areaData = GetAreaData();
  return areaData && areaData->isUnlocked();
}

void Area::Open() { Require(GetAreaData()).Unlock(false); }

}  // namespace merrow
