/*
 * Houses staff and applies their effects, which reach the park in two ways. A price rise is a buff
 * placed on buildings, either when the staff member moves in or when a building in range is
 * finished later, and is taken off again on moving out. Collecting points and speeding up act on
 * visitors, each time one steps onto a cell within range. The house's StaffSlotComponent records
 * who lives there, and destroying the house moves that person out.
 */
#include "park/systems/StaffSystem.h"

#include "R/Effect.h"
#include "R/Game.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/components/BuffComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/StaffComponent.h"
#include "park/components/StaffSlotComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BuffSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/StaffData.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

bool Reaches(const StaffComponent& staff, const Location& cell) {
  // The house is tested first because its cell is read next. Distance counts steps along both
  // axes: with a range of 2, a cell one across and one down is reached, but two across and one
  // down is 3 and is not.
  return IsAlive(staff.House()) &&
         LocationUtil::CalcManhattanDistance(ChipCellOf(*staff.House()), cell) <= staff.GetStaffData().Range();
}

// Acts for the two types that work on visitors. PriceUp falls through with no effect here, since
// it works on buildings.
void Serve(const StaffComponent& staff, const Ref<Entity>& visitor) {
  const StaffData& row = staff.GetStaffData();
  if (row.type == StaffType::PointCollect) {
    // A visitor whose points are locked or who is riding gives none on this cell, and is asked
    // again on the next cell in range.
    const auto& customer = visitor->Require<CustomerComponent>();
    if (!customer.IsEmotionCollectLocked() && !customer.OnVehicle())
      visitor->Require<TaskComponent>().ThrowEmotionPoint(staff.House());
  } else if (row.type == StaffType::SpeedUp) {
    auto& speed = visitor->Require<SpeedComponent>();
    // The modifier is kept under ModifierType::Staff, so a visitor who has it already gets neither
    // a second rise nor another text, even from different staff.
    if (speed.HasModifier(ModifierType::Staff)) return;
    speed.AddModifier(ModifierType::Staff, row.SpeedUpRate());
    EntityFactory::CreateTextEffect(visitor, Define::EFFECT_TEXT_SPEED_UP);
  }
}

}  // namespace

void StaffSystem::OnCreate() {
  AddEvent(&StaffSystem::OnConstructionCompleted);
  AddEvent(&StaffSystem::OnCustomerCellChanged);
  AddEvent(&StaffSystem::OnChipDestroy);
}

Entity* StaffSystem::GetStaffLivingIn(const Entity& house) {
  const auto* slot = house.GetComponent<StaffSlotComponent>();
  return slot ? slot->Staff().Get() : nullptr;
}

List<Location> StaffSystem::EnumerateStaffEffectRange(const StaffData& staffData, const Location& location) {
  return LocationUtil::EnumerateRange(location, staffData.Range() + 1, true);
}

bool StaffSystem::AddStaffToHouse(Entity& house, const StaffData* staffData) {
  auto* slot = house.GetComponent<StaffSlotComponent>();
  // The refusals come before CreateStaff, so a failed call leaves no staff entity behind.
  if (!staffData || !slot) return false;
  if (slot->Staff()) {
    if (Config::DEBUG) Log::Print(u"[AddStaffToHouse] 既にスタッフが住んでいます。");
    return false;
  }

  const Ref<Entity> staff = EntityFactory::CreateStaff(*staffData, &house);
  slot->SetStaff(staff);
  // Covers the buildings that stand already; OnConstructionCompleted deals with those finished
  // afterwards.
  if (staffData->type == StaffType::PriceUp) {
    for (const Location& cell : staff->Require<StaffComponent>().EnumerateEffectRange()) {
      if (Entity* building = GetMap().GetBuilding(cell)) AddBuffToFacility(*staff, *building);
    }
  }
  // Only the house of a point collector has a PointComponent; the other branch clears away one
  // that is still there.
  if (staffData->type == StaffType::PointCollect) {
    house.GetOrAddComponent<PointComponent>();
  } else {
    house.RemoveComponent<PointComponent>();
  }
  // Sent last, so that listeners find the slot filled and the buffs in place.
  SendEvent(StaffDidAddEvent{staff, &house});
  return true;
}

bool StaffSystem::RemoveStaffFromHouse(Entity& house) {
  // Holding a Ref keeps the entity valid through the steps below, after the slot has let go of it.
  const Ref<Entity> staff = GetStaffLivingIn(house);
  if (!staff) return false;
  // Sent first, while the staff member still exists and is still in the slot.
  SendEvent(StaffWillRemoveEvent{staff, &house});
  if (staff->Require<StaffComponent>().GetStaffData().type == StaffType::PriceUp) {
    // Goes through the whole map and not just the range, so that no buff from this staff member is
    // missed. It has to run before Destroy, since RemoveBuffs picks the buffs by that entity.
    for (const EntityType type : {EntityType::MapChip, EntityType::Building}) {
      for (Entity* chip : GetEntityManager().PeekEntities(type)) BuffSystem::RemoveBuffs(*chip, *staff);
    }
  }
  staff->Destroy();
  // From here GetStaffLivingIn returns null, so the house shows the sign again and can take
  // somebody new.
  house.Require<StaffSlotComponent>().SetStaff(nullptr);
  house.RemoveComponent<PointComponent>();
  return true;
}

void StaffSystem::AddBuffToFacility(Entity& staff, Entity& building) {
  if (!building.HasComponent<FacilityComponent>()) return;
  const StaffData& row = staff.Require<StaffComponent>().GetStaffData();
  // The staff entity goes in as the source of the buff, and RemoveStaffFromHouse later uses the
  // same entity to find it.
  building.GetOrAddComponent<BuffComponent>().Add({EnumConverter::ToBuffType(row.type), row.EffectValue(), &staff});
  EntityFactory::CreateSebEffect(ChipCellOf(building), R::Res::EFFECT, R::Effect::SEB_FACILITY_UP_00,
                                 ResourceManagerExtension::kOwnImage);
  if (Config::DEBUG)
    Log::Print(
        Concat(u"[AddBuffToFacility] ", ChipRowOf(building).Name(), u" の価格ｱｯﾌﾟ追加 (+ ", row.EffectValue(), u" %)"));
}

void StaffSystem::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  // An attraction takes its money at the gate.
  const auto* attraction = Data::Chip[ev.ChipDataId].IsAttraction()
                               ? GetSystem<AttractionSystem>().TryFindByChipDataId(ev.ChipDataId)
                               : nullptr;
  // For an attraction the building at its gate gets the buff, and the range is measured to that
  // building and not to the place of construction. If no attraction is found, the place itself is
  // used.
  Entity* building = GetMap().GetBuilding(attraction ? attraction->MinigateLoc() : ev.Location);
  if (!building || !building->HasComponent<ChipComponent>()) return;
  for (Entity* entity : GetEntityManager().PeekEntities(EntityType::Staff)) {
    const auto& staff = entity->Require<StaffComponent>();
    if (staff.GetStaffData().type == StaffType::PriceUp && Reaches(staff, ChipCellOf(*building)))
      AddBuffToFacility(*entity, *building);
  }
}

void StaffSystem::OnCustomerCellChanged(const CustomerCellChangedEvent& ev) {
  // The visitor is compared with each staff member in the park, so several in range can serve the
  // same step.
  for (const Entity* entity : GetEntityManager().PeekEntities(EntityType::Staff)) {
    const auto& staff = entity->Require<StaffComponent>();
    if (Reaches(staff, ev.NewLocation)) Serve(staff, ev.Entity);
  }
}

void StaffSystem::OnChipDestroy(const ChipDestroyEvent& ev) {
  // An empty house needs no test here, as RemoveStaffFromHouse then just returns false.
  if (Data::Chip[ev.ChipDataId].type == ChipType::StaffHouse) RemoveStaffFromHouse(*ev.Entity);
}

// A sign bobs over each empty house.
void StaffSystem::OnDynamicRender(Graphics& g) {
  constexpr int kLift = 24, kBobSteps = 15;
  constexpr int kAnchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM;
  const ParkHost::RecruitState state = ParkHost::Current().GetRecruitState();
  // No signs at all are drawn while a contract is going on.
  if (state == ParkHost::RecruitState::Contract) return;

  const ScopedTopLayer onTop(g);
  for (const Ref<Entity>& house : GetMap().EnumerateChipEntitiesByType(ChipType::StaffHouse)) {
    if (GetStaffLivingIn(*house) || IsChipUnderConstruction(*house)) continue;
    // Integer division makes the bob: frames 0 to 14 give 0, frames 15 to 29 give 1, then it
    // starts over, so the sign moves by one unit every 15 frames.
    const PointF at(house->Position().X, house->Position().Y - kLift - Time::FrameCount() / kBobSteps % 2);
    Seb& sign = *Res::GetSeb(R::Game::SEB_CAST_RECRUIT);
    // The sign's second picture is for the Recruit state, the first for the other states that get
    // this far.
    if (GetCamera().Contains(at, sign, kAnchor))
      sign.DrawAnchor(g, at.X, at.Y, state == ParkHost::RecruitState::Recruit ? 1 : 0, kAnchor);
  }
}

}  // namespace merrow
