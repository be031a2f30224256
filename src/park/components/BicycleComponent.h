#pragma once

#include "park/components/ParkedVehicleComponent.h"
#include "park/util/Merrow.h"

namespace merrow {

// A parked bicycle, which brings one visitor.
class BicycleComponent : public ParkedVehicleComponent {
 public:
  using ParkedVehicleComponent::ParkedVehicleComponent;

 private:
  void DropOffVisitors() override;
};

}  // namespace merrow
