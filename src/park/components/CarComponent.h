#pragma once

#include "park/components/ParkedVehicleComponent.h"
#include "park/util/Merrow.h"

namespace merrow {

// A parked car. The busier its area, the more visitors it brings.
class CarComponent : public ParkedVehicleComponent {
 public:
  using ParkedVehicleComponent::ParkedVehicleComponent;

 private:
  void DropOffVisitors() override;
};

}  // namespace merrow
