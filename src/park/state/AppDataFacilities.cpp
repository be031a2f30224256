/*
 * Answers how many of a facility or zone the park holds and whether another may be built. A
 * facility's table row may point to a command chip from the build menu, while the park holds the
 * chip that the command places, so GetFacilityBuiltNum goes through GetRelatedChipId before
 * counting. The counts themselves come from the world's systems and map, and nothing here changes
 * the park.
 */
#include "park/state/AppData.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

bool IsZoneTabChip(const ChipData* chip) {
  const FacilityData* facility = chip ? chip->GetFacilityData() : nullptr;
  return facility && facility->IsTabCategory(TabCategory::Zone);
}

}  // namespace

int AppData::GetRelatedChipId(int chipId) {
  const ChipData* chip = Data::Chip.Find(chipId);
  // Chips that are not commands, and unknown ids, come back unchanged. A command is resolved by
  // its course first, then its zone, then ChipData2.
  if (!chip || chip->category != ChipCategory::Command) return chipId;
  if (const CourseData* course = chip->GetCourseData()) return course->chipDataId;
  if (const ZoneData* zone = chip->GetZoneData()) return zone->chipDataId;
  const ChipData* placed = chip->ChipData2();
  return placed ? placed->id : chipId;
}

ChipData* AppData::GetRelatedChipData(int facilityId) {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  return facility ? Data::Chip.Find(GetRelatedChipId(facility->chipDataId)) : nullptr;
}

int AppData::GetFacilityBuiltNum(int facilityId) const {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  const int chipId = facility ? GetRelatedChipId(facility->chipDataId) : -1;
  const FacilitySystem& facilities = world_->GetSystem<FacilitySystem>();
  // An id that leads to no chip, such as -1, asks for the total of all facilities.
  if (chipId < 0) return facilities.FacilitiesCount();
  if (chipId == Define::PARADE_GRANDSTAND_CHIP_DATA_ID)
    return world_->GetMap().CountChipEntitiesByType(ChipType::ParadeGrandstand);
  // A parade course is registered by its gate.
  return facilities.CountFacilities(
      chipId == Define::PARADE_COURSE_CHIP_DATA_ID ? Define::PARADE_COURSE_GATE_CHIP_DATA_ID : chipId);
}

int AppData::GetZoneBuiltNum(int zoneId) const {
  // Unlike GetFacilityBuiltNum, this may be called without a world and then gives 0.
  const FacilitySystem* facilities = world_ ? world_->GetExistingSystem<FacilitySystem>() : nullptr;
  if (!facilities) return 0;
  // Zone rows can share a chip; the set keeps its facilities from being counted once per row.
  HashSet<int> chipIds;
  for (const ZoneData& zone : Data::Zone) {
    // A negative zoneId takes in the zones whose chip belongs to the zone tab.
    if (zoneId >= 0 ? zone.id == zoneId : IsZoneTabChip(zone.GetChipData())) chipIds.Add(zone.chipDataId);
  }
  int count = 0;
  for (const int chipId : chipIds) count += facilities->CountFacilities(chipId);
  return count;
}

bool AppData::CanFacilityBuild(int facilityId) const {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  const ChipData* chip = facility ? facility->GetChipData() : nullptr;
  if (!chip) return false;
  // A park has one of each course, zone and attraction.
  if (chip->IsCourse()) return !CourseSystem::Exists(chip->id);
  if (chip->IsZone()) return !ZoneSystem::Exists(chip->id);
  if (chip->IsAttraction()) return !AttractionSystem::Exists(chip->id);
  // An expansion needs an entrance light on the map.
  if (chip->IsEntranceExpansion()) return world_->GetMap().CountChipEntitiesByType(ChipType::EntranceLight) > 0;
  return chip->IsEntrance() || chip->IsOverpass() || chip->IsParadeGrandstand();
}

}  // namespace merrow
