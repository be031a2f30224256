#pragma once

#include "framework/data/PointF.h"
#include "park/world/Component.h"

namespace merrow {

// Throws an entity along an arc, sends ProjectileImpactEvent on arrival and then removes itself.
class ProjectileComponent : public Component {
 public:
  ProjectileComponent() = default;
  // A negative frame delays the throw.
  ProjectileComponent(const PointF& from, const PointF& to, int duration, int maxHeight, int frame, Ref<Entity> target)
      : from_(from), to_(to), duration_(duration), maxHeight_(maxHeight), frame_(frame), target_(std::move(target)) {}

  // The point at `frame` of an arc that peaks `maxHeight` above its start at half time.
  static PointF PointOnArc(const PointF& from, const PointF& to, int duration, int maxHeight, int frame);

  const Ref<Entity>& Target() const { return target_; }

  void Update() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  PointF from_;
  PointF to_;
  int duration_ = 0;
  int maxHeight_ = 0;
  int frame_ = 0;
  Ref<Entity> target_;
};

}  // namespace merrow
