#pragma once

#include "framework/data/Point.h"

namespace velmo {

/// Where a segment crosses something, or that it does not.
class Hit {
 public:
  constexpr Hit() = default;
  /// With no point to tell: its coordinates are NaN.
  constexpr Hit(bool isHit) : Hit(kNaN, kNaN, kNaN, isHit ? 1 : kNaN) {}
  constexpr Hit(const PointF& cross, float deltaTime) : crossPoint_(cross), deltaTime_(deltaTime), assign_(true) {}
  constexpr Hit(float x, float y, float h, float deltaTime) : Hit(PointF(x, y, h), deltaTime) {}

  bool IsHit() const { return assign_ && !std::isnan(deltaTime_); }
  explicit operator bool() const { return IsHit(); }
  constexpr const PointF& CrossPoint() const { return crossPoint_; }
  /// How far along the segment, from 0 to 1; 1 where a test has no such measure.
  constexpr float DeltaTime() const { return deltaTime_; }

 private:
  PointF crossPoint_;
  float deltaTime_ = 0;
  bool assign_ = false;
};

}  // namespace velmo
