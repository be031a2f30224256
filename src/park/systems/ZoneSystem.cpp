/*
 * Looks zones up by testing the Zone entities one after another, and tears down a whole zone along
 * with its attraction. The finders share one search and differ in their test. They hand out
 * pointers to components that belong to the entities, so a result must not be used after its zone
 * has been destroyed.
 */
#include "park/systems/ZoneSystem.h"

#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Stops at the first match, so if several zones fit, the order of GetEntities decides. Every Zone
// entity is expected to have a ZoneComponent.
template <class Predicate>
ZoneComponent* FindZone(const SystemBase& system, Predicate matches) {
  for (const Ref<Entity>& entity : system.GetEntities(EntityType::Zone)) {
    if (auto& zone = entity->Require<ZoneComponent>(); matches(zone)) return &zone;
  }
  return nullptr;
}

}  // namespace

ZoneComponent* ZoneSystem::SearchByChipDataId(int chipDataId) const {
  return FindZone(*this, [&](const ZoneComponent& zone) { return zone.ChipDataId() == chipDataId; });
}

ZoneComponent* ZoneSystem::TryFindByChipType(ChipType type) const {
  return FindZone(*this, [&](const ZoneComponent& zone) { return zone.GetChipData().type == type; });
}

ZoneComponent* ZoneSystem::TryFindByLocation(const Location& location) const {
  return FindZone(*this, [&](const ZoneComponent& zone) { return zone.Contains(location, true); });
}

bool ZoneSystem::Exists(int chipDataId) {
  const ChipData* chipData = Data::Chip.Find(chipDataId);
  // An unknown id has no row and ends here, and a chip that is not a zone is refused without
  // searching the world.
  return chipData && chipData->category == ChipCategory::Zone &&
         World::Current().GetSystem<ZoneSystem>().SearchByChipDataId(chipDataId);
}

int ZoneSystem::MeasureZoneRange(const ChipData& chipData) const {
  const ZoneComponent* zone = SearchByChipDataId(chipData.id);
  return zone ? zone->Range() : 0;
}

void ZoneSystem::ToggleEntrance(int zoneChipDataId, const Location& location) {
  if (ZoneComponent* zone = SearchByChipDataId(zoneChipDataId)) zone->ToggleEntrance(location);
}

bool ZoneSystem::DestroyEntireZone(const ChipData& chipData, const List<Location>& locations, bool isReplace) {
  const ZoneComponent* zone = SearchByChipDataId(chipData.id);
  // Leaves before anything is touched, so false also means that the cells are as they were.
  if (!zone) return false;

  Map& map = GetMap();
  for (const Location cell : locations) {
    // The chip's data is fetched for the call that destroys it. Cells without a chip are passed
    // over, and a building on the cell is cleared separately from the upper layer.
    if (const Entity* chip = map.GetMapChip(cell))
      map.DestroyZoneChip(cell, chip->Require<ChipComponent>().GetChipData(), !isReplace);
    if (map.ExistsBuilding(cell)) map.Destroy(cell, ChipLayer::Upper, true);
  }
  // The pieces that came with the first build were never taken from the stock.
  const ResearchData* research = chipData.GetResearchData();
  // If ten pieces went back and initialRange is 4, the stock ends up six higher. A move skips
  // this, as it returns no pieces.
  if (!isReplace && research) zone->GetFacilityData().SubStock(research->initialRange);

  // Id and location are read from the zone while its entity still exists, so the event has to be
  // made before Destroy.
  SendEvent(ZoneDestroyEvent{chipData.id, zone->UsageLocation()});
  zone->GetEntity().Destroy();
  // A zone may have no attraction. If it has one, its event is likewise made before the entity
  // goes.
  if (const AttractionComponent* attraction = GetSystem<AttractionSystem>().TryFindByChipDataId(chipData.id)) {
    SendEvent(AttractionDestroyEvent{attraction->ChipDataId(), attraction->Loc()});
    attraction->GetEntity().Destroy();
  }
  return true;
}

}  // namespace merrow
