/*
 * Answers from the current world at the time of the call and caches nothing, with facilities
 * looked up in FacilitySystem and chip types on the map.
 */
#include "park/tables/BuiltChips.h"

#include "park/systems/FacilitySystem.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

HashSet<int> BuiltChips::Ids() {
  HashSet<int> ids;
  for (const auto& [chipDataId, location] : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    // Several facilities of one chip row give a single id.
    ids.Add(chipDataId);
  }
  return ids;
}

bool BuiltChips::Contains(int chipDataId) {
  return World::Current().GetSystem<FacilitySystem>().CountFacilities(chipDataId) > 0;
}

bool BuiltChips::ContainsType(ChipType type) { return World::Current().GetMap().CountChipEntitiesByType(type) > 0; }

}  // namespace merrow
