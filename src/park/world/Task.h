#pragma once

#include "park/world/Entity.h"

// The commands, numbered from 0. Saves store these numbers and names.
// clang-format off
#define MERROW_TASK_IDS(X) \
  X(ID_MOVE) X(ID_REMOVE) X(ID_WAIT) X(ID_FUKIDASHI) X(ID_ROUTE) X(ID_QUEUE) X(ID_DIR) X(ID_SEB) X(ID_IMG) \
  X(ID_RETURN_EXIT) X(ID_TASK) X(ID_PAY) X(ID_COURSE_ROUTE) X(ID_GET_ON_VEHICLE) X(ID_GET_OFF_VEHICLE) X(ID_STAY) \
  X(ID_EFFECT) X(ID_ALPHA) X(ID_SCATTER) X(ID_SHOW) X(ID_DROP_OFF_RIDER) X(ID_VISIT_ZONE) X(ID_FIREWORK) \
  X(ID_TOUCH_WITH_GUEST) X(ID_THROW_EMOTION_POINT) X(ID_TWEEN_MOVE) X(ID_JUMP) X(ID_TAKE_PHOTO) X(ID_MESSAGE) \
  X(ID_FADE_IN) X(ID_FADE_OUT) X(ID_DIG) X(ID_PLAY_ANIMATION) X(ID_CHARGE_SPAWNER) X(ID_FLAG_ON) X(ID_FLAG_OFF) \
  X(ID_SPIN)
// clang-format on

namespace merrow {

#define MERROW_ROW(name) name,
enum class TaskId { ID_EMPTY = -1, MERROW_TASK_IDS(MERROW_ROW) };
#undef MERROW_ROW

class Task;

// Lays a command's frames out as consecutive segments. Each call claims the next one:
//
//   if (timeline.Check(0)) Begin();
//   if (timeline.Check(10)) Fade(timeline.Frame);
//   return timeline.IsFinished();
class TaskFrameChecker {
 public:
  // The frame within the segment last checked, and the length of all the segments so far.
  int Frame = 0;
  int Length = 0;

  explicit TaskFrameChecker(const Task& task) : task_(&task) {}
  // Starts again from the first segment, as the queue does before every step.
  void Init(const Task& task);

  // Whether the task is inside the segment, or has at least reached it. For a length of 0, whether it is exactly there.
  bool Check(int length) { return End(length) && (length <= 0 || Frame < length); }
  bool End(int length) {
    Frame = frame_;
    frame_ -= length;
    Length += length;
    return length > 0 ? Frame >= 0 : Frame == 0;
  }
  bool IsFinished() const;
  operator int() const { return Frame; }

 private:
  const Task* task_;
  int frame_ = 0;
};

// One command of an entity's queue, with its arguments. Handlers keep their own state in the spare ints.
class Task final : public Object {
 public:
  TaskId Id = TaskId::ID_EMPTY;
  // Both are 0 in the command's first step. A handler may set Frame back to begin a new phase.
  int Frame = -1;
  int Count = -1;
  Array<int> I;
  Array<float> F;
  // What the command refers to. It may have been destroyed since.
  Ref<Entity> Opt;
  TaskFrameChecker FrameChecker{*this};

  Task() = default;
  // The task gets its own copy of the ints.
  Task(TaskId id, const Array<int>& ints, Array<float> floats = nullptr, Ref<Entity> entity = nullptr);
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Queues take on and let go of hundreds of tasks a step, so each thread keeps the blocks of the tasks that it let go
  // for the next ones that it makes, rather than handing them back to the heap and asking again.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;

  // The ints.
  int Length() const { return I ? I.Length() : 0; }
  int& operator[](int index) const { return I[index]; }

  String GetDebugString(int index) const;
  String ToString() const { return GetDebugString(0); }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
};

inline void TaskFrameChecker::Init(const Task& task) {
  task_ = &task;
  frame_ = task.Frame;
  Length = 0;
}

inline bool TaskFrameChecker::IsFinished() const { return task_->Frame >= Length; }

}  // namespace merrow
