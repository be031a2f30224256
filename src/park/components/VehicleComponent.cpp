/*
 * Turns a vehicle's sprite to match its motion and keeps its night light in step with its row's
 * flags. On each update UpdateDir runs first and writes a sheet, frame or layer to the entity's
 * SpriteComponent, chosen by the sheet in use or else by the vehicle type. The light is settled
 * after that. The row id and the light are what this component saves.
 */
#include "park/components/VehicleComponent.h"

#include <algorithm>
#include <cmath>

#include "park/components/RotationComponent.h"
#include "park/components/SavedFields.h"
#include "park/components/SpriteComponent.h"
#include "park/systems/ParadeSystem.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Direction.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// The first sheets of the vehicles that have one for each direction, and of those with a frame for each eighth of a
// turn.
constexpr int kCoasterSheet = 32;
constexpr int kFourWaySheets[] = {24, 28, kCoasterSheet, 52};
constexpr int kTurningCarSheet = 44;
constexpr double kTurningCarFirstAngle = 45;

}  // namespace

VehicleComponent::VehicleComponent(const VehicleData& vehicleData)
    : vehicleDataId_(vehicleData.id), isLighting_(vehicleData.Check(VehicleData::FLAG_NIGHT_LIGHT)) {}

VehicleData& VehicleComponent::GetVehicleData() const { return Data::Vehicle[vehicleDataId_]; }

// With frame 0 at 45, an angle of 80 lies 35 past it: (35 + 22.5) / 45 = 1.28, so frame 1. An
// angle of 30 lies 345 past it and gives 8.17, which the final remainder wraps to frame 0.
int VehicleComponent::EightWayFrame(double angle, double firstFrameAngle) {
  constexpr int kFrames = 8;
  constexpr double kTurn = 360, kSector = kTurn / kFrames;
  // fmod keeps the sign of its first argument, so whole turns are added beforehand to keep the
  // result from going negative.
  const double fromFirst = std::fmod((angle < 0 ? angle + kTurn : angle) - firstFrameAngle + kTurn, kTurn);
  return ToInt((fromFirst + kSector / 2) / kSector) % kFrames;
}

int VehicleComponent::SlopeFrame(float velocityH) {
  constexpr float kLevel = 0.1f;
  // A speed of exactly 0.1 either way still counts as level.
  return velocityH > kLevel ? 2 : velocityH < -kLevel ? 1 : 0;
}

void VehicleComponent::Update() {
  UpdateDir();
  const VehicleData& row = GetVehicleData();
  // With the interlock flag the light keeps whatever SetIsLighting last gave it.
  if (row.Check(VehicleData::FLAG_NIGHT_LIGHT) && !row.Check(VehicleData::FLAG_LIGHT_INTERLOCK)) {
    isLighting_ = row.type != VehicleType::ParadeFloat || !ParadeSystem::IsClosed();
  }
}

void VehicleComponent::UpdateDir() {
  auto& sprite = Require<SpriteComponent>();
  // Rounds down to the first sheet of the group, so a sprite turned by an earlier call is still
  // recognised.
  const int firstSheet = sprite.SebId() / Direction::Count * Direction::Count;
  const PointF velocity = Velocity();
  const Direction heading = Direction::FromVelocity(velocity);
  const auto* rotation = GetComponent<RotationComponent>();
  if (std::ranges::count(kFourWaySheets, firstSheet) > 0) {
    // A car that stands, or only climbs or falls, keeps the way it faces.
    if (velocity.X != 0 || velocity.Y != 0) SetDir(heading);
    // No direction is known yet, so there is no sheet to add it to.
    if (Dir() == Direction::Unknown) return;
    sprite.SetSebId(firstSheet + Dir());
    if (firstSheet == kCoasterSheet) sprite.SetFrame(SlopeFrame(velocity.H));
  } else if (firstSheet == kTurningCarSheet && rotation) {
    sprite.SetFrame(EightWayFrame(rotation->Angle(), kTurningCarFirstAngle));
  } else if (const VehicleType type = GetVehicleData().type;
             type == VehicleType::Bus || type == VehicleType::Monorail) {
    // These turn by layer, and face down when no heading can be told.
    sprite.SetLayer(heading == Direction::Unknown ? Direction::Down : heading);
  }
}

void VehicleComponent::Serialize(OutputStream& stream) const { WriteFields(stream, vehicleDataId_, isLighting_); }

void VehicleComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, vehicleDataId_, isLighting_);
  StreamUtil2::CheckRowId(vehicleDataId_, Data::Vehicle);
}

}  // namespace merrow
