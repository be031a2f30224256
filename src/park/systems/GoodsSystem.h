#pragma once

#include <array>

#include "park/systems/PopularityFlags.h"
#include "park/world/SystemBase.h"

namespace merrow {

class GoodsData;

// What shops sell, and what follows from it. An entity that is no shop answers false, -1 or 0.
class GoodsSystem : public SystemBase {
 public:
  static constexpr std::array RestockHours{7, 12};
  static constexpr int RestockRateToMaxValueWhenReplaced = 20;

  // --- Slots. An empty one holds -1.
  // None when there is no such slot.
  static std::optional<int> TryGetGoodsDataId(const Entity* entity, int slotIndex);
  static int GetInitGoodsDataId(const Entity& entity) { return TryGetGoodsDataId(&entity, 0).value_or(-1); }
  // Without the empty ones.
  static List<int> EnumerateGoodsDataIds(const Entity& entity);
  // Swaps a piece with the park's stock. Refused when the park has none, and for a first slot that is filled.
  static bool SetGoodsDataId(Entity& entity, int slotIndex, int goodsDataId);
  static bool RemoveGoods(Entity& entity, int slotIndex) { return SetGoodsDataId(entity, slotIndex, -1); }

  // --- The shop's own stock
  static int GetStock(const Entity& entity);
  static int GetMaxStock(const Entity& entity);
  static bool Restock(Entity& entity, int rateToMaxValue);

  // --- Figures
  static int CalcPopularity(const Entity& entity, PopularityFlags flag = PopularityFlags::Default);
  static int CalcUpkeep(const Entity& entity, PopularityFlags flag = PopularityFlags::Default);
  // What one visitor pays.
  static int CalcCustomerUnitPrice(const Entity& entity, PopularityFlags flag = PopularityFlags::Default);
  static int CalcGoodsPrice(const Entity& entity, const GoodsData& goods);

  void OnCreate() override;
  void OnLoad() override;

 private:
  void OnHourChanged(const HourChangedEvent& ev);
  void OnChipDestroy(const ChipDestroyEvent& ev);
  void OnConstructionCompleted(const ConstructionCompletedEvent& ev);
  void OnZoneCreated(const ZoneCreatedEvent& ev);
  void OnZoneDestroy(const ZoneDestroyEvent& ev);
};

}  // namespace merrow
