/*
 * Runs a visitor's stay at rides and shows, one call per step, and returns true once the stay is
 * over. Progress lives in the task, in its Frame and its slots, since locals do not last between
 * calls. Rotation towers and course rides queue the visitor, wait for kStayPhase to become 1, set
 * kStayHandled and finish on kStayRideOver. The Ferris wheel has no queue: the visitor looks for
 * an empty seat in a gondola at the bottom. The stage uses kStayPhase as its own state machine.
 */
#include <cmath>

#include "park/components/Animation.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/GroupComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/RideQueueComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/RotationComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/TweenComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/ParadeSystem.h"
#include "park/systems/StageSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/VehicleData.h"
#include "park/util/Extensions.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/Step.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

using enum Animation;

namespace {

const AttractionComponent* FindAttraction(const ChipData& chipData) {
  return World::Current().GetSystem<AttractionSystem>().TryFindByChipDataId(chipData.id);
}

// Null when the wheel is gone or has none.
const RideComponent* FindGondolas(const ChipData& wheel) {
  const AttractionComponent* attraction = FindAttraction(wheel);
  if (!attraction) return nullptr;
  const Ref<Entity> ride = IListExtension::GetValueOrDefault(AttractionSystem::GetGroups(attraction->GetEntity()), 0);
  return ride ? ride->GetComponent<RideComponent>() : nullptr;
}

// Only angles strictly between 265 and 275 count: 266 passes, 275 does not.
bool IsAtBottom(const Entity& gondola) {
  constexpr float kBottom = 270, kTolerance = 5;
  return std::abs(gondola.Require<RotationComponent>().Angle() - kBottom) < kTolerance;
}

// Empties the seat but keeps its slot, so BoardGondola can find the null again. The loop needs a
// reference to each seat, or only a copy would be cleared.
void FreeSeatOf(const Entity& rider, const RideComponent& ride) {
  for (const Ref<Entity>& car : ride.Entities()) {
    if (!IsAlive(car)) continue;
    for (Ref<Entity>& seat : car->Require<RiderComponent>().Entities()) {
      if (seat == &rider) seat = nullptr;
    }
  }
}

// True from the moment a seat is given until the handler sets kStayHandled, which keeps the
// boarding code from running twice.
bool WasJustSeated(const Task& stay) {
  return stay[TaskComponent::kStayPhase] == 1 && stay[TaskComponent::kStayHandled] == 0;
}

}  // namespace

bool TaskComponent::DoStayTower(Task& task) {
  constexpr int kBelowTop = 14;
  Pause(task, 10);
  if (Now(task)) {
    const AttractionData* attraction = ChipRowOf(*task.Opt).GetAttractionData();
    const int laps = attraction ? attraction->GetLoopCount() : 1;
    // With a StepsNum of 5 the rise is 4 * StepH - 14.
    const PointF rise(0, 0, (task.Opt->Require<ChipComponent>().StepsNum() - 1) * Step::StepH - kBelowTop);
    AddChildren([&](EntityTask& tasks) {
      for (int lap = 0; lap < laps; ++lap) {
        // Both targets are taken from where the visitor stands while the moves are being queued,
        // so each lap ends at the starting height. Two laps queue four moves: up, down, up, down.
        tasks.AddMove(Position() + rise);
        tasks.AddMove(Position());
      }
    });
  }
  Pause(task, 10);
  return Over(task);
}

// Riders wait unseen until the attraction system seats them.
bool TaskComponent::JoinRideQueue(const ChipData& chipData) {
  const AttractionComponent* attraction = FindAttraction(chipData);
  // A refusal comes before any change, so the visitor is neither queued nor hidden, and the
  // callers end the stay on frame 0.
  if (!attraction || chipData.Popularity() <= 0) return false;
  AttractionSystem::GetRideQueue(attraction->GetEntity()).Add(&GetEntity());
  SetAlpha(0);
  return true;
}

// A rider who is turned away before getting a seat has to be shown again too.
bool TaskComponent::EndRideIfOver(const Task& task) {
  if (task[kStayHandled] != 1 || task[kStayRideOver] != 1) return false;
  SetAlpha(SpriteComponent::kOpaque);
  return true;
}

bool TaskComponent::DoStayRotationTower(Task& task) {
  const ChipData& chipData = ChipRowOf(*task.Opt);
  if (task.Frame == 0 && !JoinRideQueue(chipData)) return true;
  if (WasJustSeated(task)) {
    task[kStayHandled] = 1;
    // With the attraction gone, both flags are set here, so EndRideIfOver shows the visitor and
    // ends the stay in this same call.
    if (!FindAttraction(chipData)) task[kStayRideOver] = 1;
  }
  return EndRideIfOver(task);
}

bool TaskComponent::DoStayCourseOrRotationAttraction(Task& task) {
  const ChipData& chipData = ChipRowOf(*task.Opt);
  if (task.Frame == 0 && !JoinRideQueue(chipData)) return true;
  if (!WasJustSeated(task)) return EndRideIfOver(task);
  // Shown before the attraction is looked up, or a visitor whose ride has just gone would leave
  // invisible.
  SetAlpha(SpriteComponent::kOpaque);
  if (!FindAttraction(chipData)) return true;
  StartRide(task, chipData);
  return false;
}

// The system moves coupled and turning cars. In any other, the visitor drives the course itself.
void TaskComponent::StartRide(Task& task, const ChipData& chipData) {
  const VehicleData* vehicle = Require(chipData.GetAttractionData()).CurrentVehicleData();
  const bool isCarried =
      chipData.category == ChipCategory::Rotation || (vehicle && vehicle->Check(VehicleData::FLAG_LINK));
  task[kStayHandled] = 1;
  // Nothing else has to end a ride the visitor drives, so the flag is set at once and the next
  // call to reach EndRideIfOver finishes the stay.
  if (!isCarried) task[kStayRideOver] = 1;
  AddChildren([&](EntityTask& tasks) {
    tasks.AddGetOnVehicle(vehicle ? vehicle->id : -1);
    if (!isCarried) tasks.AddCourseRoute(chipData.id);
  });
}

bool TaskComponent::DoStayFerrisWheel(Task& task) {
  constexpr int kBoardingFrame = 1, kTurnSteps = 720;
  const ChipData& wheel = ChipRowOf(*task.Opt);
  if (task.Frame == 0) {
    if (wheel.Popularity() <= 0) return true;
    Vanish();
    AddStep(Direction::IsometricOffset::Left);
  } else if (task.Frame == kBoardingFrame) {
    const RideComponent* gondolas = wheel.Popularity() > 0 ? FindGondolas(wheel) : nullptr;
    if (!gondolas) {
      // A fade still running would write its own alpha at its next Update and undo the line below.
      GetEntity().RemoveComponent<TweenComponent>();
      SetAlpha(SpriteComponent::kOpaque);
      return true;
    }
    // Holds the stay at the boarding frame until a seat is found: Frame drops from 1 to 0 and the
    // next step brings it back to 1. The 720 steps of the turn start only after boarding, and the
    // stay ends at frame 721.
    if (!BoardGondola(gondolas->Entities())) --task.Frame;
  } else if (task.Frame >= kBoardingFrame + kTurnSteps) {
    if (const RideComponent* gondolas = FindGondolas(wheel)) FreeSeatOf(GetEntity(), *gondolas);
    return true;
  }
  return false;
}

bool TaskComponent::BoardGondola(const List<Ref<Entity>>& gondolas) {
  for (const Ref<Entity>& gondola : gondolas) {
    if (!IsAlive(gondola) || !IsAtBottom(*gondola)) continue;
    List<Ref<Entity>>& seats = gondola->Require<RiderComponent>().Entities();
    const int seat = seats.IndexOf(nullptr);
    // A full gondola is passed over, as another one may be within the bottom range too.
    if (seat < 0) continue;
    seats[seat] = &GetEntity();
    GetEntity().RemoveComponent<TweenComponent>();
    AddChildren([&](EntityTask& tasks) {
      tasks.AddGetOnVehicle(gondola->Require<VehicleComponent>().VehicleDataId());
      tasks.AddShow(true);
    });
    return true;
  }
  return false;
}

bool TaskComponent::DoStayPandacarZone(Task& task) {
  const Entity& bay = *Customer().TargetBuild();
  if (Now(task) && AlphaOfFirstObject(bay) > 0) {
    const Entity& car = Require(FirstObjectOf(bay));
    TasksOf(car).AddWait(1);
    TasksOf(car).AddShow(false);
    AddChildren([&](EntityTask& tasks) { tasks.AddGetOnVehicle(car.Require<VehicleComponent>().VehicleDataId()); });
  }
  Pause(task, 1);
  return Over(task);
}

bool TaskComponent::DoStayStage(Task& task) {
  int& phase = task[kStayPhase];
  switch (phase) {
    case kStageArriving:
      Customer().FlagOn(CustomerFlags::IsInStage);
      EventManager::Send(CustomerDidEnterStageEvent{&GetEntity()});
      ShowHand();
      SetSeb(Sitting);
      phase = kStageWatching;
      break;
    case kStageWatching:
      if (!WatchStage(task)) phase = kStageLeaving;
      break;
    case kStageCheering:
      SetFukidashi(BalloonFlags::STAGE);
      ShowHand();
      SetSeb(Happy);
      // LeaveStage measures its 30 steps of pause and 10 of waiting by this count, so it starts
      // over here.
      task.Frame = 0;
      phase = kStageLeaving;
      break;
    case kStageLeaving:
      return LeaveStage(task);
  }
  return false;
}

// False once there is nothing more to wait for.
bool TaskComponent::WatchStage(const Task& task) {
  const ChipData& stage = ChipRowOf(*task.Opt);
  if (S::Int(SAVEI_STAGE_SHOWING) == AppData::NO) AddExcitement(task, stage);
  return GetWorld().GetSystem<StageSystem>().StageExists() &&
         !GetWorld().GetSystem<ConstructionSystem>().IsUnderConstruction(stage.id);
}

bool TaskComponent::LeaveStage(Task& task) {
  Pause(task, 30);
  Pose(task, 10, Waiting);
  if (!Over(task)) return false;
  EventManager::Send(CustomerWillExitStageEvent{&GetEntity()});
  ParkHost::Current().OnCustomerWillExitStage(Chara().id);
  // Cleared after both notices, so whoever receives them still finds the visitor marked as in the
  // stage. On arrival the flag likewise goes on before the event is sent.
  Customer().FlagOff(CustomerFlags::IsInStage);
  return true;
}

// The visitor waits for the parade to pass, and then jumps for joy.
bool TaskComponent::DoStayParadeGrandstand(Task& task) {
  constexpr int kShortestStay = 90;
  constexpr float kBounciness = 1.2f;
  int& cheering = task[0];
  if (task.Frame == 0) SetSeb(Waiting);
  if (cheering) {
    // Frame counts from the start of the stay, not of the cheering. A visitor who lands at frame
    // 80 stays on until 90; one in the air at 90 stays until H is 0 or less.
    if (task.Frame < kShortestStay || H() > 0) return false;
    // The last fall can end below the ground, so the height is set to 0, and the body is removed
    // to stop further bouncing.
    SetH(0);
    GetEntity().RemoveComponent<RigidbodyComponent>();
    return true;
  }
  if (GetWorld().GetSystem<ParadeSystem>().IsAvailableGrandstand(*task.Opt)) {
    AddExcitement(task, ChipRowOf(*task.Opt));
  } else {
    StartBouncing(kBounciness);
    cheering = 1;
  }
  return false;
}

}  // namespace merrow
