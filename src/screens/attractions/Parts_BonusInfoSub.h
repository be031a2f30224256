#pragma once

#include "screens/attractions/Parts_BonusInfo.h"

namespace merrow {

class Entity;
class FacilityData;

// The details tab of the information screens. Its figures are those of the last Start.
class Parts_BonusInfoSub : public Parts_BonusInfo {
 public:
  // The entity, which may be null, is the one whose cast effects count; an attraction's entrance takes its place.
  void Start(int facilityId, Entity* facilityEntity);
  void UpdateInfo();

  void Draw(Graphics& g) override;

 private:
  void UpdateCastEffect();

  const FacilityData* facilityData_ = nullptr;
  Ref<Entity> priceUpEntity_;
};

}  // namespace merrow
