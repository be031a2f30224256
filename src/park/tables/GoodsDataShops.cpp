/*
 * Finds the shops that carry one kind of goods by walking the park's facilities and looking into
 * their goods slots, then gives either the number of shops or the sum of their unit prices.
 */
#include "park/components/GoodsSlotComponent.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/world/Entity.h"
#include "park/world/World.h"

namespace merrow {

int GoodsData::CalcTotalCustomerUnitPrice(bool shopNum) const {
  World& world = World::Current();
  // A set, so that a shop met more than once counts once. Two shops with unit prices 30 and 45
  // give 75, or 2 with `shopNum`.
  HashSet<Entity*> shops;
  for (const auto& [chipDataId, location] : world.GetSystem<FacilitySystem>().EnumerateFacilities()) {
    const FacilityData* facility = Data::Chip[chipDataId].GetFacilityData();
    if (!facility || !facility->Check(FacilityData::FLAG_GOODS)) continue;
    Entity* entity = FacilityData::TryGetEntity(location, chipDataId);
    const auto* slots = entity ? entity->GetComponent<GoodsSlotComponent>() : nullptr;
    if (slots && slots->Items().Contains(id)) shops.Add(entity);
  }
  if (shopNum) return shops.Count();

  int total = 0;
  for (Entity* shop : shops) total += GoodsSystem::CalcCustomerUnitPrice(*shop);
  return total;
}

}  // namespace merrow
