#pragma once

#include "park/world/Component.h"

namespace merrow {

// What cars and bicycles share: they fade in on their stall, let visitors out, stay a while and fade out.
class ParkedVehicleComponent : public Component {
 public:
  explicit ParkedVehicleComponent(int stayTime = 0) : stayTime_(stayTime) {}

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  static constexpr int kDropOffInterval = 4;

  virtual void DropOffVisitors() = 0;

 private:
  int stayTime_;
  int frame_ = -1;
};

}  // namespace merrow
