#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// Turns the wheels and the roundabouts, with their cars spaced evenly about the hub.
class RotationSystem : public SystemBase {
 public:
  // While it has any popularity, or anybody is aboard.
  static bool IsRotating(const AttractionComponent& attraction);

  void OnUpdate(int frameCount) override;
};

}  // namespace merrow
