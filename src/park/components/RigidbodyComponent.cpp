/*
 * Moves a body by its velocity at each step and, under gravity, bounces it off height 0.
 */
#include "park/components/RigidbodyComponent.h"

#include "park/components/SavedFields.h"

namespace merrow {

namespace {

constexpr float kGravity = 0.32666668f;  // 9.8 a second, at 30 steps a second.

}  // namespace

void RigidbodyComponent::Update() {
  if (useGravity_) velocity_.H -= kGravity;
  SetPosition(Position() + velocity_);
  if (!useGravity_ || H() > 0) return;
  SetH(0);
  // The whole velocity is damped, then its height part turned: falling at 4 with bounciness 0.5,
  // it rises at 2 and drifts half as fast.
  velocity_ = velocity_ * bounciness_;
  velocity_.H = -velocity_.H;
  Landed();
}

void RigidbodyComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, velocity_, useGravity_, bounciness_);
}

void RigidbodyComponent::Deserialize(InputStream& stream) { ReadFields(stream, velocity_, useGravity_, bounciness_); }

}  // namespace merrow
