/*
 * Runs a visitor's frame, adapts it to the cell it walks on, and takes it out of a visit that is
 * cut short. Update lets Control plan first and then compares the last cell with the present one;
 * only a change of cell alters gait, needs and speed. When an attraction or zone closes,
 * LeaveAttraction or LeaveZone strips off what the visit added and puts the visitor back inside an
 * entrance with an empty task list. Both paths share UndoStay, and both rely on the ids being -1
 * when there is no visit. The rest draws debug information and saves the state.
 */
#include "park/components/CustomerComponent.h"

#include <algorithm>
#include <array>

#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/components/ActionRecorder.h"
#include "park/components/Animation.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerFlags.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/ParentComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/SavedFields.h"
#include "park/components/ScaleComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/Status.h"
#include "park/components/StatusCollection.h"
#include "park/components/StatusModifier.h"
#include "park/components/TaskComponent.h"
#include "park/components/TweenComponent.h"
#include "park/components/VipComponent.h"
#include "park/tables/BalloonData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/GoodsData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/VipData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/Random.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/StatusType.h"

namespace merrow {

namespace {

constexpr int kFirstLoopCounters = 100;  // So that visitors are out of step with each other.
constexpr int kFineRate = 50;
// Counted in draws, because a toast ages in OnDynamicRender.
constexpr int kToastLife = 30;

}  // namespace

CustomerComponent::CustomerComponent() : loopCounter_(Random::Rand(kFirstLoopCounters)) {}

// Delegates, so that the loop counter gets its random start here too.
CustomerComponent::CustomerComponent(const CharaData& charaData) : CustomerComponent() {
  statuses_ = StatusCollection(charaData);
}

EntityTask& CustomerComponent::Tasks() const { return Require<TaskComponent>().Controller(); }

CharaData& CustomerComponent::GetCharaData() const { return Require<CharacterComponent>().GetCharaData(); }

Location CustomerComponent::Cell() const { return MapChip::ToCellLocation(Position()); }

bool CustomerComponent::StandsOnBareGround() const {
  const Location cell = Cell();
  const Entity* mapChip = GetMap().GetMapChip(cell);
  return mapChip && !GetMap().GetBuilding(cell) && ChipRowOf(*mapChip).IsGround();
}

// The value of the type is the index, so the entries must stay in the order of StatusType. A value
// past the eighth entry makes at() throw.
CustomerFlags CustomerComponent::FlagOfNeed(StatusType type) {
  static constexpr std::array kByType{Flags::IsHungry, Flags::IsThirsty, Flags::None,   Flags::IsTired,
                                      Flags::IsToilet, Flags::None,      Flags::IsSick, Flags::None};
  return kByType.at(type);
}

void CustomerComponent::Update() {
  loopCounter_ = NextFrame(loopCounter_);
  Control();
  if (OnVehicle()) AnimateSkating();

  const Location before = MapChip::ToCellLocation(LastPosition());
  const Location now = Cell();
  if (now == before) return;
  OnCellChanged(now);
  // Sent after OnCellChanged, so receivers see the visitor already adapted to the new cell. It
  // goes out even when there is no map chip there.
  EventManager::Send(CustomerCellChangedEvent{&GetEntity(), before, now});
}

// A stride to each side, with a short glide after each.
void CustomerComponent::AnimateSkating() {
  constexpr int kStrideSteps = 30, kPushSteps = 26;
  auto& sprite = Require<SpriteComponent>();
  // Riders showing another animation are left alone. The glide is in the list as well, or the
  // cycle would stop at the first one.
  if (!EnumExtension::IsAny(AnimationOf(sprite.SebId()),
                            {Animation::Skating, Animation::SkatingLeft, Animation::SkatingRight}))
    return;
  // One cycle is 60 steps: 0 to 25 push left, 26 to 30 glide, 31 to 55 push right, 56 to 59 glide.
  // A counter of 100 gives phase 40, a push to the right.
  const int phase = loopCounter_ % (2 * kStrideSteps);
  const bool pushesRight = phase > kStrideSteps && phase < kStrideSteps + kPushSteps;
  sprite.SetSebId(ToSebId(phase < kPushSteps ? Animation::SkatingLeft
                          : pushesRight      ? Animation::SkatingRight
                                             : Animation::Skating));
}

void CustomerComponent::OnCellChanged(const Location& cell) {
  const Entity* mapChip = GetMap().GetMapChip(cell);
  if (!mapChip) return;
  const Entity* building = GetMap().GetBuilding(cell);
  // On an overpass the visitor walks on the building, so its row sets wear and speed. Under other
  // buildings the map chip still counts.
  const ChipData& terrain = ChipRowOf(building && ChipRowOf(*building).IsOverpass() ? *building : *mapChip);

  // Runs before the needs wear down, so the choice to skip uses the IsFine flag as it was before
  // this step.
  if (!building) AdaptGait(terrain);
  if (IsInPark() && !OnVehicle()) WearDown(terrain);
  OnStatusChanged();
  if (!OnVehicle()) {
    auto& speed = Require<SpeedComponent>();
    // Reuses the one terrain modifier, rather than adding another with each cell crossed.
    if (const StatusModifier* pace = speed.SearchModifier(ModifierType::Terrain)) {
      speed.ChangeModifierValue(pace, terrain.movementSpeedRate);
    } else {
      speed.AddModifier(ModifierType::Terrain, terrain.movementSpeedRate);
    }
  }
  // Crossing a zone that is not the visitor's goal does not count. The flag is only set here;
  // AbandonZoneVisit and LeaveAttraction clear it.
  if (terrain.id == attractionChipDataId_ && terrain.IsZone()) FlagOn(Flags::IsInZone);
}

// A visitor who feels fine starts to skip on a path, and stops on leaving it.
void CustomerComponent::AdaptGait(const ChipData& terrain) {
  auto& interpreter = Require<TaskComponent>();
  SetFlag(Flags::OnGround, terrain.IsGround());
  // Being fine is needed to start, not to go on: a visitor whose needs drop on the path skips
  // until the path ends, and must be fine again to restart.
  const bool skips = terrain.IsPassage() && (IsSkipping() || IsFine());
  if (skips != IsSkipping() && !OnPandaCar()) {
    SetFlag(Flags::IsSkipping, skips);
    interpreter.SetAnimation(skips ? Animation::Skipping : Animation::Walking);
  }
  if (terrain.IsGround()) {
    interpreter.SetFukidashi(BalloonData::BalloonFlags::WALK_ON_GROUND, TaskComponent::kBalloonLength, 0,
                             Define::BALLOON_RATE_WHEN_WALK_ON_GROUND);
  }
}

void CustomerComponent::WearDown(const ChipData& terrain) {
  for (const StatusType type : StatusType::Values)
    statuses_.SubValue(type, terrain.GetWalkingStatusDecreaseValue(type));
  // The needs are already reduced at this point; what follows only builds the debug text.
  if (DebugOption::ShowStatusDecreaseInfo.Disabled()) return;
  StringBuilder text;
  for (const StatusType type : StatusType::Values) {
    if (const int wear = terrain.GetWalkingStatusDecreaseValue(type); wear > 0)
      text.Append(Concat(type.ToString(), u" -", wear, u' '));
  }
  toasts_.Add({text.ToString()});
}

// All four must reach the rate: three at 80 and one at 49 clear the flag. Whoever changes the
// needs has to call this, or IsFine goes stale.
void CustomerComponent::OnStatusChanged() {
  const std::array comforts{StatusType::Fatigue, StatusType::Hunger, StatusType::Toilet, StatusType::Sickness};
  SetFlag(Flags::IsFine, std::ranges::all_of(
                             comforts, [&](StatusType type) { return statuses_[type].RateToMaxValue() >= kFineRate; }));
}

// The record's growth tells whether the use was taken down as a new entry; if not, the last id
// stays as it was.
void CustomerComponent::OnFacilityUsed(const ChipData& chipData) {
  const int recorded = actionRecorder_.Count();
  actionRecorder_.AddRecord(chipData);
  if (actionRecorder_.Count() > recorded) lastChipDataId_ = chipData.id;
}

// Only notes the wish to leave. A later call replaces the reason.
void CustomerComponent::ReturnHome(int reason) {
  returnReason_ = reason;
  FlagOn(Flags::ShouldReturn);
}

void CustomerComponent::AbandonStay() {
  UndoStay();
  attractionChipDataId_ = -1;
  FlagOff(Flags::IsEmotionCollectLocked | Flags::OnVehicle);
  Require<ImageSlotComponent>().RemoveImg(ImageSlotId::Face);
  // Comes last, so that OnFailed gets the visitor with its stay already undone.
  FailIfVip();
}

void CustomerComponent::UndoStay() {
  Entity& entity = GetEntity();
  TaskComponent::ClearQueue(entity);
  Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  entity.RemoveComponent<TweenComponent>();
  entity.RemoveComponent<ScaleComponent>();
  entity.RemoveComponent<RigidbodyComponent>();
  stayingChipDataId_ = -1;
  // Receivers still find the visitor flagged as in the stage and with its ParentComponent, so the
  // event must precede both removals. The staying id is already -1 by then.
  if (IsInStage()) EventManager::Send(CustomerWillExitStageEvent{&entity});
  FlagOff(Flags::IsInStage);
  entity.RemoveComponent<ParentComponent>();
}

void CustomerComponent::AbandonZoneVisit() {
  attractionChipDataId_ = -1;
  FlagOff(Flags::IsInZone | Flags::IsEmotionCollectLocked);
  Require<ImageSlotComponent>().RemoveImg(ImageSlotId::Face);
  FailIfVip();
}

// Does nothing to an ordinary visitor, who may go on to plan something else.
void CustomerComponent::FailIfVip() {
  const auto* vip = GetComponent<VipComponent>();
  if (!vip) return;
  vip->GetVipData().OnFailed(GetEntity());
  ReturnHome(Define::RETURN_REASON_NO_ATTRACTION);
}

// A visitor who is only on the way there has no staying id and is not disturbed. The id is not
// compared with any attraction, so the caller must pick the right visitors.
void CustomerComponent::LeaveAttraction() {
  if (stayingChipDataId_ == -1) return;
  AbandonStay();
  // A stage is a zone as well.
  FlagOff(Flags::IsInZone);
  StartOverAtEntrance();
}

// Tests the goal instead of the stay, so visitors still heading for the zone are moved as well.
void CustomerComponent::LeaveZone() {
  if (attractionChipDataId_ == -1) return;
  // The visitor may be in the middle of using one of the zone's facilities.
  UndoStay();
  AbandonZoneVisit();
  StartOverAtEntrance();
}

void CustomerComponent::StartOverAtEntrance() {
  constexpr Location kInsideEntrance{-2, 0};
  Require<TaskComponent>().GetOffVehicle();
  // Tasks of the ended visit must not run on; with the list empty, Control chooses a new plan.
  Tasks().Clear();
  Require<CharacterComponent>().SetUpdateDirection(true);  // A spin may have been cut short.
  // An entrance at (10, 4) puts the visitor at (8, 4). Without any entrance it stays where it is.
  if (const Ref<Entity> entrance = PickOrDefault(GetMap().EnumerateChipEntitiesByType(ChipType::Entrance))) {
    SetPosition(MapChip::ToIsometricViewCenter(ChipCellOf(*entrance) + kInsideEntrance));
  }
}

void CustomerComponent::OnDynamicRender(Graphics& g) {
  constexpr int kLine = 6, kPanelWidth = 44, kAboveHead = 30;
  const bool showsStatuses = DebugOption::ShowStatusInfo.Enabled();
  if (!showsStatuses && toasts_.IsEmpty()) return;
  g.SetCurrentMeshManager(1);
  g.PushFont(kLine - 1);
  // Restores font and mesh manager on the early return below too.
  const ScopeGuard restore([&] {
    g.PopFont();
    g.SetCurrentMeshManager(0);
  });
  float y = Y() - H() - kAboveHead;
  // The age doubles as the offset, so a toast rises by one unit per draw and is gone after 30
  // draws.
  for (DebugToast& toast : toasts_) g.DrawString(toast.text, X(), y - toast.age++, Graphics::kCentered, Graphics::RED);
  toasts_.RemoveAll([](const DebugToast& toast) { return toast.age >= kToastLife; });
  if (!showsStatuses) return;

  // A single need at 0 turns the whole panel maroon.
  const bool inNeed = std::ranges::any_of(statuses_, [](const Status& status) { return status.Value() == 0; });
  const float x = X() + kLine;
  g.FillRect(x, y, kPanelWidth, kLine * StatusCollection::kCount, inNeed ? Graphics::MAROON : Graphics::BLACK);
  for (const Status& status : statuses_) {
    g.DrawString(Concat(status.Type().ToString(), u' ', status.Value()), x, y, Graphics::kTopLeft, Graphics::WHITE);
    y += kLine;
  }
}

// Deserialize reads by position, so both lists must keep the same fields in the same order.
void CustomerComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteObject(stream, actionRecorder_);
  StreamUtil::WriteObject(stream, statuses_);
  WriteFields(stream, flag_, vehicleDataId_, attractionChipDataId_, goodsDataId_, stayingChipDataId_, lastChipDataId_,
              targetBuild_, returnReason_);
}

void CustomerComponent::Deserialize(InputStream& stream) {
  actionRecorder_ = StreamUtil::ReadObject<ActionRecorder>(stream);
  statuses_ = StreamUtil::ReadObject<StatusCollection>(stream);
  ReadFields(stream, flag_, vehicleDataId_, attractionChipDataId_, goodsDataId_, stayingChipDataId_, lastChipDataId_,
             targetBuild_, returnReason_);
  // Ids from a save are checked against their tables once all fields are read; -1 stands for none.
  StreamUtil2::CheckRowIdOrNone(vehicleDataId_, Data::Vehicle);
  StreamUtil2::CheckRowIdOrNone(goodsDataId_, Data::Goods);
  for (const int chip : {attractionChipDataId_, stayingChipDataId_, lastChipDataId_})
    StreamUtil2::CheckRowIdOrNone(chip, Data::Chip);
}

}  // namespace merrow
