/*
 * Packs the arguments of each command into a task's int and float arrays and appends the task to
 * the entity's queue. The methods that add a command end in Push, directly or through an overload,
 * and those given a cell first turn it into a view position. Values are told apart only by their
 * place in the arrays, so a changed order must be matched wherever tasks are read.
 */
#include "park/world/EntityTask.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/ChipComponent.h"
#include "park/tables/BalloonData.h"
#include "park/util/Random.h"
#include "park/world/MapChip.h"

namespace merrow {
namespace {

// The destination starts at index 3, after the x, y and h of the start.
Array<float> Leg(const PointF& from, const PointF& to) { return {from.X, from.Y, from.H, to.X, to.Y, to.H}; }

}  // namespace

Task& EntityTask::Push(TaskId id, Array<int> ints, Array<float> floats, Ref<Entity> entity) {
  const Ref<Task> task = New<Task>(id, nullptr, std::move(floats), std::move(entity));
  task->I = std::move(ints);
  return Add(task);
}

Task& EntityTask::AddMove(float x, float y, float h, float rapid) {
  return Push(ID_MOVE, nullptr, {x, y, h, rapid, 0, 0, 0});
}

Task& EntityTask::AddMove(const Location& loc, float rapid) {
  return AddMove(MapChip::ToIsometricViewCenter(loc), rapid);
}

Task& EntityTask::AddRoute(float x, float y, float h, bool lastStop) {
  return Push(ID_ROUTE, {lastStop ? 1 : 0}, {x, y, h});
}

Task& EntityTask::AddRoute(const Location& location, bool lastStop) {
  return AddRoute(MapChip::ToIsometricViewCenter(location), lastStop);
}

void EntityTask::AddTweenMove(Easing::Type type, const PointF& srcPos, const PointF& dstPos, int during) {
  // The duration goes first though it is the last argument, so it sits at I[0] as in AddJump.
  Push(ID_TWEEN_MOVE, {during, Ordinal(type)}, Leg(srcPos, dstPos));
}

void EntityTask::AddJump(const PointF& srcPos, const PointF& dstPos, int during) {
  Push(ID_JUMP, {during}, Leg(srcPos, dstPos));
}

Task& EntityTask::AddQueue(const Ref<Entity>& buildingEntity) {
  // The id is copied now, so the task still has it if the building is destroyed while the command
  // waits. A null or destroyed building still gets its task, with -1.
  int chipDataId = -1;
  if (buildingEntity && buildingEntity->Exists()) {
    chipDataId = buildingEntity->Require<ChipComponent>().ChipDataId();
  } else if (Config::DEBUG) {
    Log::Info(
        Concat(u"[EntityTask.AddQueue] Entity not exists ", buildingEntity ? buildingEntity->ToString() : nullptr));
  }
  return Push(ID_QUEUE, {chipDataId}, nullptr, buildingEntity);
}

Task& EntityTask::AddFukidashi(const BalloonData& balloonData, int length, int delay) {
  // The overload that takes flags stores four ints under the same task id, against three here.
  return Push(ID_FUKIDASHI, {balloonData.id, length, delay});
}

void EntityTask::AddTakePhoto() { Push(ID_TAKE_PHOTO, {Random::Rand(1, 5)}); }

void EntityTask::AddAddTask(const Ref<Entity>& receiver, TaskId taskId, const List<int>& ints) {
  // The ints {4, 9} become {id, 4, 9}, so the carried command's I[n] lies at I[n + 1].
  List<int> packed{Ordinal(taskId)};
  packed.AddRange(ints);
  Push(ID_TASK, packed.ToArray(), nullptr, receiver);
}

void EntityTask::Serialize(OutputStream& stream) const {
  TaskController::Serialize(stream);
  Entity::WriteReference(stream, entity_);
}

void EntityTask::Deserialize(InputStream& stream) {
  TaskController::Deserialize(stream);
  Entity::ReadReference(stream, entity_);
}

}  // namespace merrow
