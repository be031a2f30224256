/*
 * Runs queued load tasks on a worker thread while the calling thread polls their states.
 * StartLoading marks the tasks to run, the worker hands each to CallBack, and CallBack records the
 * outcome in the task itself, where the poll loop and Progress read it. Failures travel back as
 * stored exceptions, and the first in queue order is rethrown to the caller.
 */
#include "framework/data/ResourceLoader.h"

#include "framework/base/JThread.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/ResourceManager.h"

namespace velmo {
namespace {

constexpr int kResourceStore = 1;
constexpr int kModelFormatVersion = 3;
constexpr int kPollMillis = 10;

using States = LoadTask::States;

}  // namespace

LoadTask::LoadTask(Field field, int resRecord, Ref<Object> obj, Ref<ResourceManager> res)
    : FieldInfo(field), ResRecord(resRecord), Resource(std::move(res)), owner_(std::move(obj)) {}

LoadTask::LoadTask(Field field, String resDirectory, Ref<Object> obj, Ref<ResourceManager> res)
    : FieldInfo(field), ResDirectory(std::move(resDirectory)), Resource(std::move(res)), owner_(std::move(obj)) {}

void LoadTask::Execute() const {
  if (!FieldInfo) {
    if (Method) Method(Name);
    return;
  }
  if (*FieldInfo) return;
  // The field is set only after Load returns, so a failed load leaves it empty and the next
  // StartLoading, which also picks up failed tasks, tries again.
  const Ref<ResourceManager> manager = Resource ? Resource : New<ResourceManager>();
  if (ResRecord == kNoRecord) {
    manager->Load(ResDirectory, kModelFormatVersion);
  } else {
    manager->Load(RecordStore::ReadRecord(kResourceStore, ResRecord), kModelFormatVersion);
  }
  *FieldInfo = manager;
}

void ResourceLoader::Add(const Ref<LoadTask>& task) {
  const int index = tasks_.FindIndex([&](const Ref<LoadTask>& queued) {
    return task->Name.IsNull() ? queued->FieldInfo == task->FieldInfo : queued->Name == task->Name;
  });
  if (index >= 0) {
    tasks_[index] = task;
  } else {
    tasks_.Add(task);
  }
}

void ResourceLoader::ThrowMissingField() { throw Exception(u"見つかりません"); }

void ResourceLoader::ThrowMissingOwner() { throw Exception(u"this を引数 obj に渡して下さい。"); }

int ResourceLoader::Progress() const {
  const int complete = tasks_.Where([](const Ref<LoadTask>& task) { return task->state_ == States::Complete; }).Count();
  // Integer division rounds down, so 2 of 3 tasks give 66, and 100 appears only when all are
  // complete.
  return tasks_.IsEmpty() ? 0 : complete * 100 / tasks_.Count();
}

void ResourceLoader::StartLoading() {
  const auto pending = tasks_.Where([](const Ref<LoadTask>& task) { return task->state_ != States::Complete; });
  // All states change before the worker starts; a task still at None would not hold the poll loop,
  // which waits only for Loading.
  for (const Ref<LoadTask>& task : pending) {
    task->error_ = nullptr;
    task->state_ = States::Loading;
  }
  New<JThread>([pending] {
    for (const Ref<LoadTask>& task : pending) CallBack(*task);
  })->Start();

  while (pending.Any([](const Ref<LoadTask>& task) { return task->state_ == States::Loading; })) {
    JThread::Sleep(kPollMillis);
  }
  for (const Ref<LoadTask>& task : pending) {
    if (task->state_ == States::Failure) std::rethrow_exception(task->error_);
  }
}

void ResourceLoader::CallBack(LoadTask& task) {
  try {
    task.Execute();
    task.state_ = States::Complete;
  } catch (const std::exception&) {
    // The error is stored before the state, since the waiting thread may read it as soon as the
    // state is Failure.
    task.error_ = std::current_exception();
    task.state_ = States::Failure;
  }
}

}  // namespace velmo
