/*
 * Moves an entity along an arc worked out afresh from the frame at each update, so no error builds
 * up and a loaded throw goes on from its saved frame.
 */
#include "park/components/ProjectileComponent.h"

#include <algorithm>

#include "framework/data/Graph.h"
#include "park/components/SavedFields.h"
#include "park/util/Easing.h"
#include "park/world/Entity.h"
#include "park/world/EventManager.h"

namespace merrow {

PointF ProjectileComponent::PointOnArc(const PointF& from, const PointF& to, int duration, int maxHeight, int frame) {
  const int flown = std::max(frame, 0);
  // The halves meet at the peak: from height 10 to 0 with maxHeight 20, the first peaks at 10 + 20
  // and the second at 0 + 30.
  const float height = frame < duration / 2 ? from.H + Easing::Parabola(maxHeight, duration, flown)
                                            : to.H + Easing::Parabola(from.H - to.H + maxHeight, duration, flown);
  return {Graph::Easing(from.X, to.X, duration, frame, 0), Graph::Easing(from.Y, to.Y, duration, frame, 0), height};
}

void ProjectileComponent::Update() {
  SetPosition(PointOnArc(from_, to_, duration_, maxHeight_, frame_));
  // A throw of duration 30 that starts at frame 0 lands in its 31st update.
  if (++frame_ <= duration_) return;
  // The receivers read the target, and may destroy the entity.
  const Ref<Entity> entity = &GetEntity();
  EventManager::Send(ProjectileImpactEvent{entity});
  // Comes last, as this component may be gone afterwards.
  entity->RemoveComponent<ProjectileComponent>();
}

void ProjectileComponent::Serialize(OutputStream& stream) const {
  WriteFields(stream, from_, to_, duration_, maxHeight_, frame_, target_);
}

void ProjectileComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, from_, to_, duration_, maxHeight_, frame_, target_);
}

}  // namespace merrow
