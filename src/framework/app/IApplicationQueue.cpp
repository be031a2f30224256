/*
 * Lets other threads hand methods to the UI thread, which runs them when it calls
 * ExecuteUIMethods. A queued method travels as a shared task: it is taken off the queue, run
 * without the lock, and its outcome published, whereupon a waiting caller wakes and rethrows any
 * error. Methods meant for the update phase go through a queue of their own. Wait keeps running
 * queued tasks while it blocks the UI thread, so that workers awaiting a task do not stall.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "platform/Device.h"

namespace velmo {
namespace {

// How often a waiting worker looks whether it is to stop.
constexpr std::chrono::milliseconds kAbortCheckInterval{5};
constexpr int kSleepSliceMillis = 50;

struct MethodTask {
  IApplication::UIMethod method;
  bool awaited = false;
  bool finished = false;
  std::exception_ptr error;
};
using TaskPtr = std::shared_ptr<MethodTask>;

struct UpdatedHandler {
  IApplication::UIMethod method;
  std::atomic<bool> active = true;
};

struct Queues {
  // Guards the next two lists and the tasks' outcomes. It is never held while a task runs.
  std::mutex lockUITask_;
  std::deque<TaskPtr> uiMethodTasks_;
  std::vector<std::shared_ptr<UpdatedHandler>> updated;
  std::condition_variable taskFinished;
  std::condition_variable taskQueued;

  // No lock guards this list, so queueing, running and dropping its methods must all happen on one
  // thread.
  std::deque<IApplication::UIMethod> updateMethodTasks_;
  // The first thread of a process has the process's own number.
  std::atomic<int> uiThread_ = getpid();
  std::atomic<bool> isWaiting_ = false;
};

// Never destroyed, since tokens and workers can outlast the other statics.
Queues& TheQueues() {
  static Queues& queues = *new Queues;
  return queues;
}

TaskPtr TakeTask() {
  Queues& queues = TheQueues();
  const std::lock_guard lock(queues.lockUITask_);
  if (queues.uiMethodTasks_.empty()) return nullptr;
  TaskPtr task = std::move(queues.uiMethodTasks_.front());
  queues.uiMethodTasks_.pop_front();
  return task;
}

std::exception_ptr RunTask(MethodTask& task) {
  try {
    // The method is moved out of the task and destroyed with this statement, so its captures are
    // gone before a waiter learns that the task has finished.
    std::exchange(task.method, nullptr)();
    return nullptr;
  } catch (const std::exception& error) {
    if (task.awaited) {
      Log::Info(u"ExecuteUIMethods:", error);
    } else {
      ReportSwallowed("ExecuteUIMethods", error);
    }
    return std::current_exception();
  } catch (const ThreadAbort&) {
    return std::current_exception();
  }
}

// The task may refer to the waiter's stack. So a waiter that is told to stop takes the task back, or, when it is
// already running, stays until it has ended.
void AwaitTask(const TaskPtr& task) {
  Queues& queues = TheQueues();
  const auto finished = [&] { return task->finished; };
  std::unique_lock lock(queues.lockUITask_);
  while (!queues.taskFinished.wait_for(lock, kAbortCheckInterval, finished)) {
    lock.unlock();
    try {
      JThread::Sleep(0);
    } catch (...) {
      lock.lock();
      if (std::erase(queues.uiMethodTasks_, task) == 0) queues.taskFinished.wait(lock, finished);
      throw;
    }
    lock.lock();
  }
  if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

void AdjustSurfaces() {
  if (SurfaceManagerBase* surfaces = FindSurfaceManager()) surfaces->DoAdjustSurfaceLayout();
}

}  // namespace

bool WaitForQueuedWork(int64_t millis) {
  Queues& queues = TheQueues();
  std::unique_lock lock(queues.lockUITask_);
  return queues.taskQueued.wait_for(lock, std::chrono::milliseconds(millis),
                                    [&] { return !queues.uiMethodTasks_.empty(); });
}

bool WaitForAwaitedWork(int64_t millis) {
  Queues& queues = TheQueues();
  std::unique_lock lock(queues.lockUITask_);
  return queues.taskQueued.wait_for(lock, std::chrono::milliseconds(millis), [&] {
    return std::ranges::any_of(queues.uiMethodTasks_, [](const TaskPtr& task) { return task->awaited; });
  });
}

bool IApplication::CheckUiThread() {
  static thread_local const int threadId = Device::CurrentThreadId();
  return threadId == TheQueues().uiThread_;
}

void IApplication::ClaimUiThread() { TheQueues().uiThread_ = Device::CurrentThreadId(); }

// With `wait` set, the caller must not be the thread that runs ExecuteUIMethods, or it would wait
// for itself. An unfinished initialization is only logged; the method is queued all the same.
void IApplication::QueueOnUiThread(UIMethod method, bool wait) {
  if (instance_ && !instance_->created_) {
    Log::Info(u"アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか？");
  }
  const auto task = std::make_shared<MethodTask>();
  task->method = std::move(method);
  task->awaited = wait;
  {
    const std::lock_guard lock(TheQueues().lockUITask_);
    TheQueues().uiMethodTasks_.push_back(task);
  }
  // All are woken because the waiters test different things: a single wake could go to one that
  // wants an awaited task and leave the right one asleep.
  TheQueues().taskQueued.notify_all();
  if (wait) AwaitTask(task);
}

void IApplication::ReportUnawaited(const std::exception& error) { ReportSwallowed("RunOnUiThread", error); }

// Runs until the queue is empty, so methods queued by a running task are run in the same call.
// Returns how many ended without an exception: 2 for three tasks of which one fails.
int IApplication::ExecuteUIMethods() {
  Queues& queues = TheQueues();
  int succeeded = 0;
  while (const TaskPtr task = TakeTask()) {
    std::exception_ptr error = RunTask(*task);
    if (!error) ++succeeded;
    // The error and the flag change under one lock, so a waiter that sees the task finished also
    // sees its error.
    const std::lock_guard lock(queues.lockUITask_);
    task->error = std::move(error);
    task->finished = true;
    queues.taskFinished.notify_all();
  }
  return succeeded;
}

void IApplication::DropQueuedMethods() {
  while (TakeTask()) {
  }
  TheQueues().updateMethodTasks_.clear();
}

bool IApplication::RunOnUpdate(UIMethod method) {
  if (instance_ && instance_->update_) {
    method();
    return true;
  }
  TheQueues().updateMethodTasks_.push_back(std::move(method));
  return false;
}

int IApplication::ExecuteUpdateMethods() {
  auto& tasks = TheQueues().updateMethodTasks_;
  int count = 0;
  while (!tasks.empty()) {
    // Taken off before it runs: after an exception the failed method is not tried again, and those
    // behind it stay for the next call.
    const UIMethod method = std::move(tasks.front());
    tasks.pop_front();
    if (!method) continue;
    try {
      method();
    } catch (const std::exception& error) {
      Log::Info(u"ExecuteUpdateMethods:", error);
      throw;
    }
    ++count;
  }
  return count;
}

Subscription IApplication::AddUpdatedEvent(UIMethod handler) {
  const auto entry = std::make_shared<UpdatedHandler>();
  entry->method = std::move(handler);
  const std::lock_guard lock(TheQueues().lockUITask_);
  TheQueues().updated.push_back(entry);
  return Subscription([entry] {
    // Cleared before the lock is taken, so that a round already going through its copy of the list
    // skips this handler.
    entry->active = false;
    const std::lock_guard removing(TheQueues().lockUITask_);
    std::erase(TheQueues().updated, entry);
  });
}

void IApplication::RaiseUpdated() {
  std::unique_lock lock(TheQueues().lockUITask_);
  // Handlers run from a copy and without the lock, so they may add or remove handlers themselves.
  // An added one is first called in the next round.
  const auto handlers = TheQueues().updated;
  lock.unlock();
  for (const auto& handler : handlers) {
    if (handler->active) handler->method();
  }
}

bool IApplication::Wait(const WaitMethod& condition, int64_t interval, int64_t timeout) {
  std::atomic<bool>& isWaiting = TheQueues().isWaiting_;
  const bool onUiThread = CheckUiThread();
  // Puts back the earlier flag instead of false, so that a Wait nested in a task does not end the
  // waiting state of the outer one.
  const ScopeGuard stopWaiting([&, before = isWaiting.load()] {
    if (onUiThread) isWaiting = before;
  });
  const int64_t start = JSystem::CurrentTimeMillis();
  // The time slept counts too, because a stepped clock stands still while the main thread waits.
  for (int64_t slept = 0; !condition(); slept += interval) {
    // The condition has just been tested, so one that comes true during the last interval still
    // wins. With interval 100 and timeout 250 on a standing clock, `slept` passes 0, 100 and 200
    // and gives up at 300. A timeout of 0 or less sets no limit.
    if (timeout > 0 && std::max(slept, JSystem::CurrentTimeMillis() - start) > timeout) return false;
    if (onUiThread) {
      isWaiting = true;
      ExecuteUIMethods();
      AdjustSurfaces();
    }
    if (interval > 0) JThread::Sleep(interval);
  }
  return true;
}

bool IApplication::IsWaiting() { return TheQueues().isWaiting_; }

void IApplication::Sleep(int millis) {
  const int64_t start = JSystem::CurrentTimeMillis();
  // Counting slices ends the loop even on a standing clock. For 120 ms the slices begin at 0, 50
  // and 100, so the sleep lasts about 150 ms.
  for (int slept = 0; slept <= millis; slept += kSleepSliceMillis) {
    const int64_t sliceStart = JSystem::CurrentTimeMillis();
    if (sliceStart < start || sliceStart - start > millis) return;
    if (CheckUiThread()) Survive("IApplication::Sleep", AdjustSurfaces);
    SleepThroughAbort(std::max<int64_t>(0, kSleepSliceMillis - (JSystem::CurrentTimeMillis() - sliceStart)));
    JThread::Yield();
  }
}

}  // namespace velmo
