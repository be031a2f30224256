/*
 * Steps the head of a list of commands through the handler that the owner supplies. RunHead starts
 * with the head at index 0, and Update takes out whatever stands at currentIndex_ once the handler
 * answers true. Adding children shifts that index along with the running command, so the two stay
 * together.
 */
#include "park/world/TaskController.h"

#include "framework/base/FrameKeeper.h"
#include "framework/base/Log.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

void TaskController::Update() {
  if (Empty()) return;
  // A command may make the queue's owner let go of it.
  const Ref<TaskController> self = this;
  while (!Empty() && RunHead()) {
    // Children have moved the finished command back; after a Clear it is gone already.
    if (currentIndex_ < GetTotal()) FrameKeeper::Keep(tasks_.TakeAt(currentIndex_));
  }
}

bool TaskController::RunHead() {
  if (!doTask_) ThrowNullReference();
  currentIndex_ = 0;
  Task& task = *tasks_[0];
  ++task.Frame;
  ++task.Count;
  task.FrameChecker.Init(task);
  try {
    return doTask_(task);
  } catch (const Exception& error) {
    Log::Error(Concat(u"タスクの実行に失敗しました: ", task.ToString(), u" : ", error.ToString()));
    throw;
  }
}

// With A running in [A, B], children C and D give [C, D, A, B] and move currentIndex_ from 0 to 2.
// If A then answers true, it is taken out at 2; if not, C is the head in the next step and A
// resumes after D.
Task& TaskController::Add(const Ref<Task>& task) {
  Task& added = *task;
  if (insertIndex_ < 0) {
    tasks_.Add(task);
    return added;
  }
  tasks_.Insert(insertIndex_, task);
  ++insertIndex_;
  if (beginAddChildren_) ++currentIndex_;
  return added;
}

void TaskController::BeginChildren() {
  beginAddChildren_ = true;
  insertIndex_ = currentIndex_;
}

void TaskController::EndChildren() {
  beginAddChildren_ = false;
  insertIndex_ = kAtTail;
}

void TaskController::Remove(const Task* task) {
  const int index = tasks_.IndexOf(task);
  if (index >= 0) FrameKeeper::Keep(tasks_.TakeAt(index));
}

void TaskController::Clear() {
  // The handler may be running on a plain reference to one of these, so they must outlive the
  // list's hold on them.
  for (const Ref<Task>& task : tasks_) FrameKeeper::Keep(task);
  tasks_.Clear();
  currentIndex_ = 0;
  EndChildren();
}

// The search includes `from` itself. A task outside the queue has a negative index, for which At
// answers null, so nothing is found.
Task* TaskController::Search(const Task* from, TaskId id) const {
  for (int i = tasks_.IndexOf(from); Task* task = At(i); ++i) {
    if (task->Id == id) return task;
  }
  return nullptr;
}

List<Task*> TaskController::SearchAll(const Task* from, TaskId id) const {
  List<Task*> found;
  for (int i = tasks_.IndexOf(from); Task* task = At(i); ++i) {
    if (task->Id == id) found.Add(task);
  }
  return found;
}

String TaskController::ToString() const {
  StringBuilder text;
  for (int i = 0; i < GetTotal(); ++i) text.Append(tasks_[i]->GetDebugString(i));
  return text.ToString();
}

void TaskController::Serialize(OutputStream& stream) const { StreamUtil2::WriteList(stream, tasks_); }

void TaskController::Deserialize(InputStream& stream) {
  // This also resets the insert modes and the index, which refer to positions in the old list.
  Clear();
  tasks_ = StreamUtil2::ReadList<Ref<Task>>(stream);
}

}  // namespace merrow
