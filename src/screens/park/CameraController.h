#pragma once

#include <functional>

#include "framework/data/PointF.h"
#include "park/util/Merrow.h"

namespace merrow {

class Entity;

// Glides the park's camera to a facility, for a screen that hides its window meanwhile.
class CameraController {
 public:
  explicit CameraController(std::function<void(bool visible)> setWindowVisible)
      : setWindowVisible_(std::move(setWindowVisible)) {}

  bool IsMoving() const { return totalSpan_ != 0; }
  void Move(const Entity& facilityEntity);
  // In every update of the screen.
  void Update();

 private:
  std::function<void(bool)> setWindowVisible_;
  PointF startPosition_;
  PointF targetPosition_;
  int cameraSpan_ = 0;
  int totalSpan_ = 0;  // With the pause before the window returns.
  int frame_ = 0;
};

}  // namespace merrow
