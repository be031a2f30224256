#include "park/tables/ZoneData.h"

#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/util/Extensions.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void ZoneData::ReadColumns(StringArrayStream& cells) {
  nameDeprecated = cells.GetString();
  mascotDataId = cells.GetInt();
  mascotHouseId = cells.GetInt();
  iconFrame = cells.GetInt();
  chipDataId = cells.GetInt();
  passageChipDataId = cells.GetInt();
  chipGroupId = cells.GetInt();
  effectGroupId = cells.GetInt();
  initClosingTime = cells.GetInt();
  initSizeWidth = cells.GetInt();
  initSizeHeight = cells.GetInt();
  flag = cells.GetInt();
}

ChipData* ZoneData::GetChipData() const { return Data::Chip.Find(chipDataId); }

String ZoneData::GetName() const {
  const ChipData* chip = GetChipData();
  return chip ? chip->Name() : u"no chip";
}

int ZoneData::GetMascotId(int zoneId) {
  const ZoneData* zone = Data::Zone.Find(zoneId);
  const CharaData* chara = zone ? Data::Chara.Find(zone->mascotDataId) : nullptr;
  const MascotData* mascot = chara ? Data::Mascot.Find(chara->mascotId) : nullptr;
  return mascot ? mascot->id : -1;
}

bool ZoneData::CanPlaceEntrance(int sebLayer) const {
  if (!Check(FLAG_CAN_PLACE_ENTRANCE)) return false;
  // The walls that an entrance can replace, and those entrances.
  if (IntExtension::IsAny(sebLayer, {0, 1, 10, 11})) return true;
  return IsSpecialSebLayerRule() && IntExtension::IsAny(sebLayer, {6, 7, 13, 14});
}

bool ZoneData::CanPlaceObj() const {
  return chipGroupId != -1 && !Data::ChipGroup[chipGroupId].chipIds.IsNullOrEmpty();
}

}  // namespace merrow
