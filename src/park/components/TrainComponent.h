#pragma once

#include "framework/data/Location.h"
#include "park/world/Component.h"

namespace merrow {

// One car of a train that stops at the station, brings visitors and leaves.
class TrainComponent : public Component {
 public:
  // In isometric offsets.
  static constexpr float kCarLength = 14;

  // The head car is number 0.
  explicit TrainComponent(int carNumber = 0) : carNumber_(carNumber) {}

  // Where the head car stops, or Location::Null.
  Location SearchStopHeadLocation() const;

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  Entity* ChoosePlatformSpawner() const;

  int carNumber_;
};

}  // namespace merrow
