#pragma once

#include "framework/data/PointF.h"
#include "park/world/Component.h"

namespace merrow {

// Lets an entity fly, fall and bounce. It never stops by itself.
class RigidbodyComponent : public Component {
 public:
  RigidbodyComponent() = default;
  RigidbodyComponent(const PointF& velocity, bool useGravity, float bounciness)
      : velocity_(velocity), useGravity_(useGravity), bounciness_(bounciness) {}

  const PointF& Velocity() const { return velocity_; }
  void SetVelocity(const PointF& velocity) { velocity_ = velocity; }
  float VX() const { return velocity_.X; }
  void SetVX(float vx) { velocity_.X = vx; }
  float VY() const { return velocity_.Y; }
  void SetVY(float vy) { velocity_.Y = vy; }
  float VH() const { return velocity_.H; }
  void SetVH(float vh) { velocity_.H = vh; }
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  // What each landing multiplies the velocity by.
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness) { bounciness_ = bounciness; }

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

  // Raised at each landing, which for a body at rest is every step.
  Signal<> Landed;

 private:
  PointF velocity_;
  bool useGravity_ = false;
  float bounciness_ = 0;
};

}  // namespace merrow
