/*
 * Keeps a table from chip id to the places where that chip stands, and updates it, the total and
 * each row's build count as things are built and destroyed. OnLoad fills the table from the
 * entities in the world, and OnInit recounts the total from the table. Facilities are released
 * along two separate paths: by rank on init and rank-up, and by term script in each step.
 */
#include "park/systems/FacilitySystem.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/Define.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Both callers skip rows that are already found, so Find() is what keeps a row from being
// announced again.
void Release(FacilityData& row) {
  row.Find();
  ParkHost::Current().AnnounceFacility(row.id);
}

}  // namespace

void FacilitySystem::OnCreate() {
  AddEvent<RankupEvent>([](const auto& ev) { CheckRankAndReleaseFacilities(ev.NewRank); });
  AddEvent<ChipBuiltEvent>([this](const auto& ev) { AddChip(Data::Chip[ev.ChipDataId], ev.CellIndex); });
  // Removal needs no filter like the one in AddChip. A chip that was turned away there is not in
  // the table, and RemoveFacility returns early for it.
  AddEvent<ChipDestroyEvent>([this](const auto& ev) { RemoveFacility(ev.ChipDataId, ev.CellIndex, false); });
  AddEvent<AttractionCreatedEvent>([this](const auto& ev) { AddFacility(ev.ChipDataId, ev.Location, true); });
  AddEvent<AttractionDestroyEvent>([this](const auto& ev) { RemoveFacility(ev.ChipDataId, ev.Location, true); });
  AddEvent<ZoneCreatedEvent>([this](const auto& ev) { AddFacility(ev.ChipDataId, ev.Location, true); });
  AddEvent<ZoneDestroyEvent>([this](const auto& ev) { RemoveFacility(ev.ChipDataId, ev.Location, true); });
  AddEvent<HourChangedEvent>([](const auto& ev) {
    if (ev.Hour != Define::DAY_START_HOUR) return;
    for (FacilityData& row : Data::Facility) row.DailyUseCount = 0;
  });
  AddEvent<SeasonChangedEvent>([](const auto& ev) {
    if (ev.Season != AppData::SEASON_SPRING) return;
    for (FacilityData& row : Data::Facility) row.AnnualUseCount = 0;
  });
}

void FacilitySystem::OnLoad() {
  for (const EntityType type : {EntityType::MapChip, EntityType::Building}) {
    for (const Entity* chip : GetEntityManager().PeekEntities(type)) AddChip(ChipRowOf(*chip), ChipCellOf(*chip));
  }
  for (const Ref<Entity>& entity : GetEntities(EntityType::Attraction)) {
    const auto& attraction = entity->Require<AttractionComponent>();
    AddFacility(attraction.ChipDataId(), attraction.Loc(), true);
  }
  for (const Ref<Entity>& entity : GetEntities(EntityType::Zone)) {
    const auto& zone = entity->Require<ZoneComponent>();
    AddFacility(zone.ChipDataId(), zone.UsageLocation(), true);
  }
}

void FacilitySystem::OnInit() {
  facilitiesCount_ = EnumerateFacilities().Count();
  if (Config::DEBUG) Log::Print(Concat(u"[FacilitySystem.OnInit] 施設設置数: ", facilitiesCount_));
  CheckRankAndReleaseFacilities(Apdat().GetRank());
}

void FacilitySystem::OnUpdate(int frameCount) {
  for (FacilityData& row : Data::Facility) {
    // The two flags come first, so the term script is evaluated only for rows that are still
    // waiting and don't depend on rank.
    if (!row.isFound() && !row.IsFoundByRankUp() && Apdat().CheckTerm(row.termScript, false)) Release(row);
  }
}

void FacilitySystem::CheckRankAndReleaseFacilities(int rank) {
  for (FacilityData& row : Data::Facility) {
    // The comparison takes in lower ranks too, so a jump from rank 2 to 5 also releases the rows
    // of ranks 3 and 4.
    if (!row.isFound() && row.IsFoundByRankUp() && row.rank <= rank) Release(row);
  }
}

List<FacilitySystem::Facility> FacilitySystem::EnumerateFacilities() const {
  List<Facility> facilities;
  for (const auto& [chipDataId, locations] : facilityTable_) {
    for (const Location& loc : *locations) facilities.Add({chipDataId, loc});
  }
  return facilities;
}

void FacilitySystem::AddChip(const ChipData& chipData, const Location& location) {
  if (chipData.category != ChipCategory::Facility && chipData.category != ChipCategory::Object) return;
  // Trees, the entrance gate and chips that may stand outside the lot are not registered. A parade
  // course gate is, but as unique, so further gates are ignored while one is in the table.
  if (!chipData.CanPlaceInLotOnly() || chipData.type == ChipType::Tree || chipData.type == ChipType::GateEnter) return;
  AddFacility(chipData.id, location, chipData.type == ChipType::ParadeCourseGate);
}

void FacilitySystem::AddFacility(int chipDataId, const Location& loc, bool uniqueValue) {
  // Returning here also leaves the build count and the total alone. A unique facility therefore
  // adds 1 to each, whatever its number of pieces.
  if (uniqueValue && Exists(chipDataId)) return;
  facilityTable_.Add(chipDataId, loc);
  if (FacilityData* row = Data::Chip[chipDataId].GetFacilityData()) row->AddBuildNum(1);
  ++facilitiesCount_;
}

void FacilitySystem::RemoveFacility(int chipDataId, const Location& loc, bool uniqueValue) {
  if (!Exists(chipDataId)) return;
  // A zone may have been reshaped since it was registered.
  const ChipData& chip = Data::Chip[chipDataId];
  // A location that isn't registered ends the removal before any count changes. Zones go on
  // regardless, and the line below drops their whole entry.
  if (!facilityTable_.Remove(chipDataId, loc) && !chip.IsZone()) return;
  // Exists() looks only for the key, so the key has to go with the last location. With three
  // pieces registered, removing one keeps the key, and removing the third drops it.
  if (uniqueValue || CountFacilities(chipDataId) == 0) facilityTable_.Remove(chipDataId);
  if (FacilityData* row = chip.GetFacilityData()) row->SubBuildNum(1);
  facilitiesCount_ = std::max(facilitiesCount_ - 1, 0);
}

}  // namespace merrow
