/*
 * Translates between bonus flags and their ids, an id being the flag's position in the `flags`
 * table, and grants bonuses to a facility. Reordering that table therefore changes every id that
 * moves.
 */
#include "park/rules/FacilityBonus.h"

namespace merrow {
namespace {

// Gives the ids in ascending order, the order of the table.
template <class Predicate>
List<int> IdsWhere(Predicate matches) {
  List<int> ids;
  for (int id = 0; id < FacilityBonus::BONUS_ITEM_NUM; ++id) {
    if (matches(FacilityBonus::flags[id])) ids.Add(id);
  }
  return ids;
}

}  // namespace

int FacilityBonus::FlagToId(FacilityBonusFlags flag) {
  const auto found = std::ranges::find(flags, flag);
  // The third flag of the table gives 2, a flag that is not in it -1.
  return found == flags.end() ? -1 : static_cast<int>(found - flags.begin());
}

List<int> FacilityBonus::GetIds(const FacilityData& facility) {
  return IdsWhere([&](FacilityBonusFlags flag) { return facility.HasBonusFlag(flag); });
}

List<int> FacilityBonus::GetEffectiveIds(const FacilityData& facility) {
  return IdsWhere([&](FacilityBonusFlags flag) { return facility.IsEffectiveBonus(flag); });
}

// Counts what is effective for the facility but not yet granted.
int FacilityBonus::AvailableBonusCount(const FacilityData& facility) {
  return IdsWhere(
             [&](FacilityBonusFlags flag) { return facility.IsEffectiveBonus(flag) && !facility.HasBonusFlag(flag); })
      .Count();
}

void FacilityBonus::Grant(FacilityData& facility, FacilityBonusFlags flag) {
  facility.EnableBonusFlag(flag);
  // The stock is added on each call, whether or not the flag was already set.
  if (flag == FacilityBonusFlags::StockPlus) facility.AddStock(kExtraStock);
}

}  // namespace merrow
