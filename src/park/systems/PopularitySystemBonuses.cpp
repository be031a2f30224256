/*
 * Works out what a facility kind gains on top of its base popularity, reading the current world
 * and the data tables and changing neither. Every bonus checks for itself whether it applies and
 * gives 0 where it does not, so CalcBonuses can ask for all nine on any chip. Research level,
 * height, range and the number of facilities in a zone go through Ramp, with a cap and a basis to
 * reach it; the others pass on or add up values from mascots, shows, buffs and shop items. The
 * zone bonus also reads the popularity of the buildings inside, so it follows their values.
 */
#include "framework/base/Log.h"
#include "framework/data/Graph.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BuffComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CourseComponent.h"
#include "park/components/MascotSlotComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/MascotSystem.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/PopularitySystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ShopData.h"
#include "park/tables/ShowData.h"
#include "park/tables/ZoneData.h"
#include "park/util/DebugOption.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// From nothing at a measure of 0 to the cap at `basis`.
int Ramp(int cap, int basis, int measure) { return Graph::Easing(0, cap, basis, measure, 0); }

// Null when the system finds no attraction for the chip, so callers test the result.
const AttractionComponent* FindAttraction(const ChipData& chip) {
  return World::Current().GetSystem<AttractionSystem>().TryFindByChipDataId(chip.id);
}

const ZoneComponent* FindZone(int chipDataId) {
  return World::Current().GetSystem<ZoneSystem>().TryFindByChipDataId(chipDataId);
}

}  // namespace

// Only the parade bonus takes the season; the show bonus reads the current one whatever is passed
// here. The length of nine is also written in the header, so a new bonus changes both.
std::array<PopularitySystem::Bonus, 9> PopularitySystem::CalcBonuses(const ChipData& chipData, int season) {
  return {{
      {"Research", CalcPopularityByResearch(chipData)},
      {"Height", CalcPopularityByHeight(chipData)},
      {"Range", CalcPopularityByRange(chipData)},
      {"Mascot", CalcPopularityByMascot(chipData)},
      {"Show", CalcPopularityByShow(chipData)},
      {"Parade", CalcPopularityByParade(chipData, season)},
      {"Zone", CalcPopularityByZoneFacilities(chipData)},
      {"Buff", CalcPopularityByBuff(chipData)},
      {"ShopItem", CalcPopularityByShopItem(chipData)},
  }};
}

// Gives 0 while no course or attraction of the kind is found, and the height bonus then starts
// from a measure of 0.
int PopularitySystem::MaxHeight(const ChipData& chipData) {
  const World& world = World::Current();
  if (chipData.IsCourse()) {
    const CourseComponent* course = world.GetSystem<CourseSystem>().FindByChipDataId(chipData.id);
    return course ? course->MaxHeight() : 0;
  }
  const AttractionComponent* attraction = chipData.CanHeightChange() ? FindAttraction(chipData) : nullptr;
  return attraction ? world.GetMap().GetStepsNum(chipData.id, attraction->UsageLoc()) : 0;
}

// Zones and courses are measured by their own systems; any other kind has a range of 0.
int PopularitySystem::MeasureRange(const ChipData& chipData) {
  const World& world = World::Current();
  if (chipData.category == ChipCategory::Zone) return world.GetSystem<ZoneSystem>().MeasureZoneRange(chipData);
  return chipData.IsCourse() ? world.GetSystem<CourseSystem>().MeasureCourseRange(chipData) : 0;
}

// Counts the levels gained after the first: with a maxLevel of 5 the basis is 4, so level 1 gives
// 0 and level 5 the whole cap. The Charm value is added outside the ramp, so it comes on top of
// that cap.
int PopularitySystem::CalcPopularityByResearch(const ChipData& chipData) {
  const ResearchData* research = chipData.GetResearchData();
  // With a single level there is nothing to climb and the basis would be 0. Such kinds return
  // before Charm is read, so they get none of it either.
  if (!research || research->maxLevel <= 1) return 0;
  const FacilityData& facility = Require(chipData.GetFacilityData());
  // A Level of 0 would give a measure of -1; it is held at 0 and counts like level 1.
  return Ramp(facility.maxPopularityByResearch, research->maxLevel - 1, std::max(facility.Level - 1, 0)) +
         facility.GetSpecialEffectValue(SpecialPowerType::Charm);
}

// Lets through the kinds that MaxHeight can measure. A kind added to one condition has to be added
// to the other.
int PopularitySystem::CalcPopularityByHeight(const ChipData& chipData, int height) {
  const FacilityData* facility = chipData.GetFacilityData();
  if (!facility || !(chipData.IsCourse() || chipData.CanHeightChange())) return 0;
  return Ramp(facility->maxPopularityByHeight, facility->maxPopularityBasisByHeight, height);
}

// The kinds match those in MeasureRange, so a planned range for any other kind gives 0.
int PopularitySystem::CalcPopularityByRange(const ChipData& chipData, int range) {
  const FacilityData* facility = chipData.GetFacilityData();
  if (!facility || !(chipData.IsCourse() || chipData.category == ChipCategory::Zone)) return 0;
  return Ramp(facility->maxPopularityByRange, facility->maxPopularityBasisByRange, range);
}

ChipData* PopularitySystem::FindMascotHouse(int zoneId) {
  return Data::Chip.FindFirst(
      [&](const ChipData& row) { return row.type == ChipType::MascotHouse && row.ZoneId() == zoneId; });
}

// Earned only while the zone is found in the park, the house stands on the map and a mascot lives
// in it.
int PopularitySystem::CalcPopularityByMascot(const ChipData& chipData) {
  const ZoneData* zone = chipData.type == ChipType::MascotHouse ? chipData.GetZoneData() : nullptr;
  if (!zone || !FindZone(zone->chipDataId)) return 0;
  const Entity* house = World::Current().GetMap().GetChipByDataId(Require(FindMascotHouse(zone->id)).id);
  // Has to come before the next line, which follows Mascot() without a null check.
  if (!house || !MascotSystem::IsMascotLivingIn(*house)) return 0;
  const CharaData& chara = house->Require<MascotSlotComponent>().Mascot()->Require<CharacterComponent>().GetCharaData();
  return Require(chara.GetMascotData()).GetHouseExtraPopularity();
}

// Every stage gets the same bonus, since the show is looked up without reference to the chip.
int PopularitySystem::CalcPopularityByShow(const ChipData& chipData) {
  const ShowData* show = chipData.type == ChipType::Stage ? Data::Show.Find(ShowData::GetShowId()) : nullptr;
  return show ? show->CalcPopularity(Apdat().GetSeason()) : 0;
}

int PopularitySystem::CalcPopularityByParade(const ChipData& chipData, int season) {
  if (!chipData.IsParade()) return 0;
  const ParadeSetting& setting = Apdat().GetParadeSetting(season);
  int sum = 0;
  // An element counts each time it is listed, and those that are not mascots add nothing.
  for (const int id : setting.ParadeElementDataIds()) {
    const ParadeElementData& element = Data::ParadeElement[id];
    if (element.type == ParadeElementType::Mascot)
      sum += Require(Data::Chara[element.elementId].GetMascotData()).GetParadeExtraPopularity();
  }
  return sum;
}

// Three buildings with popularities of 10, 10 and 5 give 25 plus the ramp's value for a count of
// 3. Two buildings of the same kind both count.
int PopularitySystem::CalcPopularityByZoneFacilities(const ChipData& chipData) {
  const ZoneComponent* zone = chipData.IsZone() ? FindZone(chipData.id) : nullptr;
  if (!zone) return 0;
  int count = 0;
  int theirPopularity = 0;
  for (const Ref<ZoneComponent::Block>& block : zone->EnumerateBlocks()) {
    if (!block->HasType(ZoneComponent::Block::Types::Floor)) continue;
    // A building of several cells counts at its anchor.
    const Entity* building = zone->GetMap().GetBuilding(block->GetLocation());
    // A building that covers four floor cells is met four times in this loop; only the cell that
    // holds its anchor gets past here.
    if (!building || ChipCellOf(*building) != block->GetLocation()) continue;
    ++count;
    theirPopularity += ChipRowOf(*building).Popularity();
  }
  return CalcPopularityByZoneFacilities(chipData, count) + theirPopularity;
}

// Takes the count as given, so it needs no placed zone, unlike the form above.
int PopularitySystem::CalcPopularityByZoneFacilities(const ChipData& chipData, int facilitiesNum) {
  if (!chipData.IsZone()) return 0;
  const FacilityData& facility = Require(chipData.GetFacilityData());
  return Ramp(facility.maxPopularityByZoneFacilities, facility.maxPopularityBasisByZoneFacilities, facilitiesNum);
}

// Buffs of other types on the same attraction are passed over; two PopularityUp buffs of 5 and 3
// give 8.
int PopularitySystem::CalcPopularityByBuff(const ChipData& chipData) {
  const AttractionComponent* attraction = FindAttraction(chipData);
  const auto* buffs = attraction ? attraction->GetComponent<BuffComponent>() : nullptr;
  if (!buffs) return 0;
  int sum = 0;
  for (const Buff& buff : buffs->Buffs()) {
    if (buff.Type() == BuffType::PopularityUp) sum += buff.Value();
  }
  return sum;
}

int PopularitySystem::CalcPopularityByShopItem(const ChipData& chipData) {
  const ShopData* shop = chipData.GetShopData();
  return shop ? shop->PopularityPlus() : 0;
}

}  // namespace merrow
