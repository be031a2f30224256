/*
 * Queues a whole visit as tasks in one go: fly in, hover, dip, rise, leave and be removed.
 */
#include "park/components/HelicopterComponent.h"

#include "park/components/ComponentSupport.h"
#include "park/util/Easing.h"
#include "park/world/EntityTask.h"
#include "park/world/MapChip.h"
#include "park/world/Step.h"

namespace merrow {

void HelicopterComponent::Update() {
  constexpr int kHoverSteps = 10, kDipSteps = 30;
  EntityTask& tasks = TasksOf(GetEntity());
  // Without this, every update would append another route to the one under way.
  if (!tasks.Empty()) return;
  const Location target = MapChip::ToCellLocation(destination_);
  const int level = ToInt(destination_.H) / Step::StepH;
  // Flight follows one axis at a time: from cell (2, 9) to (5, 3) it turns at (5, 9), and returns
  // there to be removed.
  const Location turningPoint(target.Xi, MapChip::ToCellLocation(Position()).Yi, level);
  const PointF dipped = destination_ + Step::Below;

  tasks.AddMove(turningPoint);
  tasks.AddMove(Location(target.Xi, target.Yi, level));
  tasks.AddWait(kHoverSteps);
  tasks.AddTweenMove(Easing::Type::CubicInOut, destination_, dipped, kDipSteps);
  tasks.AddWait(kHoverSteps);
  tasks.AddTweenMove(Easing::Type::CubicInOut, dipped, destination_, kDipSteps);
  tasks.AddMove(turningPoint);
  tasks.AddRemove();
}

}  // namespace merrow
