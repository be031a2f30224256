/*
 * Turns a character's sprite to match its velocity. On each update the sprite's current sheet
 * gives the animation, and the animation decides whether nothing changes, a frame is picked from
 * eight headings, or the sheet is switched to that of a direction. The row is held by id and
 * looked up at each use, so the id and the update flag are all that is saved.
 */
#include "park/components/CharacterComponent.h"

#include <cmath>
#include <numbers>

#include "park/components/Animation.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/SavedFields.h"
#include "park/components/SpriteComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Direction.h"
#include "park/world/MapChip.h"

namespace merrow {

namespace {

// EightWays changes the frame within a sheet, while both FourWays kinds change the sheet itself.
enum class Turning { Never, EightWays, FourWays, FourWaysWhenRiding };

Turning TurningOf(Animation animation) {
  using enum Animation;
  switch (animation) {
    case Waiting:
    case Eating:
    case StandingPandaCar:
    case Sitting:
    case RidingCoffeeCup:
    case RidingAirplane:
    case RidingMerryGoRound:
    case DiggingShovelCar:
    case RidingCarpet:
    case RidingUFO:
    case Head:
    case DiggingBulldozer:
    case RidingTurning0:
    case RidingTurning1:
    case RidingTurning2:
      return Turning::Never;
    case DrivingGoKart:
    case Skating:
    case RidingSubmarine:
    case RidingEightWay:
    case SkatingLeft:
    case SkatingRight:
      return Turning::EightWays;
    case Walking:
    case RidingShovelCar:
    case ParadeStaffWalking:
    case ParadeStaffWalking01:
    case RidingBulldozer:
    case Skipping:
      return Turning::FourWays;
    // An animation missing from the lists above turns only for a customer that passes the riding
    // test in UpdateDir.
    default:
      return Turning::FourWaysWhenRiding;
  }
}

int HeadingFrame(const PointF& velocity) {
  // The angle is that of the reversed top-view velocity: (1, 0) gives 180 degrees and (0, 1) gives
  // -90.
  constexpr double kFirstFrameAngle = 90;
  const PointF top = MapChip::ToTopView(velocity);
  // Subtracting from 0 avoids a negative zero, so that standing still is an angle of 0.
  const double angle = std::atan2(0.0 - top.Y, 0.0 - top.X) * 180 / std::numbers::pi;
  return VehicleComponent::EightWayFrame(angle, kFirstFrameAngle);
}

}  // namespace

CharacterComponent::CharacterComponent(const CharaData& charaData) : charaDataId_(charaData.id) {}

CharaData& CharacterComponent::GetCharaData() const { return Data::Chara[charaDataId_]; }

void CharacterComponent::Update() {
  if (updateDirection_) UpdateDir();
}

void CharacterComponent::UpdateDir() {
  auto& sprite = Require<SpriteComponent>();
  const Animation animation = AnimationOf(sprite.SebId());
  const Turning turning = TurningOf(animation);
  if (turning == Turning::Never) return;
  if (turning == Turning::EightWays) return sprite.SetFrame(HeadingFrame(Velocity()));
  if (turning == Turning::FourWaysWhenRiding) {
    const auto* customer = GetComponent<CustomerComponent>();
    if (!customer || !customer->HasFlag(CustomerFlags::OnVehicle | CustomerFlags::OnPandaCar)) return;
  }

  const Direction dir = Direction::FromVelocity(Velocity());
  // Without a known direction the sprite keeps its present sheet and frame.
  if (dir == Direction::Unknown) return;
  SetDir(dir);
  // The direction is an offset from the animation's base sheet, so AnimationOf must lead from each
  // of these sheets back to the same animation, or the next update would start from a wrong base.
  sprite.SetSebId(ToSebId(animation) + dir);
  if (animation == Animation::RidingWaterSlider || animation == Animation::RidingJetCoaster) {
    sprite.SetFrame(VehicleComponent::SlopeFrame(Velocity().H));
  }
}

void CharacterComponent::Serialize(OutputStream& stream) const { WriteFields(stream, charaDataId_, updateDirection_); }

void CharacterComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, charaDataId_, updateDirection_);
  // GetCharaData indexes the table with this id directly, so a loaded one is checked first.
  StreamUtil2::CheckRowId(charaDataId_, Data::Chara);
}

}  // namespace merrow
