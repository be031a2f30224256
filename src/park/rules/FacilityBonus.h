#pragma once

#include <array>

#include "park/tables/FacilityData.h"

namespace merrow {

// The bonuses of which the player chooses one when a facility reaches its highest level. A bonus id is the place of
// its flag in `flags`, and also picks its name and its icon.
class FacilityBonus {
 public:
  static constexpr int BONUS_ITEM_NUM = 5;
  static constexpr std::array<FacilityBonusFlags, BONUS_ITEM_NUM> flags{
      FacilityBonusFlags::BuildCostFree, FacilityBonusFlags::BuildTimeFree, FacilityBonusFlags::ReleaseCostFree,
      FacilityBonusFlags::StockPlus, FacilityBonusFlags::HeightRaiseCostFree};
  static constexpr int kExtraStock = 50;

  FacilityBonus() = delete;

  // -1 for None.
  static int FlagToId(FacilityBonusFlags flag);
  // Those that the facility owns.
  static List<int> GetIds(const FacilityData& facility);
  // Those that do it any good, owned or not.
  static List<int> GetEffectiveIds(const FacilityData& facility);
  // How many are left to choose.
  static int AvailableBonusCount(const FacilityData& facility);
  static void Grant(FacilityData& facility, FacilityBonusFlags flag);
};

}  // namespace merrow
