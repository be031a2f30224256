/*
 * Reads a ride's own columns and joins them to its facility row, whose level and research set the
 * ride's height limit, loop count and departure interval. The popularity rank is set from outside
 * and selects a rating row. A recommendation is a flag with a countdown: OnRecommended starts it,
 * Update runs it down, and OnRecommendedCancel ends it.
 */
#include "park/tables/AttractionData.h"

#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/VehicleData.h"
#include "park/util/Extensions.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void AttractionData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<AttractionType>();
  facilityId = cells.GetInt();
  vehicleDataIds = cells.GetIntArray();
  vehicleOffsetY = cells.GetInt();
  vehicleSettingOffsetY = cells.GetInt();
  minLoop = cells.GetInt();
  maxLoop = cells.GetInt();
  maxDepartureInterval = cells.GetInt();
  departureInterval = cells.GetInt();
  minHeight = cells.GetInt();
  initMaxHeight = cells.GetInt();
  maxHeight = cells.GetInt();
  initClosingTime = cells.GetInt();
  lightUpLevel = cells.GetInt();
  pivotLocationOffset = cells.GetIntArray();
  queueDirection = cells.GetInt();
  queueMaxNum = cells.GetInt();
  effectGroupId = cells.GetInt();
  entranceSidewalkRes = cells.GetInt();
  entranceSidewalkImgId = cells.GetInt();
  entranceRoofres = cells.GetInt();
  entranceRoofImgId = cells.GetInt();
  flag = cells.GetInt();
}

FacilityData* AttractionData::GetFacilityData() const { return Data::Facility.Find(facilityId); }

VehicleData* AttractionData::GetVehicleData(int index) const {
  // An index outside the list turns into row id -1, which is how the lookup comes to give null.
  return Data::Vehicle.Find(IListExtension::GetValueOrDefault(vehicleDataIds, index, -1));
}

int AttractionData::MaxHeight() const {
  // Indexes the table directly, so `facilityId` must name an existing row here, unlike in
  // GetFacilityData.
  const FacilityData& facility = Data::Facility[facilityId];
  const ResearchData* research = facility.GetResearchData();
  // A ride whose research offers no Height subject has nothing to raise the limit with, so it gets
  // the full height from the start.
  if (!research || !research->GetSubjectByType(SpecialPowerType::Height)) return maxHeight;
  return Graph::Easing(initMaxHeight, maxHeight, 100, facility.GetSpecialEffectValue(SpecialPowerType::Height), 0);
}

int AttractionData::GetLoopCount() const { return Data::Facility[facilityId].EaseByLevel(minLoop, maxLoop); }

int AttractionData::GetDepartureInterval() const {
  // The longer interval goes first because level 1 takes the first value. Swapped, upgrades would
  // make departures rarer.
  return Data::Facility[facilityId].EaseByLevel(maxDepartureInterval, departureInterval);
}

PopularityRatingData* AttractionData::GetPopularityRatingData() const {
  return Data::PopularityRating.Find(Ordinal(popularityRank_));
}

void AttractionData::OnRecommended() {
  // Recommending again restarts the full 28800 seconds, and does not add to what is left.
  recommendedRemainingTime_ = RECOMMENDED_EFFECT_TIME_SECONDS;
  isRecommended_ = true;
}

void AttractionData::OnRecommendedCancel() {
  recommendedRemainingTime_ = 0;
  isRecommended_ = false;
}

void AttractionData::Update() {
  if (!isRecommended_) return;
  recommendedRemainingTime_ -= AppData::GetInstance().GetAddTime();
  // A step can overshoot: 30 seconds left less a step of 60 gives -30, and the cancel puts that
  // back to 0.
  if (recommendedRemainingTime_ <= 0) OnRecommendedCancel();
}

void AttractionData::NewGame() {
  VehicleIndex = 0;
  OnRecommendedCancel();
  popularityRank_ = PopularityRank::F;
}

void AttractionData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, VehicleIndex);
  StreamUtil::WriteBoolean(stream, isRecommended_);
  StreamUtil::WriteInt(stream, Ordinal(popularityRank_));
  StreamUtil::WriteInt(stream, recommendedRemainingTime_);
}

void AttractionData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  VehicleIndex = StreamUtil::ReadInt(stream);
  isRecommended_ = StreamUtil::ReadBoolean(stream);
  // Saved as an ordinal, so a rank inserted in the middle of the enum would change the meaning of
  // existing saves.
  popularityRank_ = PopularityRank{StreamUtil::ReadInt(stream)};
  recommendedRemainingTime_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
