/*
 * Carries an attraction's cars round its hub. Each update picks out the building hubs, finds the
 * attraction on the hub's cell and, if it should be moving, sets the cars of each non-empty group
 * about the hub. The hub's angle is the state carried from one update to the next; car angles are
 * derived from it afresh.
 */
#include "park/systems/RotationSystem.h"

#include <cmath>

#include "framework/data/FastMath.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/RiderComponent.h"
#include "park/components/RotationComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/ChipData.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kTurn = 360;

// On the X axis the circle is upright, with the sine going to the third coordinate: radius 10
// gives (10, -5, 0) at 0 degrees and (0, 0, 10) at 90. On the H axis it lies flat as an ellipse
// twice as wide as it is tall: (20, 0, 0) and (0, 10, 0).
PointF OffsetOnCircle(RotationAxis axis, float angle, float radius) {
  const float across = FastMath::Cos(angle) * radius;
  const float along = FastMath::Sin(angle) * radius;
  switch (axis) {
    case RotationAxis::X:
      return {across, across * -0.5f, along};
    case RotationAxis::H:
      return {2 * across, along, 0};
  }
  return {};
}

// Needs at least one car, since the spacing divides by their count. Cars are placed from the hub's
// present angle, which moves on only afterwards.
void Turn(RotationComponent& hub, const List<Ref<Entity>>& cars) {
  const PointF center = hub.Position() + PointF(0, MapChip::Step.Y) + hub.Pivot();
  const int spacing = kTurn / cars.Count();
  for (int i = 0; i < cars.Count(); ++i) {
    // A dead car still keeps its slot, so the others don't close up.
    if (!IsAlive(cars[i])) continue;
    auto& car = cars[i]->Require<RotationComponent>();
    car.SetAngle(std::fmod(hub.Angle() + i * spacing, float{kTurn}));
    car.SetPosition(center + OffsetOnCircle(hub.Axis(), car.Angle(), car.Radius()));
  }

  // The rate is in hundredths of a degree per call: 50 turns the hub by half a degree.
  const float speed = hub.SpeedRate() / 100.0f;
  const float angle = hub.Axis() == RotationAxis::X ? hub.Angle() + speed : hub.Angle() - speed;
  hub.SetAngle(angle > kTurn ? angle - kTurn : angle);
}

}  // namespace

bool RotationSystem::IsRotating(const AttractionComponent& attraction) {
  if (attraction.GetChipData().Popularity() >= 1) return true;
  return AttractionSystem::EnumerateRides(attraction.GetEntity()).Any([](const Ref<Entity>& car) {
    const auto* seats = car->GetComponent<RiderComponent>();
    return seats && seats->AnyRiders();
  });
}

void RotationSystem::OnUpdate(int frameCount) {
  // The hubs are independent, and far fewer than the buildings.
  for (RotationComponent* hub : GetWorld().GetComponents<RotationComponent>()) {
    // Cars carry a RotationComponent as well, so they turn up in this loop and must be passed
    // over.
    if (hub->GetEntity().Type() != EntityType::Building) continue;
    const AttractionComponent* attraction =
        GetSystem<AttractionSystem>().TryFindByLocation(ChipCellOf(hub->GetEntity()));
    if (!attraction || !IsRotating(*attraction)) continue;
    for (const Ref<Entity>& group : AttractionSystem::GetGroups(attraction->GetEntity())) {
      if (IsAlive(group) && !AttractionSystem::GetRides(*group).IsEmpty())
        Turn(*hub, AttractionSystem::GetRides(*group));
    }
  }
}

}  // namespace merrow
