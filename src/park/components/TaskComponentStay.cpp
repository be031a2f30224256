/*
 * Runs a visitor's stay at a building and the tour of a zone, which is a series of such stays.
 * DoStay checks on each call that the stay may go on, lets the routine chosen by GetStayTaskMethod
 * play, and settles the effects once that routine returns true. VisitZone counts uses in its task
 * and hands each one to child tasks, then settles the zone as a whole. Both lean on the customer's
 * target building, which the goods lookup reads and ClearQueue wipes, so effects have to be
 * applied before the queue is cleared.
 */
#include <algorithm>
#include <span>

#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/ParentComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/Status.h"
#include "park/components/TaskComponent.h"
#include "park/components/TweenComponent.h"
#include "park/components/VipComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipStructureData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VipData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/Easing.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/StatusType.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// A zone whose data doesn't ask for a goal passes, whatever its goal entity is.
bool LacksGoal(const ZoneComponent& zone) {
  return Require(zone.GetChipData().GetZoneData()).Check(ZoneData::FLAG_HAS_GOAL) && !IsAlive(zone.Goal());
}

bool IsClosedAttraction(const ChipData& chip) { return chip.IsAttraction() && chip.Popularity() < 1; }

}  // namespace

// A true result means that the building can't be used now. A zone facility also depends on the map
// chip at its cell: the facility may be finished while the floor there is still under
// construction. Without a floor chip the facility's own state decides.
bool TaskComponent::ShouldAbortStay(const Entity* building) const {
  if (!IsAlive(building) || !building->HasComponent<ChipComponent>() || IsChipUnderConstruction(*building)) return true;
  if (ChipRowOf(*building).subcategory != ChipSubcategory::ZoneFacility) return false;
  const Entity* floor = GetMap().GetMapChip(ChipCellOf(*building));
  return floor && IsChipUnderConstruction(*floor);
}

// The first match wins, from the most specific rule to the most general: structure, type table,
// zone piece by sprite layer, category, second type table, and DoStayFacility for the rest. A
// FerrisWheel row thus gets its own routine even if its category is Rotation, whereas a type in
// the second table loses to a Course or Rotation category. A new type has to go into the table
// that gives it the right rank. The result is not null.
TaskComponent::DoEntityTask TaskComponent::GetStayTaskMethod(const Entity& chip) {
  using Self = TaskComponent;
  struct Stay {
    ChipType type;
    DoEntityTask run;
  };
  // The types whose routine goes before that of their category.
  static constexpr Stay kStaysOfTypes[] = {
      {ChipType::TicketOffice, &Self::DoStayTicketOffice},
      {ChipType::Entrance, &Self::DoStayEntrance},
      {ChipType::GateEnter, &Self::DoStayTicketMachine},
      {ChipType::TrashCan, &Self::DoStayTrashCan},
      {ChipType::ParasolTable, &Self::DoStayBench},
      {ChipType::Bench, &Self::DoStayBench},
      {ChipType::Shop, &Self::DoStayShop},
      {ChipType::Tower, &Self::DoStayTower},
      {ChipType::PhotoSpot, &Self::DoStayPhotoSpot},
      {ChipType::ToiletRoom, &Self::DoStayToilet},
      {ChipType::Sink, &Self::DoStaySink},
      {ChipType::PandacarZone, &Self::DoStayPandacarZone},
      {ChipType::FerrisWheel, &Self::DoStayFerrisWheel},
      {ChipType::RotationTower, &Self::DoStayRotationTower},
  };
  // The types of the categories other than courses and rotations.
  static constexpr Stay kStaysOfOtherTypes[] = {
      {ChipType::Stage, &Self::DoStayStage},
      {ChipType::BungeeJump, &Self::DoStayBungeeJump},
      {ChipType::Clock, &Self::DoStayClock},
      {ChipType::MascotHouse, &Self::DoStayMascotHouse},
      {ChipType::DrinkingFountain, &Self::DoStayDrinkingFountain},
      {ChipType::Trampoline, &Self::DoStayTrampoline},
      {ChipType::Shooting, &Self::DoStayShooting},
      {ChipType::Quoits, &Self::DoStayQuoits},
      {ChipType::Slide, &Self::DoStaySlide},
      {ChipType::MazeTower, &Self::DoStayMazeTower},
      {ChipType::MazeSlide, &Self::DoStayMazeSlide},
      {ChipType::MazeNet, &Self::DoStayMazeNet},
      {ChipType::MazePond, &Self::DoStayMazePond},
      {ChipType::PoolWaterSlider, &Self::DoStayPoolWaterSlider},
      {ChipType::ParkMap, &Self::DoStayParkMap},
      {ChipType::ParadeGrandstand, &Self::DoStayParadeGrandstand},
      {ChipType::Goal, &Self::DoStayGoal},
  };
  // A null result means that the type has no entry, which lets the caller go on to the next rule.
  const auto find = [](std::span<const Stay> stays, ChipType type) -> DoEntityTask {
    const auto stay = std::ranges::find(stays, type, &Stay::type);
    return stay == stays.end() ? nullptr : stay->run;
  };

  const ChipData& row = ChipRowOf(chip);
  if (const ChipStructureData* structure = row.Structure()) {
    if (structure->type == ChipStructureType::House) return &Self::DoStayHouse;
    if (structure->type == ChipStructureType::SubMascotHouse) return &Self::DoStaySubMascotHouse;
  }

  // Required of every chip that isn't caught by the structure check above, even where the layer
  // plays no part in the choice.
  const int layer = chip.Require<SpriteComponent>().Layer();
  if (const DoEntityTask stay = find(kStaysOfTypes, row.type)) return stay;
  // The pieces of a zone stay as what they stand for; its other pieces go on to the category.
  if (row.type == ChipType::RestaurantZone) {
    if (ZoneData::IsFloor(layer)) return &Self::DoStayBench;
    if (ZoneData::IsRestaurantCounter(layer)) return &Self::DoStayShop;
  } else if (row.type == ChipType::ToiletZone) {
    if (IsCubicleLayer(layer)) return &Self::DoStayToilet;
    if (IsSinkLayer(layer)) return &Self::DoStaySink;
  }

  if (row.category == ChipCategory::Course || row.category == ChipCategory::Rotation) {
    return &Self::DoStayCourseOrRotationAttraction;
  }
  if (const DoEntityTask stay = find(kStaysOfOtherTypes, row.type)) return stay;
  return &Self::DoStayFacility;
}

// Returns true when the stay has ended, be it finished or aborted. The target building and
// task.Opt may be different entities: the first is the one kept from queueing, the second picks
// the routine and the row that is settled. Both have to stay alive.
bool TaskComponent::DoStay(Task& task) {
  CustomerComponent& customer = Customer();
  if (!customer.TargetBuild()) customer.SetTargetBuild(task.Opt);
  const Entity* building = customer.TargetBuild().Get();
  // The closed check applies just while task.Count is 0, so a drop in popularity doesn't break off
  // a stay with a higher count. Either way an abort skips FinishStay, and with it the statuses,
  // emotion and use count.
  if (ShouldAbortStay(building) || !IsAlive(task.Opt) ||
      (task.Count == 0 && IsClosedAttraction(ChipRowOf(*building)))) {
    AbortStay();
    return true;
  }

  const ChipData& chipData = ChipRowOf(*task.Opt);
  customer.SetStayingChipDataId(chipData.id);
  if (!(this->*GetStayTaskMethod(*task.Opt))(task)) return false;
  FinishStay(chipData);
  return true;
}

void TaskComponent::AbortStay() {
  SetH(0);
  Require<SpeedComponent>().SetFixedValue(kNaN);
  Customer().AbandonStay();
}

// ApplyFacility has to run before ClearQueue, because the goods ids are looked up on the target
// building that ClearQueue sets to null. The height goes back to 0 here, so a routine may end with
// the visitor still above the ground.
void TaskComponent::FinishStay(const ChipData& chipData) {
  CustomerComponent& customer = Customer();
  SetH(0);
  Require<SpeedComponent>().RemoveAllModifiersByType(ModifierType::Staff);
  if (chipData.GetFacilityData()) ApplyFacility(chipData);

  GetEntity().RemoveComponent<ParentComponent>();
  ClearQueue(GetEntity());
  customer.SetAttractionChipDataId(-1);
  customer.SetStayingChipDataId(-1);
  // Within a zone the face image is kept between uses; EndZoneVisit removes it.
  if (!customer.IsInZone()) SetImg(ImageSlotId::Face, ImageSlotComponent::kNoImage);
}

// Statuses are applied before the VIP verdict, so that IsHappy is asked after this use has had its
// effect. The row must have facility data, which FinishStay checks.
void TaskComponent::ApplyFacility(const ChipData& chipData) {
  FacilityData& facility = Require(chipData.GetFacilityData());
  Customer().OnFacilityUsed(chipData);
  ApplyStatuses(chipData, TargetGoodsIds());
  AddEmotion(facility.emotionId, facility.GetEmotionValue());

  const CharaData& chara = Chara();
  facility.AddUseCount(chara.id);
  if (facility.id == chara.WishFacilityId) EventManager::Send(CustomerDidUseFacilityEvent{chara.id, facility.id});
  // A zone is judged as a whole, at the end of its visit.
  if (!chipData.IsZone()) JudgeVipVisit(chipData);
}

// Happiness counts down, and BeHappy is called just on the use that takes it from above 0 to below
// 1. Going from 2 to 0 triggers it; a later use that starts at 0 doesn't. The reference sees the
// change made by the loop, which is why the old value is copied first.
void TaskComponent::ApplyStatuses(const ChipData& chipData, const List<int>& goodsIds) {
  const Status& countdown = Customer().Statuses()[StatusType::Happiness];
  const int before = countdown.Value();
  for (const StatusType type : StatusType::Values) ApplyFacilityStatusToCustomer(chipData, type, goodsIds);
  if (before > 0 && countdown.Value() < 1) BeHappy(Customer());
}

void TaskComponent::ApplyFacilityStatusToCustomer(const ChipData& chipData, StatusType statusType,
                                                  const List<int>& goodsIds) {
  auto* customer = GetComponent<CustomerComponent>();
  if (!customer) return;
  Status& status = customer->Statuses()[statusType];
  status.SubValue(chipData.GetStatusDecreaseValue(statusType));
  // Photo works as a repeating countdown: when AddValue returns less than 1, the maximum is added
  // again and the visitor is flagged to take a photo. With a maximum of 5, a result of 0 leads to
  // 5 being added.
  if (status.AddValue(chipData.GetStatusRecoveryValue(statusType, goodsIds)) < 1 && statusType == StatusType::Photo) {
    status.AddValue(status.MaxValue());
    customer->FlagOn(CustomerFlags::TakePhoto);
  }
  customer->OnStatusChanged();
}

// Does nothing unless the visitor is a VIP who came for this very row. Success or failure, the VIP
// then goes home.
void TaskComponent::JudgeVipVisit(const ChipData& chipData) {
  const auto* vip = GetComponent<VipComponent>();
  if (!vip || vip->TargetChipDataId() != chipData.id) return;
  if (Customer().IsHappy()) {
    vip->GetVipData().OnSucceeded(chipData.id, GetEntity());
  } else {
    vip->GetVipData().OnFailed(GetEntity());
  }
  Customer().ReturnHome(Define::RETURN_REASON_SATISFIED);
}

bool TaskComponent::ShouldAbortVisitZone(const Entity* zone) const {
  if (!IsAlive(zone)) return true;
  const auto& component = zone->Require<ZoneComponent>();
  return GetWorld().GetSystem<ConstructionSystem>().IsUnderConstruction(component.ChipDataId()) || LacksGoal(component);
}

// task[0] counts the uses begun and task[1] is the number planned. With 3 planned, the calls that
// find 0, 1 and 2 begin a use, and the call that finds 3 settles the zone and ends the visit.
bool TaskComponent::VisitZone(Task& task) {
  if (ShouldAbortVisitZone(task.Opt.Get())) {
    AbortZoneVisit(task.Opt.Get());
    return true;
  }
  auto& zone = task.Opt->Require<ZoneComponent>();
  // UseNextInZone returns false when it has already ended the visit itself, so the task ends here
  // without statuses or a VIP verdict.
  if (task[0] < task[1]) return !UseNextInZone(task, zone);

  const ChipData& chipData = zone.GetChipData();
  CustomerComponent& customer = Customer();
  customer.OnFacilityUsed(chipData);
  ApplyStatuses(chipData, {});
  JudgeVipVisit(chipData);
  EndZoneVisit();
  return true;
}

void TaskComponent::EndZoneVisit() {
  CustomerComponent& customer = Customer();
  customer.SetAttractionChipDataId(-1);
  customer.FlagOff(CustomerFlags::IsInZone);
  SetImg(ImageSlotId::Face, ImageSlotComponent::kNoImage);
  // A facility that is only looked at stays the target, and would be taken for the building of the next stay.
  ClearQueue(GetEntity());
}

void TaskComponent::AbortZoneVisit(const Entity* zone) {
  Customer().AbandonZoneVisit();
  // The zone may be null here. The visit is abandoned in any case, but balloon and record need the
  // component.
  const auto* component = zone ? zone->GetComponent<ZoneComponent>() : nullptr;
  if (!component) return;
  if (LacksGoal(*component)) SetFukidashi(BalloonFlags::NO_GOAL, kBalloonLength, 0, 100);
  Customer().GetActionRecorder().AddRecord(component->GetChipData());
}

// Begins one use and returns whether the visit goes on. The last one leads to the goal if there is
// a living one; with 3 planned, that is the call that finds 2. Other uses go to a reachable floor
// chosen by the zone.
bool TaskComponent::UseNextInZone(Task& task, ZoneComponent& zone) {
  constexpr int kLookSteps = 30;
  int& uses = task[0];
  const bool isLastUse = uses + 1 == task[1];
  Ref<Entity> building;
  Location place;
  if (isLastUse && IsAlive(zone.Goal())) {
    building = zone.Goal();
    place = ChipCellOf(*building);
  } else {
    const auto floor = zone.ChooseReachableFloor();
    if (!floor) {
      EndZoneVisit();
      return false;
    }
    place = floor->GetLocation();
    const bool isStage = zone.GetChipData().type == ChipType::Stage;
    building = GetMap().GetChipByLayer(isStage ? ChipLayer::Lower : ChipLayer::Upper, place);
    if (building && !MayUseInZone(ChipRowOf(*building))) {
      // A refused building still costs one of the planned uses, so a zone full of unsuitable
      // facilities can't hold the visitor for ever.
      ++uses;
      return true;
    }
  }

  ++uses;
  // Set anew for each use, because FinishStay puts it back to -1.
  Customer().SetAttractionChipDataId(zone.ChipDataId());
  const bool isOpen = building && !IsChipUnderConstruction(*building);
  AddChildren([&](EntityTask& tasks) {
    // A building with a structure is queued for and used. One without is walked to and looked at
    // for 30 steps, as is an empty cell or one under construction.
    if (isOpen && ChipRowOf(*building).Structure()) {
      tasks.AddQueue(building);
      tasks.AddStay(building);
    } else {
      if (isOpen) Customer().SetTargetBuild(building);
      tasks.AddRoute(place, true);
      tasks.AddWait(kLookSteps);
    }
  });
  return true;
}

bool TaskComponent::MayUseInZone(const ChipData& chipData) const {
  const FacilityData* facility = chipData.GetFacilityData();
  return !(facility && facility->Check(FacilityData::FLAG_UNAVAILABLE_ZONE_FACIITY)) && Customer().Suits(chipData);
}

// The tween is a component beside the task, so the routine has to leave 10 steps for the fade
// itself. One that calls Vanish must call Reappear later, or the visitor stays invisible.
void TaskComponent::FadeTo(int from, int to) {
  constexpr int kSteps = 10;
  GetEntity().AddComponent<TweenComponent>(TweenComponent::Type::Alpha, Easing::Type::Linear, kSteps, from, to);
}

void TaskComponent::Vanish() { FadeTo(SpriteComponent::kOpaque, 0); }

void TaskComponent::Reappear() { FadeTo(0, SpriteComponent::kOpaque); }

void TaskComponent::AddStep(const PointF& offset, float rapid) {
  // The goal is worked out from the position at the time of the call, so a step back has to be
  // added after the step in has been made.
  AddChildren([&](EntityTask& tasks) { tasks.AddMove(Position() + offset, rapid); });
}

// Needs a target building, so it may be called during a stay but not after ClearQueue.
List<Ref<Entity>> TaskComponent::TargetObjects() const { return ObjectsOf(*Customer().TargetBuild()); }

List<int> TaskComponent::TargetGoodsIds() const {
  return GoodsSystem::EnumerateGoodsDataIds(*Customer().TargetBuild());
}

}  // namespace merrow
