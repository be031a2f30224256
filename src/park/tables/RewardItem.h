#pragma once

#include "park/util/EnumData.h"

namespace merrow {

// The id under which the reward screen gives a reward: the kind of points, or else the goods or facility row.
constexpr int RewardItemId(RewardType type, PointType pointType, int rewardId) {
  return type == RewardType::Point ? static_cast<int>(pointType) : rewardId;
}

}  // namespace merrow
