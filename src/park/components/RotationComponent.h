#pragma once

#include "framework/data/PointF.h"
#include "park/world/Component.h"

namespace merrow {

// X is a wheel in the upright plane, H a carousel.
enum class RotationAxis { X, H };

// Marks the hub or a car of a turning ride. RotationSystem does the turning.
class RotationComponent : public Component {
 public:
  RotationComponent() = default;
  // A car.
  RotationComponent(int radius, float angle) : radius_(radius), angle_(angle) {}
  // A hub.
  RotationComponent(const PointF& pivot, RotationAxis axis, int speedRate)
      : pivot_(pivot), axis_(axis), speedRate_(speedRate) {}

  // Relative to the hub's entity.
  const PointF& Pivot() const { return pivot_; }
  RotationAxis Axis() const { return axis_; }
  int SpeedRate() const { return speedRate_; }
  int Radius() const { return radius_; }
  // In degrees.
  float Angle() const { return angle_; }
  void SetAngle(float angle) { angle_ = angle; }

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  PointF pivot_;
  RotationAxis axis_ = RotationAxis::X;
  int speedRate_ = 0;
  int radius_ = 0;
  float angle_ = 0;
};

}  // namespace merrow
