/*
 * Answers questions about a facility that depend on the park as it stands: its regular popularity,
 * price and upkeep, whether it is built, and where its entity or camera point is. Systems and the
 * map are reached through World::Current(), mostly by chipDataId rather than by facility id.
 * Entity searches try the exact cell first and then widen to the attraction or zone. The two
 * camera methods share one attraction lookup and one middle point, so that position and extent fit
 * together.
 */
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/BuiltChips.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr PopularityFlags kRegularFlags = PopularityFlags::IgnoreClosingTime | PopularityFlags::IgnoreWayConnection;

// Tries the cells of the attraction's rectangle until one holds the chip, so a 3 by 2 attraction
// takes up to six lookups. Null means that the attraction is not found or that no cell has the
// chip.
Entity* FindInAttraction(World& world, int chipDataId) {
  const AttractionComponent* attraction = world.GetSystem<AttractionSystem>().TryFindByChipDataId(chipDataId);
  if (!attraction) return nullptr;
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(attraction->Loc(), attraction->GetSize())) {
    if (Entity* entity = world.GetMap().GetChip(chipDataId, cell)) return entity;
  }
  return nullptr;
}

Entity* FindInZone(World& world, int chipDataId) {
  const ZoneComponent* zone = world.GetSystem<ZoneSystem>().TryFindByChipDataId(chipDataId);
  if (!zone) return nullptr;
  // A zone is searched by its blocks, not as a single rectangle like an attraction.
  for (const auto& block : zone->EnumerateBlocks()) {
    if (Entity* entity = world.GetMap().GetChip(chipDataId, block->GetLocation())) return entity;
  }
  return nullptr;
}

}  // namespace

// Counted from 1, and shown in at most three digits.
String FacilityData::GetSerialName(const Entity* entity) const {
  constexpr int kSerialNames = 1000;
  if (!entity || IsUnique()) return u"";
  // Serial numbers start at 0, so 0 shows as 1 and 998 as 999; the remainder then starts over,
  // with 999 showing as 0.
  return Concat((entity->Require<FacilityComponent>().SerialNumber() + 1) % kSerialNames);
}

void FacilityData::LevelUp(int level) {
  // The level is set before the update so that popularity is worked out with the new one. The
  // update runs even if SetLevel changed nothing.
  SetLevel(level);
  World::Current().GetSystem<PopularitySystem>().UpdateEntirePopularity(chipDataId);
}

int FacilityData::CalcRegularPopularity(int season) const {
  return World::Current().GetSystem<PopularitySystem>().CalcPopularity(chipDataId, kRegularFlags, season);
}

int FacilityData::CalcRegularRawPopularity(int season) const {
  return World::Current().GetSystem<PopularitySystem>().CalcRawPopularity(chipDataId, kRegularFlags, season);
}

int FacilityData::CalcRegularPrice() const { return Data::Chip[chipDataId].CalcPrice(CalcRegularPopularity()); }

// Upkeep goes by raw popularity while the price uses the final one, so a season's rate or a
// recommendation can move the price without moving the upkeep.
int FacilityData::CalcRegularUpkeep() const { return Data::Chip[chipDataId].CalcUpkeep(CalcRegularRawPopularity()); }

bool FacilityData::IsExist() const {
  // Of a parade, only the gate is registered.
  return BuiltChips::Contains(Data::Chip[chipDataId].IsParade() ? Define::PARADE_COURSE_GATE_CHIP_DATA_ID : chipDataId);
}

Entity* FacilityData::TryGetEntity(const Location& loc, int chipDataId) {
  World& world = World::Current();
  if (Entity* entity = world.GetMap().GetChip(chipDataId, loc)) return entity;
  const ChipData& chip = Data::Chip[chipDataId];
  if (chip.subcategory == ChipSubcategory::Attraction) return FindInAttraction(world, chipDataId);
  // Chips that are neither attractions nor zones have no wider area to search, so a miss at the
  // cell is final.
  return chip.category == ChipCategory::Zone ? FindInZone(world, chipDataId) : nullptr;
}

bool FacilityData::HasConstruction(const Location& loc, int chipDataId) {
  // Shares the wider search, so asking at one cell of an attraction can report on a piece in
  // another.
  const Entity* entity = TryGetEntity(loc, chipDataId);
  return entity && entity->Require<ChipComponent>().IsUnderConstruction();
}

namespace {

// Null covers an unknown facility, one without an attraction, and an attraction not found in the
// park. Both camera methods then use their fallback.
const AttractionComponent* FindAttraction(int facilityId) {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  if (!facility || facility->attractionId < 0) return nullptr;
  return World::Current().GetSystem<AttractionSystem>().TryFindByAttractionDataId(facility->attractionId);
}

PointF MiddleOf(const AttractionComponent& attraction) {
  const Size size = attraction.GetSize();
  // Halves are whole numbers, rounded down: a 5 by 4 attraction at (10, 10) has its middle at (12,
  // 12).
  return MapChip::ToIsometricViewCenter(attraction.Loc() + Location(size.Width / 2, size.Height / 2));
}

}  // namespace

PointF FacilityData::GetCameraPositionIsometric(int facilityId, const Entity& entity) {
  const AttractionComponent* attraction = FindAttraction(facilityId);
  return attraction ? MiddleOf(*attraction) : entity.Position();
}

Size FacilityData::GetCameraExtentIsometric(int facilityId) {
  const AttractionComponent* attraction = FindAttraction(facilityId);
  // The extent is measured about the same point that GetCameraPositionIsometric returns, so a
  // change to one must be made to both.
  return attraction ? MapChip::ToIsometricExtentAbout(MiddleOf(*attraction), attraction->GetRect()) : Size();
}

Entity* FacilityData::GetSouvenirShopEntity() {
  World& world = World::Current();
  const ZoneComponent* zone = world.GetSystem<ZoneSystem>().TryFindByChipType(ChipType::SouvenirZone);
  if (!zone) return nullptr;
  for (const Location& cell : zone->EnumerateLocations()) {
    Entity* shop = world.GetMap().GetBuilding(ChipType::Shop, cell);
    // Shops without goods slots are passed over, and the zone's cell order decides between several
    // that have them.
    if (shop && shop->HasComponent<GoodsSlotComponent>()) return shop;
  }
  return nullptr;
}

}  // namespace merrow
