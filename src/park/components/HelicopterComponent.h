#pragma once

#include "framework/data/PointF.h"
#include "park/world/Component.h"

namespace merrow {

// A helicopter that flies to a point, dips there and flies back.
class HelicopterComponent : public Component {
 public:
  explicit HelicopterComponent(const PointF& destination = {}) : destination_(destination) {}

  void Update() override;

 private:
  PointF destination_;  // Not saved: the queue holds the whole flight from the first step on.
};

}  // namespace merrow
