/*
 * Works out what a chip charges and what it costs to run. Popularity picks a PriceRangeData tier,
 * and the facility's percentage rates scale that tier's price; ticket office prices go by the
 * number of facilities instead. A chip without facility data has no fee, price or upkeep.
 */
#include "park/components/AttractionComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BuffSystem.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/PopularitySystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/PriceRangeData.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

PriceRangeData* ChipData::GetPriceRangeData() const { return FindPriceRange(Popularity()); }

PriceRangeData* ChipData::FindPriceRange(int popularity) const {
  if (type != ChipType::TicketOffice) return PriceRangeData::SearchByPopularity(popularity);
  return PriceRangeData::SearchByFacilitiesNum(World::Current().GetSystem<FacilitySystem>().FacilitiesCount());
}

bool ChipData::HasFee() const {
  const FacilityData* facility = GetFacilityData();
  return facility && (type == ChipType::GateEnter || facility->Check(FacilityData::FLAG_GOODS));
}

// A negative popularity asks for the facility's own. Zero then means no price, except at a ticket
// office, whose tier ignores popularity. Integer division drops fractions: a tier price of 250 at
// rate 30 gives 75, and 3 at rate 20 gives 0, which is raised to 1.
int ChipData::CalcPrice(int popularity) const {
  const FacilityData* facility = GetFacilityData();
  if (!facility) return 0;
  if (popularity < 0) popularity = facility->Popularity;
  if (popularity <= 0 && type != ChipType::TicketOffice) return 0;
  const PriceRangeData* tier = FindPriceRange(popularity);
  return tier ? std::max(1, tier->price * facility->priceRate / 100) : 0;
}

int ChipData::ApplyPriceUp(int price) const {
  if (subcategory != ChipSubcategory::Attraction) return price;
  World& world = World::Current();
  const AttractionComponent* attraction = world.GetSystem<AttractionSystem>().TryFindByChipDataId(id);
  if (!attraction) return price;
  Entity* gate = world.GetMap().GetBuilding(ChipType::GateEnter, attraction->MinigateLoc());
  if (!gate) return price;
  const int rate = BuffSystem::CalcMaxBuffValue(*gate, BuffType::PriceUp);
  // The buff is a percentage of the whole price, not an addition: 500 at 120 becomes 600.
  return rate > 0 ? price * rate / 100 : price;
}

int ChipData::CalcUpkeep(int popularity) const {
  const FacilityData* facility = GetFacilityData();
  if (!facility || facility->upkeepRate <= 0) return 0;
  // Upkeep goes by popularity for ticket offices too, and the default is RawPopularity, not the
  // Popularity that CalcPrice uses.
  const PriceRangeData* tier =
      PriceRangeData::SearchByPopularity(popularity < 0 ? facility->RawPopularity : popularity);
  if (!tier) return 0;
  const int base = tier->price * facility->upkeepRate / 100;
  const int discount = facility->GetSpecialEffectValue(SpecialPowerType::Cost);
  // A base of 100 with a discount of 10 costs 90; at a discount of 100 the upkeep is still 1.
  return std::max(1, (100 - discount) * base / 100);
}

PopularityRatingData* ChipData::GetPopularityRating() const {
  if (const AttractionData* attraction = GetAttractionData()) return attraction->GetPopularityRatingData();
  return Data::PopularityRating.Find(Ordinal(PopularitySystem::EvalPopularityRank(Popularity())));
}

}  // namespace merrow
