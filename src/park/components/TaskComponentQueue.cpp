/*
 * Brings a visitor from the walk towards a building's line to the spot where the building is used,
 * and undoes the registration afterwards. Queue is called repeatedly and picks the stage from the
 * queuer's target index: values from 0 up are places in line, while kWalkingToLine and kNotInLine
 * mark the stages before and after. Walks are added as child tasks, and the following stage takes
 * them as done. The target node id names a queue node until a usage place is taken and a usage
 * node from then on, so id and index have to change together.
 */
#include <array>

#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/QueuerComponent.h"
#include "park/components/TaskComponent.h"
#include "park/tables/ChipData.h"
#include "park/util/Extensions.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Task.h"

namespace merrow {

namespace {

// Rides that are a sight for those who wait.
constexpr std::array kSpectacles{ChipType::Tower, ChipType::BungeeJump, ChipType::FerrisWheel, ChipType::Trampoline};

bool HasFreePlace(const QueueComponent& queue) { return queue.CountUsers() < queue.GetUsageCapacity(); }

}  // namespace

bool TaskComponent::Queue(Task& task) {
  const Ref<Entity>& building = task.Opt;
  auto* queue = ShouldAbortStay(building.Get()) ? nullptr : building->GetComponent<QueueComponent>();
  // The order of the tests matters: a building that is gone leaves queue null, which ends the
  // condition before the building is dereferenced. A building whose row id no longer equals
  // task[0] ends the wait too.
  if (!queue || task[0] != ChipRowOf(*building).id) {
    ClearQueue(GetEntity());
    return true;
  }

  auto& queuer = Require<QueuerComponent>();
  if (task.Frame == 0) {
    ApproachQueue(building);
  } else if (queuer.TargetQueueIndex() == QueuerComponent::kWalkingToLine) {
    JoinQueue(*queue);
  } else if (queuer.TargetQueueIndex() >= 0) {
    WaitInLine(task, *queue);
  } else if (queuer.TargetQueueIndex() == QueuerComponent::kNotInLine) {
    // The visitor remains registered as a user when this task ends; FinishStay gives the place
    // back through ClearQueue.
    queuer.SetTargetNodeArrived(true);
    queue->ArrivedAtUsageNode(GetEntity());
    return true;
  }
  return false;
}

void TaskComponent::ApproachQueue(const Ref<Entity>& building) {
  // Clearing comes first because it also wipes the target building and the queuer's state, which
  // are set anew below.
  ClearQueue(GetEntity());
  const auto& queue = building->Require<QueueComponent>();
  auto& queuer = Require<QueuerComponent>();
  queuer.SetTargetQueueIndex(QueuerComponent::kWalkingToLine);
  queuer.SetTargetNodeId(Random::Rand(queue.GetQueueNodeNum()));
  if (auto* customer = GetComponent<CustomerComponent>()) customer->SetTargetBuild(building);
  WalkToPlaceInLine(queue, 0);
}

void TaskComponent::JoinQueue(QueueComponent& queue) {
  if (HasFreePlace(queue)) return TakeUsePlace(queue);
  auto& queuer = Require<QueuerComponent>();
  queuer.SetTargetQueueIndex(queue.GetLastQueueIndex(queuer.TargetNodeId()));
  queue.AddQueuer(queuer.TargetNodeId(), GetEntity());
  WalkToPlaceInLine(queue, queuer.TargetQueueIndex());
  // A visitor who joins at place 3 stores 3 here, so WaitInLine adds no further walk until the
  // place differs, say 2.
  queuer.SetOldTargetQueueIndex(queuer.TargetQueueIndex());
}

void TaskComponent::WaitInLine(Task& task, QueueComponent& queue) {
  auto& queuer = Require<QueuerComponent>();
  queuer.SetTargetQueueArrived(true);
  const int place = queuer.TargetQueueIndex();
  if (place == 0 && HasFreePlace(queue)) {
    // The removal needs the queue node id, which TakeUsePlace overwrites with a usage node, so it
    // has to come first.
    queue.RemoveQueuer(queuer.TargetNodeId(), GetEntity());
    return TakeUsePlace(queue);
  }
  if (place != queuer.OldTargetQueueIndex()) {
    WalkToPlaceInLine(queue, place);
    queuer.SetOldTargetQueueIndex(place);
  }
  if (const ChipData& chip = queue.GetChipData(); EnumExtension::IsAny(chip.type, kSpectacles))
    AddExcitement(task, chip);
}

void TaskComponent::TakeUsePlace(QueueComponent& queue) {
  auto& queuer = Require<QueuerComponent>();
  for (int node = 0; node < queue.GetUsageNodeNum(); ++node) {
    if (queue.GetStayEntity(node)) continue;
    queuer.SetTargetNodeId(node);
    break;
  }
  const int node = queuer.TargetNodeId();
  queuer.SetTargetQueueIndex(QueuerComponent::kNotInLine);
  queue.AddUser(node, GetEntity());
  WalkToPlace(queue.GetUsagePosition(node), queue.GetUsageDirection(node));
}

void TaskComponent::WalkToPlaceInLine(const QueueComponent& queue, int index) {
  const int node = Require<QueuerComponent>().TargetNodeId();
  WalkToPlace(queue.GetQueuePosition(node, index), queue.GetQueueDirection(node));
}

void TaskComponent::WalkToPlace(const PointF& position, Direction dir) {
  AddChildren([&](EntityTask& tasks) {
    tasks.AddRoute(position.X, position.Y, 0, true);
    if (position.H != 0) tasks.AddMove(position, kAtOnce);
    if (dir != Direction::Unknown) tasks.AddDir(dir);
  });
}

// The index tells which list the visitor is in. One who is still walking to the line is in
// neither, so there is nothing to remove. Target building and index are read before they are
// reset.
void TaskComponent::ClearQueue(Entity& entity) {
  auto& customer = entity.Require<CustomerComponent>();
  auto& queuer = entity.Require<QueuerComponent>();
  if (auto* queue = customer.TargetBuild() ? customer.TargetBuild()->GetComponent<QueueComponent>() : nullptr) {
    if (queuer.TargetQueueIndex() == QueuerComponent::kNotInLine) {
      queue->RemoveUser(queuer.TargetNodeId(), entity);
    } else if (queuer.TargetQueueIndex() != QueuerComponent::kWalkingToLine) {
      queue->RemoveQueuer(queuer.TargetNodeId(), entity);
    }
  }
  customer.SetTargetBuild(nullptr);
  queuer.Reset();
}

}  // namespace merrow
