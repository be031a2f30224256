/*
 * Turns what happens in the park into popularity work. Most handlers only put chip ids into a set,
 * so a kind touched many times before the next update is held once. A Charm rank-up, a parade
 * setting and a popularity item call UpdateEntirePopularity at once instead. Range effects are
 * kept as buffs on the attractions: they are added when a source is completed or an attraction is
 * created, and taken off when the source is destroyed. Each such change marks the attraction,
 * whose buff bonus reads them back.
 */
#include "framework/base/Log.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BuffComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BuffSystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ShopData.h"
#include "park/tables/ZoneData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/world/Map.h"

namespace merrow {
namespace {

// Leaves before the text is put together when the log option is off.
void LogRangeEffect(const ChipData& attraction, const FacilityData& source, const String& change) {
  if (DebugOption::ShowPartialLog.Disabled()) return;
  Log::Print(Concat(attraction.Name(), u" 範囲効果 人気 ", source.rangeEffectPopularity, u" ", change));
}

// The chips of the facility rows, in their order.
List<ChipData*> FacilityChips() {
  List<ChipData*> chips;
  // Skips a row without a chip, and one whose chip does not lead back to a facility row.
  for (const FacilityData& facility : Data::Facility) {
    ChipData* chip = facility.GetChipData();
    if (chip && chip->GetFacilityData()) chips.Add(chip);
  }
  return chips;
}

}  // namespace

// A handler is called only for what is registered here, so a new one needs its own line.
void PopularitySystem::OnCreate() {
  AddEvent(&PopularitySystem::OnCellLabelChanged);
  AddEvent(&PopularitySystem::OnChipDestroy);
  AddEvent(&PopularitySystem::OnConstructionStarted);
  AddEvent(&PopularitySystem::OnConstructionCompleted);
  AddEvent(&PopularitySystem::OnSeasonChanged);
  AddEvent(&PopularitySystem::OnMascotCreated);
  AddEvent(&PopularitySystem::OnMascotDidLevelUp);
  AddEvent(&PopularitySystem::OnShowDidApply);
  AddEvent(&PopularitySystem::OnEvery30Minutes);
  AddEvent(&PopularitySystem::OnSpecialRankedUp);
  AddEvent(&PopularitySystem::OnParadeSettingApplyed);
  AddEvent(&PopularitySystem::OnAttractionRecommended);
  AddEvent(&PopularitySystem::OnAttractionRecommendationCancelled);
  AddEvent(&PopularitySystem::OnAttractionCreated);
  AddEvent(&PopularitySystem::OnShopItemUsed);
}

// A zone's bonus includes the popularity of the facilities on its floor, so a change to one of
// them makes the zone's own value out of date too.
void PopularitySystem::MarkWithZone(const ChipData& chipData) {
  Mark(chipData.id);
  const ZoneData* zone = chipData.GetZoneData();
  if (zone && chipData.subcategory == ChipSubcategory::ZoneFacility) Mark(zone->chipDataId);
}

// Does nothing for a zone that has no mascot house row.
void PopularitySystem::MarkMascotHouse(int zoneId) {
  if (const ChipData* house = FindMascotHouse(zoneId)) Mark(house->id);
}

// Whether visitors can walk to a facility is part of its popularity, so new labels on a cell touch
// whatever stands there.
void PopularitySystem::OnCellLabelChanged(const CellLabelChangedEvent& ev) {
  for (const Location& cell : ev.LabelChangedLocations) {
    for (const Ref<Entity>& entity : GetMap().EnumerateChips(cell)) {
      // A piece still being built is left out; OnConstructionCompleted marks its kind later.
      if (IsChipUnderConstruction(*entity)) continue;
      const ChipData* chip = &ChipRowOf(*entity);
      // An entrance gate stands for its attraction, so the attraction's chip is marked in its
      // place. Where none is found, the gate's own chip goes on to the test below.
      if (chip->type == ChipType::GateEnter) {
        if (const auto* attraction = GetSystem<AttractionSystem>().TryFindByLocation(cell))
          chip = &attraction->GetChipData();
      }
      if (chip->GetFacilityData()) Mark(chip->id);
    }
  }
}

// Reads the entity to find the buffs that it gave, so the event has to carry one that is still
// alive. A chip without a facility row has no range effect to take back.
void PopularitySystem::OnChipDestroy(const ChipDestroyEvent& ev) {
  const ChipData& chip = Data::Chip[ev.ChipDataId];
  if (!chip.GetFacilityData()) return;
  MarkWithZone(chip);
  RemoveRangeEffectFromAttractions(*ev.Entity);
}

// Marks and spreads effects for the chip that holds the rating, which may be another than the one
// just built.
void PopularitySystem::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  const ChipData& chip = RatedChip(ev.ChipDataId);
  if (!chip.GetFacilityData()) return;
  MarkWithZone(chip);
  AddRangeEffectToAttractions(chip, ev.Location);
}

void PopularitySystem::OnSeasonChanged(const SeasonChangedEvent&) {
  for (const ChipData* chip : FacilityChips()) Mark(chip->id);
}

// The show bonus is the same for every stage, so all stage chips are marked.
void PopularitySystem::OnShowDidApply(const ShowDidApplyEvent&) {
  for (const int id : DataQuerySystem::GetChipIdsByType(ChipType::Stage)) Mark(id);
}

// A facility in its last half hour counts as closing, which brings its popularity to 0, and no
// other event here tells of that moment.
void PopularitySystem::OnEvery30Minutes(const Every30MinutesEvent&) {
  for (const ChipData* chip : FacilityChips()) {
    if (ValidateBefore30MinutesOfClosing(*chip)) Mark(chip->id);
  }
}

// Charm is the only special power that the research bonus reads; a rank in another leaves
// popularity as it was.
void PopularitySystem::OnSpecialRankedUp(const SpecialRankedUpEvent& ev) {
  if (ev.Type != SpecialPowerType::Charm) return;
  UpdateEntirePopularity(RatedChip(Require(Data::Research[ev.ResearchDataId].GetFacilityData()).chipDataId).id);
}

void PopularitySystem::OnParadeSettingApplyed(const ParadeSettingApplyedEvent&) {
  UpdateEntirePopularity(Define::PARADE_COURSE_CHIP_DATA_ID);
}

// Covers attractions that come after the source: a new one collects the effect of each building
// already in reach. OnConstructionCompleted covers the opposite order.
void PopularitySystem::OnAttractionCreated(const AttractionCreatedEvent& ev) {
  for (const Ref<Entity>& building : GetEntities(EntityType::Building)) {
    const FacilityData* facility = ChipRowOf(*building).GetFacilityData();
    if (facility && facility->HasRangeEffect() &&
        AttractionSystem::IsInEffectRange(*facility, ChipCellOf(*building), *ev.Entity)) {
      AddRangeEffectToAttraction(facility, *building, *ev.Entity);
    }
  }
}

// Goods with another effect type leave the shop's popularity alone. The shop row leads to its
// facility, and that to the chip to renew.
void PopularitySystem::OnShopItemUsed(const ShopItemUsedEvent& ev) {
  if (Data::Goods[ev.GoodsDataId].effectType != ItemEffectType::Popularity) return;
  UpdateEntirePopularity(Data::Facility[Data::Shop[ev.ShopDataId].facilityId].chipDataId);
}

void PopularitySystem::AddRangeEffectToAttractions(const ChipData& srcChipData, const Location& srcLocation) {
  // The building itself is needed, as each buff names it as its source; with none at the location
  // nothing is added.
  Entity* source = GetMap().GetBuilding(srcLocation);
  if (!source) return;
  for (const Ref<Entity>& attraction :
       GetSystem<AttractionSystem>().EnumerateAttractionsInEffectRange(srcChipData, srcLocation)) {
    AddRangeEffectToAttraction(srcChipData.GetFacilityData(), *source, *attraction);
  }
}

void PopularitySystem::AddRangeEffectToAttraction(const FacilityData* srcFacilityData, Entity& srcEntity,
                                                  Entity& attractionEntity) {
  if (!srcFacilityData || !srcFacilityData->HasRangeEffect()) return;
  // The buff keeps the source's address, and RemoveRangeEffectFromAttractions takes buffs off by
  // that source. It has to run before the source goes away.
  attractionEntity.GetOrAddComponent<BuffComponent>().Add(
      {BuffType::PopularityUp, srcFacilityData->rangeEffectPopularity, &srcEntity});

  const ChipData& chip = attractionEntity.Require<AttractionComponent>().GetChipData();
  LogRangeEffect(chip, *srcFacilityData, u"UP");
  Mark(chip.id);
}

// Goes through all attractions instead of those in range, so it does not depend on where anything
// stands now.
void PopularitySystem::RemoveRangeEffectFromAttractions(const Entity& srcEntity) {
  const FacilityData* source = ChipRowOf(srcEntity).GetFacilityData();
  if (!source || !source->HasRangeEffect()) return;
  for (const Ref<Entity>& attraction : GetEntities(EntityType::Attraction)) {
    // An attraction that held no buff from this source is neither logged nor marked.
    if (!BuffSystem::RemoveBuffs(*attraction, srcEntity)) continue;
    const ChipData& chip = attraction->Require<AttractionComponent>().GetChipData();
    LogRangeEffect(chip, *source, u"DOWN");
    Mark(chip.id);
  }
}

}  // namespace merrow
