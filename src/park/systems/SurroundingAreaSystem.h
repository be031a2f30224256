#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

class SurroundingAreaData;

// Makes the land around the park grow with the park's fame, once and for good.
class SurroundingAreaSystem : public SystemBase {
 public:
  void OnInit() override;
  void OnUpdate(int frameCount) override;

 private:
  void Evolve(SurroundingAreaData& area) const;

  int oldPopularity_ = 0;  // The highest since the park screen started.
};

}  // namespace merrow
