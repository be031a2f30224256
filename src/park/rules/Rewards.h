#pragma once

#include "park/util/EnumData.h"

// What the pop-ups give to the park, and take from it.
namespace merrow {

class FacilityData;

struct Reward {
  RewardType type = RewardType::NONE;
  int id = 0;  // A Goods row, or a kind of points.
  int num = 0;

  // Anything but the four real kinds counts as the first.
  PointType Points() const;
};

// Adds money, goods or bonus points. A facility is stocked by whoever gives it, so that adds nothing here.
void GrantReward(const Reward& reward);

// Spends a ticket on a fever in every area. False, and nothing is spent, when none can start now.
bool StartPromotion();

enum class BuildHint { None, ExtendCourse, RaiseCourse };

// Runs the first lesson that a newly found facility calls for and the player has not had, and answers the hint that
// goes with it.
BuildHint TeachFirstAcquisition(const FacilityData& facility);

}  // namespace merrow
