/*
 * Moves visitors from an attraction's queue into seats and lets them out again. OnUpdate drives
 * this: it boards, removes groups without live rides, evacuates changed courses and then counts
 * the available attractions. Boarding takes a visitor off the queue, puts it in a seat, sets the
 * phase of its stay task and links it to the ride as parent; the ride's own task list then carries
 * out the trip. Stays, seats and queues are separate records, so ending a stay does not clear the
 * other two.
 */
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/GroupComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/RideComponent.h"
#include "park/components/RideQueueComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/CourseData.h"
#include "park/tables/Data.h"
#include "park/tables/PopularityRatingData.h"
#include "park/tables/VehicleData.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kRotationRideSteps = 300;

// The stay at the head of a visitor's queue, or null.
Task* CurrentStay(const Entity& visitor) {
  const EntityTask& tasks = TasksOf(visitor);
  // Just the first task counts: a stay further back in the list gives null.
  return tasks.FirstId() == EntityTask::ID_STAY ? tasks.First() : nullptr;
}

void EndStayAtOnce(Task& stay) {
  stay[TaskComponent::kStayRideOver] = 1;
  stay[TaskComponent::kStayHandled] = 1;
}

// From this departure interval on, each visitor leaves in a vehicle of its own.
constexpr int kSelfDrivenInterval = 2;

bool IsSelfDriven(const AttractionData& row) { return row.GetDepartureInterval() >= kSelfDrivenInterval; }

void ExciteQueue(AttractionSystem::Entities& queue) {
  queue.RemoveAll([](const Ref<Entity>& visitor) { return !IsAlive(visitor); });
  for (const Ref<Entity>& visitor : queue) visitor->Require<TaskComponent>().AddEmotion(Define::EMOTION_EXCITED, 1);
}

// Calls one method for each visitor who stays at the chip, and the other for each who is inside it as a zone.
void Evict(const World& world, int chipDataId, void (CustomerComponent::*fromStay)(),
           void (CustomerComponent::*fromZone)()) {
  for (const Ref<Entity>& entity : world.GetEntities(EntityType::Customer)) {
    CustomerComponent& customer = entity->Require<CustomerComponent>();
    if (customer.StayingChipDataId() == chipDataId) {
      (customer.*fromStay)();
    } else if (customer.AttractionChipDataId() == chipDataId && customer.IsInZone()) {
      (customer.*fromZone)();
    }
  }
}

}  // namespace

// Course events are just noted here and dealt with in the next OnUpdate; the set merges several
// events for one course into a single evacuation.
void AttractionSystem::OnCreate() {
  AddEvent<CourseCreatedEvent>([this](const CourseCreatedEvent& ev) { courseChipDataIdQueue_.Add(ev.ChipDataId); });
  AddEvent<CourseLiftEvent>([this](const CourseLiftEvent& ev) { courseChipDataIdQueue_.Add(ev.ChipDataId); });
  AddEvent(&AttractionSystem::OnConstructionStarted);
  AddEvent(&AttractionSystem::OnAttractionDestroy);
}

AttractionSystem::Entities& AttractionSystem::GetGroups(const Entity& attraction) {
  return attraction.Require<GroupComponent>().Entities();
}

AttractionSystem::Entities& AttractionSystem::GetRides(const Entity& group) {
  return group.Require<RideComponent>().Entities();
}

AttractionSystem::Entities& AttractionSystem::GetRiders(const Entity& ride) {
  return ride.Require<RiderComponent>().Entities();
}

AttractionSystem::Entities& AttractionSystem::GetRideQueue(const Entity& attraction) {
  return attraction.Require<RideQueueComponent>().Entities();
}

AttractionSystem::Entities AttractionSystem::EnumerateRides(const Entity& attraction) {
  Entities rides;
  for (const Ref<Entity>& group : GetGroups(attraction)) {
    if (!IsAlive(group)) continue;
    for (const Ref<Entity>& ride : GetRides(*group)) {
      if (IsAlive(ride)) rides.Add(ride);
    }
  }
  return rides;
}

void AttractionSystem::OnUpdate(int frameCount) {
  for (AttractionData& row : Data::Attraction) row.Update();

  const Entities attractions = GetEntities(EntityType::Attraction);
  for (const Ref<Entity>& attraction : attractions) Board(attraction->Require<AttractionComponent>());
  for (const Ref<Entity>& attraction : attractions) RemoveEmptyGroups(*attraction);

  // Runs after boarding, so visitors seated on a changed course in this step are turned out as
  // well. An id without an attraction is skipped and then cleared with the rest.
  for (const int chipDataId : courseChipDataIdQueue_) {
    if (const AttractionComponent* attraction = TryFindByChipDataId(chipDataId)) EvacuateChangedCourse(*attraction);
  }
  courseChipDataIdQueue_.Clear();

  availableAttractionsNum_ = 0;
  for (const Ref<Entity>& attraction : attractions) {
    if (!GetSystem<ConstructionSystem>().IsUnderConstruction(attraction->Require<AttractionComponent>().ChipDataId()))
      ++availableAttractionsNum_;
  }
}

bool AttractionSystem::IsExcited(int frameCounter, const ChipData& chipData) {
  // The interval is tested first, so a random draw takes place just on steps that are multiples of
  // it, step 0 included.
  return frameCounter % Define::EXCITE_INTERVAL == 0 &&
         Random::Hits(Require(chipData.GetPopularityRating()).exciteRate);
}

void AttractionSystem::Board(AttractionComponent& attraction) const {
  Entities& queue = GetRideQueue(attraction.GetEntity());
  if (queue.IsEmpty()) return;
  const ChipData& chip = attraction.GetChipData();
  // With a popularity below 1 nobody boards, and one visitor per step is sent away from the tail:
  // a queue of 5 is empty after 5 steps if nobody joins.
  if (chip.Popularity() < 1) return AbortRiding(queue.TakeLast().Get());
  if (IsExcited(Time::FrameCount(), chip)) ExciteQueue(queue);

  // Its visitors step into the passing gondolas themselves.
  if (chip.type == ChipType::FerrisWheel) return;
  const AttractionData& row = attraction.GetAttractionData();
  if (chip.category == ChipCategory::Rotation) {
    // The callback runs once per boarded visitor, so a ride that takes 3 gets 3 pairs of a
    // 300-step wait and a drop-off, 6 tasks in all. An idle ride is not required: an empty seat
    // can be filled while tasks are pending.
    TakeInRiders(attraction.GetEntity(), [](Entity& ride) {
      TasksOf(ride).AddWait(kRotationRideSteps);
      TasksOf(ride).AddDropOffRider();
    });
  } else if (chip.type == ChipType::RotationTower) {
    BoardRotationTower(attraction);
  } else if (IsSelfDriven(row)) {
    ReleaseAtInterval(attraction, row.GetDepartureInterval());
  } else {
    BoardTrains(attraction);
  }
}

void AttractionSystem::BoardRotationTower(const AttractionComponent& attraction) const {
  constexpr int kCabinClearance = 14, kRestSteps = 20;
  const Entities rides = EnumerateRides(attraction.GetEntity());
  // The first ride's task list stands for the whole tower: while a trip or the rest after it is
  // pending, nobody boards.
  if (rides.IsEmpty() || !TasksOf(*rides.First()).Empty()) return;
  bool anySeated = false;
  TakeInRiders(attraction.GetEntity(), [&](Entity&) { anySeated = true; });
  if (!anySeated) return;

  const Location pivot = attraction.BottomRightLoc() + attraction.GetAttractionData().PivotLocationOffset();
  // A building of 5 steps gives 4 levels, so the top is 4 times Step.H less the clearance of 14;
  // halfway uses HalfStep.H in the same way.
  const int levels = Require(GetMap().GetBuilding(pivot)).Require<ChipComponent>().StepsNum() - 1;
  const float top = levels * MapChip::Step.H - kCabinClearance;
  const float halfWay = levels * MapChip::HalfStep.H - kCabinClearance;
  const PointF start = rides.First()->Position();
  EntityTask& tasks = TasksOf(*rides.First());
  // Goes up, halfway down, up again and back to the starting height, with X and Y unchanged. The
  // rest queued last keeps the list filled a little longer, which holds back the next boarding.
  for (const float height : {top, halfWay, top, start.H}) tasks.AddMove(start.X, start.Y, height);
  tasks.AddDropOffRider();
  tasks.AddWait(kRestSteps);
}

void AttractionSystem::ReleaseAtInterval(AttractionComponent& attraction, int interval) {
  // Board returns early on an empty queue, so this counter stands still while nobody waits.
  // IsSelfDriven ensures an interval of at least 2, so the remainder below cannot divide by zero;
  // with 3, a visitor may leave on frames divisible by 3.
  attraction.SetFrame(NextFrame(attraction.Frame()));
  Entities& queue = GetRideQueue(attraction.GetEntity());
  if (attraction.Frame() % interval != 0 || queue.IsEmpty()) return;
  // At most one entry leaves per interval. A dead head is thrown out; a live one whose first task
  // is not a stay keeps its place, and those behind it wait too.
  if (!IsAlive(queue.First()) || SetRiderTask(*queue.First())) queue.RemoveAt(0);
}

// Every car at rest in the station sets off, full or not, for one round.
void AttractionSystem::BoardTrains(const AttractionComponent& attraction) {
  Entities& queue = GetRideQueue(attraction.GetEntity());
  for (const Ref<Entity>& group : GetGroups(attraction.GetEntity())) {
    if (!IsAlive(group)) continue;
    const Entities& rides = GetRides(*group);
    for (int i = 0; i < rides.Count(); ++i) {
      if (!IsAlive(rides[i]) || !TasksOf(*rides[i]).Empty()) continue;
      Entity& ride = *rides[i];
      const CourseData& course = Require(
          Data::Course.FindFirst([&](const CourseData& row) { return row.chipDataId == attraction.ChipDataId(); }));

      const bool isEngine = i == 0 && ride.Require<VehicleComponent>().GetVehicleData().Check(VehicleData::FLAG_PULL);
      // With 3 waiting and 4 seats there are 3 turns. A dead visitor at the head uses up its turn,
      // so that seat gets nobody this round. Unlike TakeInRider, this does not test the seats
      // first; it relies on a resting car having none occupied.
      const int turns = isEngine ? 0 : CalcRidersNum(queue.Count(), GetRiders(ride).Count());
      for (int seat = 0; seat < turns; ++seat) {
        if (const Ref<Entity> rider = TryPopRider(queue)) Seat(*rider, GetRiders(ride), seat, ride);
      }

      EntityTask& tasks = TasksOf(ride);
      // The order matters: the riders get off before the car is removed. Once no live car is left,
      // RemoveEmptyGroups destroys the group.
      tasks.AddCourseRoute(course.chipDataId);
      tasks.AddDropOffRider();
      tasks.AddRemove();
    }
  }
}

void AttractionSystem::TakeInRiders(const Entity& attraction, const std::function<void(Entity& ride)>& onTakedInRider) {
  Entities& queue = GetRideQueue(attraction);
  if (queue.IsEmpty()) return;
  for (const Ref<Entity>& ride : EnumerateRides(attraction)) {
    Entities& riders = GetRiders(*ride);
    // The number of tries is fixed before the loop: with 3 waiting and 8 seats, seats 0 to 2 are
    // tried, and one that is already taken uses up its try. The queue is counted anew for the next
    // ride.
    const int seats = CalcRidersNum(queue.Count(), riders.Count());
    for (int seat = 0; seat < seats; ++seat) {
      if (TakeInRider(queue, riders, seat, *ride) && onTakedInRider) onTakedInRider(*ride);
    }
  }
}

bool AttractionSystem::TakeInRider(Entities& rideQueue, Entities& riders, int seatIndex, Entity& ride) {
  // The seat is tested before the queue is touched, so a taken seat costs nobody their place. A
  // dead head is still removed; the result is then false and the seat stays empty.
  const Ref<Entity> rider = IsRideSeatEmpty(riders, seatIndex) ? TryPopRider(rideQueue) : nullptr;
  if (rider) Seat(*rider, riders, seatIndex, ride);
  return rider != nullptr;
}

void AttractionSystem::Seat(Entity& rider, Entities& riders, int seatIndex, Entity& ride) {
  SetRiderToSeat(riders, seatIndex, rider);
  SetRiderTask(rider);
  rider.GetOrAddComponent<ParentComponent>().SetValue(&ride);
}

bool AttractionSystem::IsRideSeatEmpty(const Entities& riders, int seatIndex) {
  // An index out of range counts as not empty. A dead rider still fills its seat until the entry
  // is cleared.
  return seatIndex >= 0 && seatIndex < riders.Count() && !riders[seatIndex];
}

Ref<Entity> AttractionSystem::TryPopRider(Entities& rideQueue) {
  if (rideQueue.IsEmpty()) return nullptr;
  const Ref<Entity> head = rideQueue.TakeAt(0);
  return IsAlive(head) ? head : nullptr;
}

bool AttractionSystem::SetRiderTask(const Entity& rider) {
  Task* stay = CurrentStay(rider);
  if (stay) (*stay)[TaskComponent::kStayPhase] = 1;
  return stay != nullptr;
}

// Expects a valid seat index. The seat is emptied first, so it is freed even if the rider is gone.
void AttractionSystem::DropOffRider(Entity& ride, int seatIndex) {
  const Ref<Entity> rider = std::exchange(GetRiders(ride)[seatIndex], nullptr);
  if (!IsAlive(rider)) return;
  if (Task* stay = CurrentStay(*rider)) (*stay)[TaskComponent::kStayRideOver] = 1;
  const auto* parent = rider->GetComponent<ParentComponent>();
  if (parent && parent->Value() == &ride) rider->RemoveComponent<ParentComponent>();
}

void AttractionSystem::DropOffRiders(const Entities& riders) {
  for (const Ref<Entity>& rider : riders) AbortRiding(rider.Get());
}

void AttractionSystem::AbortRiding(const Entity* rider) {
  if (Task* stay = IsAlive(rider) ? CurrentStay(*rider) : nullptr) EndStayAtOnce(*stay);
}

void AttractionSystem::AbortRiding(EntityTask& tasks, const CustomerComponent& customer,
                                   const AttractionComponent& attraction) {
  if (tasks.Empty() || customer.StayingChipDataId() != attraction.ChipDataId()) return;
  // Unlike the other overload, this finds the stay anywhere in the list, not just at its head.
  if (Task* stay = tasks.Search(EntityTask::ID_STAY)) EndStayAtOnce(*stay);
  if (const Task* getOff = tasks.Search(EntityTask::ID_GET_OFF_VEHICLE)) tasks.Remove(getOff);
}

void AttractionSystem::ReturnQueuingCustomersToExit(const Entity& attraction) {
  DropOffRiders(GetRideQueue(attraction));
  GetRideQueue(attraction).Clear();
}

void AttractionSystem::RemoveEmptyGroups(const Entity& attraction) {
  Entities& groups = GetGroups(attraction);
  for (int i = 0; i < groups.Count();) {
    // Null and dead entries are skipped and stay in the list. The index does not advance after a
    // removal, because TakeAt moves the next group into place i: from an empty group and a live
    // one, the first goes, the second is then checked at 0, and the loop ends.
    if (!IsAlive(groups[i]) || GetRides(*groups[i]).Any([](const Ref<Entity>& ride) { return IsAlive(ride); })) {
      ++i;
      continue;
    }
    const Ref<Entity> group = groups.TakeAt(i);
    GetRides(*group).Clear();
    group->Destroy();
  }
}

void AttractionSystem::EvacuateChangedCourse(const AttractionComponent& attraction) const {
  ReturnQueuingCustomersToExit(attraction.GetEntity());
  // Visitors released at intervals are not put in a seat, so they are found by going through the
  // customers. For the others the stays end first, while the groups still lead to the rides.
  if (IsSelfDriven(attraction.GetAttractionData())) {
    for (const Ref<Entity>& visitor : GetEntities(EntityType::Customer))
      AbortRiding(TasksOf(*visitor), visitor->Require<CustomerComponent>(), attraction);
  } else {
    DropOffRiders(attraction.GetEntity());
    DestroyAllGroups(attraction.GetEntity());
  }
}

void AttractionSystem::DestroyAllRides(const Entity& group) {
  // Swapping the list out first means that the group shows no rides while they are being
  // destroyed, and that the loop walks a list of its own.
  for (const Ref<Entity>& ride : std::exchange(GetRides(group), {})) {
    if (IsAlive(ride)) ride->Destroy();
  }
}

void AttractionSystem::DestroyAllGroups(const Entity& attraction) {
  for (const Ref<Entity>& group : std::exchange(GetGroups(attraction), {})) {
    if (!IsAlive(group)) continue;
    DestroyAllRides(*group);
    group->Destroy();
  }
}

bool AttractionSystem::DestroyAttraction(Entity& attraction, const List<Location>& locations) {
  Map& map = GetMap();
  for (const Location& cell : locations) {
    if (map.ExistsMapChipOrBuilding(ChipCategory::Course, cell)) continue;
    map.Destroy(cell, ChipLayer::Upper, true);
    map.Destroy(cell, ChipLayer::Lower, true);
  }
  // The order matters: riders are reached through the groups, and the id and cell are read from
  // the component before Destroy ends the attraction.
  DropOffRiders(attraction);
  DestroyAllGroups(attraction);
  const auto& component = attraction.Require<AttractionComponent>();
  SendEvent(AttractionDestroyEvent{component.ChipDataId(), component.Loc()});
  attraction.Destroy();
  return true;
}

void AttractionSystem::ApplyVehicleChange(const AttractionData& attractionData) const {
  const AttractionComponent* attraction = TryFindByAttractionDataId(attractionData.id);
  if (!attraction || attractionData.type == AttractionType::FerrisWheel) return;
  for (const Ref<Entity>& ride : EnumerateRides(attraction->GetEntity())) {
    ride->Require<SpriteRendererComponent>().SetImgId(Require(attractionData.CurrentVehicleData()).imgId);
  }
}

void AttractionSystem::OnConstructionStarted(const ConstructionStartedEvent& ev) {
  const ChipData& chip = Data::Chip[ev.ChipDataId];
  if (!chip.IsAttraction() && !chip.IsZone()) return;
  // Tower riders lose their seat and parent link before Evict tells them of the construction.
  // Empty seats need no test, as DropOffRider accepts them.
  if (const auto* tower = chip.type == ChipType::RotationTower ? TryFindByChipDataId(chip.id) : nullptr) {
    for (const Ref<Entity>& ride : EnumerateRides(tower->GetEntity())) {
      for (int seat = 0; seat < GetRiders(*ride).Count(); ++seat) DropOffRider(*ride, seat);
    }
  }
  Evict(GetWorld(), chip.id, &CustomerComponent::OnAttractionConstructionStarted,
        &CustomerComponent::OnZoneConstructionStarted);
}

void AttractionSystem::OnAttractionDestroy(const AttractionDestroyEvent& ev) {
  CancelRecommendation(Data::Chip[ev.ChipDataId].GetAttractionData());
  Evict(GetWorld(), ev.ChipDataId, &CustomerComponent::OnAttractionDestroy, &CustomerComponent::OnZoneDestroy);
}

}  // namespace merrow
