#include "framework/app/FormWorker.h"

#include <utility>

#include "framework/app/IApplication.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/ScopeGuard.h"

namespace velmo {
namespace {

// How often a waiting main thread looks whether the worker has ended. There is no limit of its own: a request gives
// up by itself after its time-out, and at termination at once.
constexpr int64_t kEndCheckMillis = 1;
constexpr int64_t kNoTimeLimit = 0;

// What the worker holds. It is let go of as one, by the frame keeper.
struct Job : Object {
  Job(Ref<Object> owner, std::function<void()> work) : owner(std::move(owner)), work(std::move(work)) {}

  Ref<Object> owner;
  std::function<void()> work;
};

}  // namespace

void FormWorker::Start(Ref<Object> owner, std::function<void()> work, int priority) {
  thread_ = New<JThread>([job = New<Job>(std::move(owner), std::move(work))]() mutable {
    const ScopeGuard handBack([&job] { FrameKeeper::Keep(std::exchange(job, nullptr)); });
    job->work();
  });
  if (priority != JThread::NORM_PRIORITY) thread_->SetPriority(priority);
  thread_->Start();
}

bool FormWorker::IsRunning() const { return thread_ && thread_->IsAlive(); }

void FormWorker::Await() {
  const Ref<JThread> thread = thread_;
  // The work itself may close its form, and a thread that waited for its own end would wait for ever.
  if (!thread || JThread::IsCurrentThread(thread)) return;
  IApplication::Wait([&] { return !thread->IsAlive(); }, kEndCheckMillis, kNoTimeLimit);
}

}  // namespace velmo
