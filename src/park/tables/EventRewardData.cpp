/*
 * Reads an event's reward rank from its table cells and scales the score it asks for by
 * difficulty.
 */
#include "park/tables/EventRewardData.h"

#include "park/tables/SeasonEventData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void EventRewardData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  rankFrame = cells.GetInt();
  rankTerm = cells.GetInt();
  comment = cells.GetString();
  rewardType = cells.GetEnum<RewardType>();
  rewardNum = cells.GetInt();
  pointType = cells.GetEnum<PointType>();
  rewardId = cells.GetInt();
  rewardName = cells.GetString();
  rewardScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

// Multiplies before dividing to keep the fraction: a rankTerm of 50 at rate 150 gives 75.
int EventRewardData::RankTermValue(const SeasonEventData& event) const { return rankTerm * event.difficultyRate / 100; }

}  // namespace merrow
