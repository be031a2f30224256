#pragma once

#include "framework/data/ISerializable.h"
#include "park/world/Task.h"

namespace merrow {

// A queue of commands, of which the head runs. A task that leaves the queue stays in memory until the frame ends.
class TaskController : public Object, public ISerializable {
 public:
  // Every id is also a member, as in `EntityTask::ID_MOVE`. (`using enum` crashes g++ 12 in templates.)
#define MERROW_ROW(name) static constexpr TaskId name = TaskId::name;
  MERROW_ROW(ID_EMPTY)
  MERROW_TASK_IDS(MERROW_ROW)
#undef MERROW_ROW

  // Runs one step of a command and answers whether it has finished. It may not replace itself while it runs.
  using DoTaskDelegate = std::function<bool(Task& task)>;

  explicit TaskController(DoTaskDelegate doTask = nullptr) : doTask_(std::move(doTask)) {}
  void SetDoTaskMethod(DoTaskDelegate doTask) { doTask_ = std::move(doTask); }

  // One step. A command that finishes is removed, and the next one starts in the same step.
  void Update();

  // At the tail, unless one of the two modes below is on.
  Task& Add(const Ref<Task>& task);
  // What is added in between goes in at the index, in the order of adding.
  void BeginInsert(int index) { insertIndex_ = index; }
  void EndInsert() { insertIndex_ = kAtTail; }
  // What is added in between runs before the command that is running now.
  void BeginChildren();
  void EndChildren();
  void Remove(const Task* task);
  void Clear();

  bool Empty() const { return tasks_.IsEmpty(); }
  int GetTotal() const { return tasks_.Count(); }
  TaskId FirstId() const { return Empty() ? ID_EMPTY : tasks_[0]->Id; }
  // Null when there is none. Next is the one after the running command.
  Task* First() const { return At(0); }
  Task* Last() const { return At(GetTotal() - 1); }
  Task* Next() const { return At(currentIndex_ + 1); }
  // The commands with an id, from the head or from a task of the queue on.
  Task* Search(TaskId id) const { return Search(First(), id); }
  Task* Search(const Task* from, TaskId id) const;
  List<Task*> SearchAll(TaskId id) const { return SearchAll(First(), id); }
  List<Task*> SearchAll(const Task* from, TaskId id) const;
  const List<Ref<Task>>& EnumerateTasks() const { return tasks_; }

  String ToString() const;

  // The modes and the handler are not saved.
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 private:
  static constexpr int kAtTail = -1;

  Task* At(int index) const { return index >= 0 && index < GetTotal() ? tasks_[index].Get() : nullptr; }
  bool RunHead();

  List<Ref<Task>> tasks_;
  int currentIndex_ = 0;
  int insertIndex_ = kAtTail;
  bool beginAddChildren_ = false;
  DoTaskDelegate doTask_;
};

}  // namespace merrow
