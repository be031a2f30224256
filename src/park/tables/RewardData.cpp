/*
 * Loads the prize rows and picks the one for a place.
 */
#include "park/tables/RewardData.h"

#include "park/tables/Data.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void RewardData::ReadColumns(StringArrayStream& cells) {
  rankTerm = cells.GetInt();
  value = cells.GetInt();
  rewardScript1 = cells.GetIntDoubleArray();
  rewardScript2 = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

RewardData* RewardData::FindByPlace(int place) {
  // Relies on descending rankTerm: with 10, 4 and 1, place 5 passes over 10 and stops at 4.
  return Data::Reward.FindFirst([&](const RewardData& reward) { return reward.rankTerm <= place; });
}

}  // namespace merrow
