/*
 * Gives visitors emotions in two ways: by chance in each step while they enjoy a facility, and
 * without a roll when they enter a cell beside a sight. Both ways end in Feel, which passes the
 * emotion to the visitor's TaskComponent. A facility whose emotionId is -1 gives none.
 */
#include "park/systems/EmotionSystem.h"

#include "framework/data/FastMath.h"
#include "framework/data/Graph.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/TaskComponent.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VehicleData.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// The facility that the visitor is enjoying just now, or null.
const ChipData* FindEnjoyedChip(const CustomerComponent& customer) {
  // A visitor outside a zone needs a target building that is still alive. The zone case skips that
  // test and takes its chip from the attraction id instead.
  if (!customer.IsInZone() && !IsAlive(customer.TargetBuild())) return nullptr;
  const ChipData* chip =
      Data::Chip.Find(customer.IsInZone() ? customer.AttractionChipDataId() : customer.StayingChipDataId());
  if (!chip || !chip->GetFacilityData()) return nullptr;
  const AttractionData* attraction = chip->GetAttractionData();
  // Where the attraction has a vehicle, the visitor must be aboard, so waiting for the ride earns
  // nothing.
  const bool waitsForVehicle = attraction && attraction->CurrentVehicleData() && !customer.OnVehicle();
  return waitsForVehicle ? nullptr : chip;
}

// The chances are in percent a step.
int ChanceBySpeed(const Entity& visitor) {
  constexpr int kAtRest = 10, kAtFullSpeed = 40, kFullSpeedRate = 600;
  const auto* body = visitor.GetComponent<RigidbodyComponent>();
  const PointF v = body ? body->Velocity() : visitor.Velocity();
  // The rate is a percentage of the default speed, with vertical movement included. Six times the
  // default speed gives 600, where the chance reaches its 40 percent.
  const int speedRate = ToInt(FastMath::Sqrt(v.Length2() + v.H * v.H) / Define::DEFAULT_MOVE_SPEED * 100);
  return Graph::Easing(kAtRest, kAtFullSpeed, kFullSpeedRate, speedRate, 0);
}

int ChanceByHeight(const Entity& visitor, const FacilityData& facility) {
  constexpr int kOnGround = 15, kAtTop = 80;
  const int top = facility.maxPopularityBasisByHeight * MapChip::Step.H;
  // A facility without a height basis has a top of 0 and keeps the flat chance, since there is no
  // range to ease over.
  return top == 0 ? kOnGround : Graph::Easing(kOnGround, kAtTop, top, ToInt(visitor.Position().H), 0);
}

void Feel(const Entity& visitor, int emotionId, int value) {
  visitor.Require<TaskComponent>().AddEmotion(emotionId, value, false, true);
}

}  // namespace

void EmotionSystem::OnUpdate(int frameCount) {
  constexpr int kChancePerComfortStar = 10, kCoasterChance = 50;
  for (const Entity* visitor : GetEntityManager().PeekEntities(EntityType::Customer)) {
    const ChipData* chip = FindEnjoyedChip(visitor->Require<CustomerComponent>());
    if (!chip) continue;
    const FacilityData& facility = *chip->GetFacilityData();
    if (facility.emotionId == -1) continue;

    const int comfort = kChancePerComfortStar * facility.GetSpecial(SpecialPowerType::Comfort);
    // The three chances are added up. A visitor at rest on the ground with a comfort of 2 has 10 +
    // 15 + 20 = 45 percent, while full speed at the top already makes 40 + 80 = 120.
    if (Random::Hits(ChanceBySpeed(*visitor) + ChanceByHeight(*visitor, facility) + comfort))
      Feel(*visitor, facility.emotionId, 1);
    const AttractionData* attraction = chip->GetAttractionData();
    // A coaster gets a second, independent roll, so one step can give the emotion twice.
    if (attraction && attraction->type == AttractionType::Coaster && Random::Hits(kCoasterChance))
      Feel(*visitor, facility.emotionId, 1);
  }
}

void EmotionSystem::OnCustomerCellChanged(const CustomerCellChangedEvent& ev) {
  const Map& map = GetMap();
  if (!IsAlive(ev.Entity) || map.LotNotContains(ev.NewLocation)) return;
  for (const Location& offset : Direction::Offset::FourWays) {
    // Only the neighbouring cells are searched, not the one just entered. Duplicates are not
    // filtered, so a building returned for two neighbours is felt twice.
    const Entity* sight = map.GetBuildingByFlag(ChipData::FLAG_GET_EMOTION_WHEN_PASSING, ev.NewLocation + offset);
    const FacilityData* facility = sight ? ChipRowOf(*sight).GetFacilityData() : nullptr;
    if (facility && facility->emotionId != -1) Feel(*ev.Entity, facility->emotionId, facility->GetEmotionValue());
  }
}

}  // namespace merrow
