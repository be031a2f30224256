/*
 * Moves entities through the park: in straight steps, along found paths and ride courses, on
 * tweens and jumps, and on and off vehicles. Route, CourseRoute and ReturnExit cover no ground
 * themselves; they queue other tasks, and the Moves among them run as a chain. Move starts and
 * stops the walking animation, which depends on the customer's vehicle flags and the worker's
 * equipment. GetOnVehicle sets the flags, speed and sprites that GetOffVehicle later takes back.
 */
#include <algorithm>
#include <cmath>

#include "R/Charapart.h"
#include "framework/data/FastMath.h"
#include "park/components/Animation.h"
#include "park/components/AnimationComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ColliderComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CourseComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/ParadeElementComponent.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/util/Easing.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/PathFinder2.h"
#include "park/world/Step.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr int kJumpHeight = 15;
// Where the second of two positions starts among a command's floats.
constexpr int kDestinationAt = 3;

float LengthInSpace(const PointF& v) { return FastMath::Sqrt(v.X * v.X + v.Y * v.Y + v.H * v.H); }

Animation AnimationOfWorker(WorkerComponent::Equipment equipment, Animation onFoot) {
  switch (equipment) {
    case WorkerComponent::Equipment::Bulldozer:
      return Animation::RidingBulldozer;
    case WorkerComponent::Equipment::ShovelCar:
      return Animation::RidingShovelCar;
    default:
      return onFoot;
  }
}

// Cars that are coupled drive up to the start; a visitor's own car is put there at once.
float SpeedToCourseStart(const AttractionData* attraction) {
  const VehicleData* vehicle = attraction ? attraction->CurrentVehicleData() : nullptr;
  const bool jumps = vehicle && vehicle->type == VehicleType::Attraction && !vehicle->Check(VehicleData::FLAG_LINK);
  return jumps ? TaskComponent::kAtOnce : EntityTask::kOwnSpeed;
}

}  // namespace

bool TaskComponent::Move(Task& task) {
  const bool isCharacter = HasComponent<CharacterComponent>();
  if (task.Frame == 0 && isCharacter) StartWalking();
  const PointF destination = PointAt(task);
  // The fourth float is the speed: NaN asks for the entity's own, 0 puts it at the destination at
  // once, and the sign is dropped.
  const float rapid = task.F[3];
  const float remaining =
      StepTowards(destination, FastMath::Abs(std::isnan(rapid) ? Require<SpeedComponent>().Value() : rapid));
  if (remaining > 0) return false;

  // A Move that follows keeps the walk going, so the animation does not fall back to waiting at a
  // corner.
  if (const Task* next = controller_->Next(); next && next->Id == TaskId::ID_MOVE) {
    // What is left of the step goes round the corner.
    const PointF leg = PointAt(*next) - destination;
    // With 3 to go at a speed of 5, remaining is -2 and the entity starts 2 into the next leg.
    if (const float length = LengthInSpace(leg); length > 0) SetPosition(destination + leg / length * -remaining);
  } else {
    SetPosition(destination);
    if (isCharacter) StopWalking();
  }
  return true;
}

// Returns the distance still to go, negative if the step went past the destination; the caller has
// to correct the position then. The first test also keeps a distance of 0 away from the division
// below.
float TaskComponent::StepTowards(const PointF& destination, float rapid) {
  const PointF way = destination - Position();
  const float distance = LengthInSpace(way);
  if (rapid == 0 || distance <= 0) {
    SetPosition(destination);
    return 0;
  }
  SetPosition(Position() + way * rapid / distance);
  return distance - rapid;
}

void TaskComponent::StartWalking() {
  if (const auto* customer = GetComponent<CustomerComponent>()) {
    if (customer->OnVehicle()) return;
    if (customer->OnPandaCar() && customer->VehicleDataId() != -1)
      return SetAnimation(Data::Vehicle[customer->VehicleDataId()].sebId);
    // StartWalking runs at the start of each character's Move, so a skip already under way keeps
    // its frame and does not jump back to the first one at a corner.
    const bool inMidSkip = AnimationOf(Require<SpriteComponent>().SebId()) == Animation::Skipping;
    SetSeb(customer->IsSkipping() ? Animation::Skipping : Animation::Walking,
           inMidSkip ? AnimationComponent::kKeep : 0);
  } else if (HasComponent<ParadeElementComponent>() && Chara().category == CharaCategory::ParadeStaff) {
    const bool plays = Chara().Check(CharaData::FLAG_INSTRUMENT);
    SetGadget(plays ? Random::Rand(R::Charapart::IMG_INSTRUMENT_00, R::Charapart::IMG_INSTRUMENT_01)
                    : R::Charapart::IMG_PARADE_STAFF_HAND_00.index);
    SetSeb(plays ? Animation::ParadeStaffWalking01 : Animation::ParadeStaffWalking);
  } else if (const auto* worker = GetComponent<WorkerComponent>()) {
    SetAnimation(AnimationOfWorker(worker->CurrentEquipment(), Animation::Walking));
  } else {
    SetAnimation(Animation::Walking);
  }
}

void TaskComponent::StopWalking() {
  if (const auto* customer = GetComponent<CustomerComponent>()) {
    if (!customer->OnVehicle()) SetAnimation(customer->OnPandaCar() ? Animation::StandingPandaCar : Animation::Waiting);
  } else if (const auto* worker = GetComponent<WorkerComponent>()) {
    SetAnimation(AnimationOfWorker(worker->CurrentEquipment(), Animation::Waiting));
  } else {
    SetAnimation(Animation::Waiting);
  }
}

bool TaskComponent::Route(Task& task) {
  // The path starts from where the entity stands when the task runs, not from where it stood when
  // the task was queued. An empty path adds nothing.
  AddFollowers([&](EntityTask& tasks) {
    for (const PointF& point : PathFinder2::FindPath(Position(), PointAt(task))) tasks.AddMove(point);
  });
  return true;
}

bool TaskComponent::CourseRoute(Task& task) {
  constexpr float kParadeExitCells = 2;
  const CourseComponent* course = GetWorld().GetSystem<CourseSystem>().FindByChipDataId(task[0]);
  // The empty list is ruled out here because First(), Last() and subspan(1) below need at least
  // one point.
  if (!course || course->SmoothedPositions().IsEmpty()) return true;
  const List<PointF>& points = course->SmoothedPositions();
  const ChipData& chip = Data::Chip[task[0]];
  const AttractionData* attraction = chip.GetAttractionData();
  const PointF lift(0, 0, attraction ? attraction->vehicleOffsetY : 0);
  AddFollowers([&](EntityTask& tasks) {
    tasks.AddMove(points.First() + lift, SpeedToCourseStart(attraction));
    // Comes after the first move, so a hidden entity appears at the start of the course.
    tasks.AddShow(true);
    for (const PointF& point : points.Span().subspan(1)) tasks.AddMove(point + lift);
    if (chip.IsParade()) tasks.AddMove(points.Last() + Step::Left * kParadeExitCells);
  });
  return true;
}

bool TaskComponent::TweenMove(Task& task) {
  const int during = task[0];
  // Without a second int the motion is linear. A type other than the two below leaves the position
  // alone until the time is up.
  const auto type = task.Length() < 2 ? Easing::Type::Linear : Easing::Type{task[1]};
  const PointF from = PointAt(task), to = PointAt(task, kDestinationAt);
  if (type == Easing::Type::CubicInOut) SetPosition(Easing::CubicInOut(from, to, during, task.Frame));
  if (type == Easing::Type::Linear) SetPosition(Easing::Linear(from, to, during, task.Frame));
  return task.Frame > during;
}

bool TaskComponent::Jump(Task& task) {
  const int during = task[0];
  // The last call lies beyond the end, where the arc would go on into the ground.
  const int frame = std::min(task.Frame, during);
  SetPosition(
      ProjectileComponent::PointOnArc(PointAt(task), PointAt(task, kDestinationAt), during, kJumpHeight, frame));
  // With during at 20 the call at frame 21 ends the jump, setting the landing point once more.
  return task.Frame > during;
}

bool TaskComponent::Rotate(Task& task) {
  SetDir(Direction(task[0]));
  return true;
}

bool TaskComponent::ReturnExit(Task&) {
  constexpr int kVanishSteps = 10;
  EntityTask& tasks = *controller_;
  const bool isReviewer = Chara().IsReviewer();
  if (isReviewer) tasks.AddMessage(Message::ReviewerReturned);
  if (const Ref<Entity> entrance = PickOrDefault(GetMap().EnumerateChipEntitiesByType(ChipType::Entrance))) {
    // The goal lies one step left of the entrance's usage position 0, where the entity turns and
    // vanishes in 10 steps. Without an entrance it fades where it stands.
    tasks.AddRoute(entrance->Require<QueueComponent>().GetUsagePosition(0) + Step::Left, true);
    tasks.AddDir(Direction::Right);
    tasks.AddAlpha(0, kVanishSteps);
  } else {
    tasks.AddFadeOut();
    if (isReviewer) tasks.AddMessage(Message::ReviewerReturned);
  }
  // Last in either case, as the tasks before it need the entity.
  tasks.AddRemove();
  return true;
}

bool TaskComponent::GetOnVehicle(Task& task) {
  // With -1 there is no vehicle, and speed, sprite and collider stay as they are.
  if (task[0] == -1) return true;
  const VehicleData& vehicle = Data::Vehicle[task[0]];
  // Holds until GetOffVehicle passes NaN, which stands for no fixed speed.
  Require<SpeedComponent>().SetFixedValue(vehicle.Speed());
  auto& animation = Require<AnimationComponent>();
  vehicle.IsAnimation() ? animation.Play() : animation.Stop();
  SetSeb(vehicle.GetRandomSebId(), 0);
  SetImg(ImageSlotId::Vehicle, vehicle.imgId);
  SetGadget(R::Charapart::IMG_PARADE_STAFF_HAND_00);
  GetEntity().RemoveComponent<ColliderComponent>();
  if (vehicle.type == VehicleType::PandaCar) {
    Customer().FlagOn(CustomerFlags::OnPandaCar);
    // The panda car's id is kept because StartWalking and GetOffVehicle look its row up again.
    Customer().SetVehicleDataId(vehicle.id);
  } else {
    Customer().FlagOn(CustomerFlags::OnVehicle);
  }
  return true;
}

bool TaskComponent::GetOffVehicle(Task&) {
  GetOffVehicle();
  return true;
}

void TaskComponent::GetOffVehicle() {
  CustomerComponent& customer = Customer();
  Require<SpeedComponent>().SetFixedValue(kNaN);
  Require<AnimationComponent>().Play();
  // The ride comes first: it clears the vehicle image, and the panda car then puts its own back.
  // In the other order the panda car would lose its picture.
  if (customer.OnVehicle()) {
    SetImg(ImageSlotId::Vehicle, ImageSlotComponent::kNoImage);
    SetSeb(Animation::Waiting);
    customer.FlagOff(CustomerFlags::OnVehicle);
  }
  // A panda car is kept for the rest of the visit.
  if (customer.OnPandaCar() && customer.VehicleDataId() != -1) {
    const VehicleData& pandaCar = Data::Vehicle[customer.VehicleDataId()];
    SetImg(ImageSlotId::Vehicle, pandaCar.imgId);
    SetSeb(pandaCar.sebId, 0);
  }
  EnsureComponent<ColliderComponent>();
  // Brings the customer back to the ground from the height at which a course carries its vehicles.
  SetH(0);
}

bool TaskComponent::DropOffRider(Task&) {
  // Counted before the loop, so the bound stays put even if dropping riders changes the list.
  const int seats = Require<RiderComponent>().Entities().Count();
  for (int seat = 0; seat < seats; ++seat) AttractionSystem::DropOffRider(GetEntity(), seat);
  return true;
}

}  // namespace merrow
