#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class VehicleData;

// Keeps riders in their seats, and puffs smoke from the rides that make it.
class VehicleSystem : public SystemBase {
 public:
  // The first row that has the picture, or null.
  VehicleData* ImgIdToVehicleData(int imgId) const { return imgIdToVehicleData_.GetOrDefault(imgId); }

  void OnCreate() override;
  void OnUpdate(int frameCount) override;

 private:
  Dictionary<int, VehicleData*> imgIdToVehicleData_;
};

}  // namespace merrow
