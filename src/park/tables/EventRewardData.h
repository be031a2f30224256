#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class SeasonEventData;

// A result rank of a seasonal event, from the lowest up.
class EventRewardData : public BaseData {
 public:
  String name;
  int rankFrame = 0;
  int rankTerm = 0;
  String comment;
  RewardType rewardType = RewardType::MAX_ID;
  int rewardNum = 0;
  PointType pointType = PointType::MAX_ID;
  int rewardId = 0;
  String rewardName;
  ScriptLines rewardScript;

  // The score that the rank needs at the event's difficulty.
  int RankTermValue(const SeasonEventData& event) const;

 protected:
  void ReadColumns(StringArrayStream& cells) override;
};

}  // namespace merrow
