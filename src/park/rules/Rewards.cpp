/*
 * Turns what a pop-up gives into changes of the park's state, mostly through the one AppData
 * instance: a reward goes to money, points or stock, and a promotion starts before its ticket is
 * used. Save flags remember which first-find lessons were given, so a new facility brings at most
 * one lesson, with its hint, per call.
 */
#include "park/rules/Rewards.h"

#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"

namespace merrow {
namespace {

// The lesson's words can name the ride that it is about.
void Teach(GameFlag lesson, int eventId, const FacilityData& facility) {
  AppData& apdat = AppData::GetInstance();
  apdat.SetSaveFlag(lesson, true);
  apdat.ExecEvent(eventId, nullptr, facility.Name());
}

// True only when the lesson runs now. It sets a flag and starts an event, so callers test the
// facility's traits before it in the same condition.
bool TeachOnce(GameFlag lesson, int eventId, const FacilityData& facility) {
  if (AppData::GetInstance().CheckSaveFlag(lesson)) return false;
  Teach(lesson, eventId, facility);
  return true;
}

}  // namespace

PointType Reward::Points() const {
  return id >= Ordinal(PointType::Point1) && id <= Ordinal(PointType::Point4) ? PointType{id} : PointType::Point1;
}

void GrantReward(const Reward& reward) {
  AppData& apdat = AppData::GetInstance();
  if (reward.type == RewardType::Money) {
    apdat.AddMoney(reward.num, RecordType::Reward);
  } else if (reward.type == RewardType::Point) {
    apdat.AddPoint(reward.Points(), reward.num, /*includeTotal=*/false);
  } else if (reward.type == RewardType::Goods) {
    GoodsData& goods = Data::Goods[reward.id];
    // Goods must be found as well as stocked, since Shopping lists held goods only when both are
    // true.
    if (goods.isUnfound()) goods.Find();
    goods.AddStock(reward.num);
  }
}

bool StartPromotion() {
  if (!AreaSystem::StartPromotionalFever()) return false;
  AppData::GetInstance().UsePromotionTicket();
  return true;
}

BuildHint TeachFirstAcquisition(const FacilityData& facility) {
  const ChipData& chip = Data::Chip[facility.chipDataId];
  // With no flags set, three finds of a course that can change height give ExtendCourse, then
  // RaiseCourse, then the combined lesson without a hint.
  if (chip.IsCourse() && TeachOnce(GameFlag::FirstCourseFound, EventData::ID_COURSE_FOUND, facility))
    return BuildHint::ExtendCourse;
  if (chip.CanHeightChange() && TeachOnce(GameFlag::FirstHeightFound, EventData::ID_HEIGHT_FOUND, facility))
    return BuildHint::RaiseCourse;
  if (chip.IsCourse() && chip.CanHeightChange() &&
      TeachOnce(GameFlag::FirstHeightCourseFound, EventData::ID_HEIGHTCOURSE_FOUND, facility))
    return BuildHint::None;

  // The event itself runs only once.
  if (facility.IsTabCategory(TabCategory::Zone)) Teach(GameFlag::FirstZoneFound, EventData::ID_ZONE_FOUND, facility);
  return BuildHint::None;
}

}  // namespace merrow
