#pragma once

#include "park/world/Component.h"

namespace merrow {

class VehicleData;

// Ties a vehicle to its row, turns its sprite and switches its night lights.
class VehicleComponent : public Component {
 public:
  VehicleComponent() = default;
  explicit VehicleComponent(const VehicleData& vehicleData);

  // Which of eight frames shows a heading in degrees, where frame 0 is centred on `firstFrameAngle`.
  static int EightWayFrame(double angle, double firstFrameAngle);
  // Which of the three frames of a coaster's sheet shows a vertical velocity: level, falling or climbing.
  static int SlopeFrame(float velocityH);

  int VehicleDataId() const { return vehicleDataId_; }
  VehicleData& GetVehicleData() const;
  bool IsLighting() const { return isLighting_; }
  void SetIsLighting(bool isLighting) { isLighting_ = isLighting; }

  void UpdateDir();

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  int vehicleDataId_ = 0;
  bool isLighting_ = false;
};

}  // namespace merrow
