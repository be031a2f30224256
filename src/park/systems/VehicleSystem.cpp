/*
 * Puts the living riders back in their seats at every update, taking direction, frame, position
 * and sometimes alpha from the vehicle they sit on. A seat number selects a layer of the vehicle's
 * sheet, and the offset of that layer is where the rider goes. Every tenth frame, the first car of
 * a ride may also let out a puff of smoke. The lookup from picture to vehicle row is separate from
 * this and is filled once, at creation.
 */
#include "park/systems/VehicleSystem.h"

#include "R/Charapart.h"
#include "framework/data/FastMath.h"
#include "park/components/AnimationComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/RideComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/RotationComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/state/Res.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/world/EntityFactory.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Layers of a vehicle's sheet, whose offsets say where these are.
constexpr int kFirstSeatLayer = 3;
constexpr int kChimneyLayer = 5;
constexpr int kSmokeInterval = 10;
constexpr int kTranslucentAlpha = 128;

// The offset is read for the sprite's current frame, so a seat or chimney follows the vehicle's
// own animation.
PointF LayerOffset(const SpriteComponent& sprite, int layer) {
  const R::Sprite& record = R::Res::GetSprite(sprite.ResId(), sprite.SebId(), sprite.Frame(), layer);
  return PointF(record.TransX, record.TransY);
}

// Chooses the rider's frame by the rule in the vehicle's row, and answers kKeep when the rule
// gives none or the vehicle has no rotation to go by.
int RiderFrame(const Entity& vehicle, RiderDirectionBase rule, int seat) {
  constexpr double kFirstFrameAngle = 45;
  constexpr std::array kFramesBySeat{3, 2, 4, 2, 4, 1, 5};
  switch (rule) {
    case RiderDirectionBase::RotationAngle: {
      const auto* rotation = vehicle.GetComponent<RotationComponent>();
      return rotation ? VehicleComponent::EightWayFrame(rotation->Angle(), kFirstFrameAngle)
                      : AnimationComponent::kKeep;
    }
    case RiderDirectionBase::Frame:
      return vehicle.Require<SpriteComponent>().Frame();
    case RiderDirectionBase::Seat:
      // Seats past the end of the list take the frame of seat 0: seat 4 gets 4, but seat 7 gets 3.
      return kFramesBySeat[seat < std::ssize(kFramesBySeat) ? seat : 0];
    default:
      return AnimationComponent::kKeep;
  }
}

void PlaceRider(Entity& rider, const Entity& vehicle, int seat) {
  constexpr float kSwingsPerTurn = 3, kSwingHeight = 5;
  const VehicleData& row = vehicle.Require<VehicleComponent>().GetVehicleData();
  const auto& sprite = vehicle.Require<SpriteComponent>();

  // Under the Direction rule the vehicle's SebId is itself a direction number. Under the other
  // rules the rider keeps its own direction.
  const Direction dir =
      row.riderDirectionBase == RiderDirectionBase::Direction ? Direction::FromInt(sprite.SebId()) : rider.Dir();
  rider.Require<AnimationComponent>().ChangeAnimation(AnimationComponent::kKeep, dir,
                                                      RiderFrame(vehicle, row.riderDirectionBase, seat));
  rider.SetDir(dir);

  PointF offset = LayerOffset(sprite, kFirstSeatLayer + seat);
  const auto* rotation = vehicle.GetComponent<RotationComponent>();
  // Replaces the layer's height with one that runs from 0 to 10, three swings to a turn: a sine of
  // -1 gives 0, a sine of 0 gives 5 and a sine of 1 gives 10.
  if (rotation && row.Check(VehicleData::FLAG_SWING_UP_AND_DOWN))
    offset.H = FastMath::Sin(rotation->Angle() * kSwingsPerTurn) * kSwingHeight + kSwingHeight;
  rider.SetPosition(vehicle.Position() + offset);

  // Copying the vehicle's alpha wins if a row has both flags. With neither, the rider's alpha is
  // left alone.
  if (row.Check(VehicleData::FLAG_SET_ALPHA_TO_RIDER)) {
    rider.Require<SpriteComponent>().SetAlpha(sprite.Alpha());
  } else if (row.Check(VehicleData::FLAG_RIDER_TRANSLUCENT)) {
    rider.Require<SpriteComponent>().SetAlpha(kTranslucentAlpha);
  }
}

void Smoke(const Entity& ride) {
  const List<Ref<Entity>>& cars = ride.Require<RideComponent>().Entities();
  // The list must be known to have a car before First is asked for it.
  if (cars.IsEmpty() || !IsAlive(cars.First())) return;
  const Entity& lead = *cars.First();
  if (!lead.Require<VehicleComponent>().GetVehicleData().Check(VehicleData::FLAG_SMOKE)) return;
  const PointF chimney = lead.Position() + LayerOffset(lead.Require<SpriteComponent>(), kChimneyLayer);
  EntityFactory::CreateSebEffect(chimney, R::Res::CHARAPART, R::Charapart::SEB_SMOKE_00, R::Charapart::IMG_SCATTER_05);
}

}  // namespace

void VehicleSystem::OnCreate() {
  for (VehicleData& row : Data::Vehicle) {
    // Rows can share a picture, and later ones are passed over. The stored pointers lead into
    // Data::Vehicle, so its rows must stay where they are while this system is in use.
    if (!imgIdToVehicleData_.ContainsKey(row.imgId)) imgIdToVehicleData_.Add(row.imgId, &row);
  }
}

void VehicleSystem::OnUpdate(int frameCount) {
  for (const Entity* vehicle : GetEntityManager().PeekEntities(EntityType::Vehicle)) {
    const auto* seats = vehicle->GetComponent<RiderComponent>();
    // The index is the seat number, so a missing rider leaves a gap and the others do not move up.
    // A vehicle without a RiderComponent ends the loop at once.
    for (int seat = 0; seats && seat < seats->Entities().Count(); ++seat) {
      if (const Ref<Entity>& rider = seats->Entities()[seat]; IsAlive(rider)) PlaceRider(*rider, *vehicle, seat);
    }
  }
  // Riders are placed on every update, but smoke waits for frames 0, 10, 20 and so on, the same
  // ones for all rides.
  if (Time::FrameCount() % kSmokeInterval != 0) return;
  for (const Entity* ride : GetEntityManager().PeekEntities(EntityType::Ride)) Smoke(*ride);
}

}  // namespace merrow
