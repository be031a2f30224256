#pragma once

#include "framework/data/Location.h"
#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class FacilityData;
class PopularityRatingData;
class VehicleData;

// What a ride adds to its facility row: vehicles, loops, heights and its queue.
class AttractionData : public BaseData {
 public:
  static constexpr int FLAG_REMOVE_VEHICLE_AT_CLOSING = 1;
  static constexpr int FLAG_CHANGE_ALL_HEIGHTS = 2;
  static constexpr int FLAG_CHANGE_VELOCITY = 4;
  static constexpr int FLAG_HAS_PASSAGE_AROUND = 8;

  static constexpr int RECOMMENDED_EFFECT_TIME_SECONDS = 28800;

  // Columns
  AttractionType type = AttractionType::NONE;
  int facilityId = 0;
  Array<int> vehicleDataIds;  // The player's choices.
  int vehicleOffsetY = 0;
  int vehicleSettingOffsetY = 0;
  int minLoop = 0;
  int maxLoop = 0;
  int maxDepartureInterval = 0;  // Frames, at level 1.
  int departureInterval = 0;     // At the highest level.
  int minHeight = 0;
  int initMaxHeight = 0;  // Before any Height power.
  int maxHeight = 0;
  int initClosingTime = 0;
  int lightUpLevel = 0;
  Array<int> pivotLocationOffset;  // From the bottom-right cell.
  int queueDirection = 0;
  int queueMaxNum = 0;
  int effectGroupId = 0;
  int entranceSidewalkRes = 0;
  int entranceSidewalkImgId = 0;
  int entranceRoofres = 0;
  int entranceRoofImgId = 0;

  // The park's state
  int VehicleIndex = 0;

  FacilityData* GetFacilityData() const;
  // Null for an index outside `vehicleDataIds`.
  VehicleData* GetVehicleData(int index) const;
  VehicleData* CurrentVehicleData() const { return GetVehicleData(VehicleIndex); }
  Location PivotLocationOffset() const { return Location(pivotLocationOffset[0], pivotLocationOffset[1]); }
  bool IsChangeAllHeights() const { return Check(FLAG_CHANGE_ALL_HEIGHTS); }
  int MinHeight() const { return minHeight; }
  int MaxHeight() const;
  int GetLoopCount() const;
  int GetDepartureInterval() const;

  PopularityRank GetPopularityRank() const { return popularityRank_; }
  void SetPopularityRank(PopularityRank rank) { popularityRank_ = rank; }
  PopularityRatingData* GetPopularityRatingData() const;

  // Recommendation

  bool IsRecommended() const { return isRecommended_; }
  void OnRecommended();
  void OnRecommendedCancel();
  // In percent.
  int RecommendedRemainingTimeRate() const { return recommendedRemainingTime_ * 100 / RECOMMENDED_EFFECT_TIME_SECONDS; }
  // Counts a recommendation down by one world step.
  void Update();

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  bool isRecommended_ = false;
  int recommendedRemainingTime_ = 0;  // Game seconds.
  PopularityRank popularityRank_ = PopularityRank::F;
};

}  // namespace merrow
