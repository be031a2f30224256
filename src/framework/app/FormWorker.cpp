#include "framework/app/FormWorker.h"

#include <atomic>
#include <mutex>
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

// The workers let run on after their forms closed whose last step has not run yet.
std::atomic<int> runningOn = 0;

}  // namespace

// How a worker's end meets its form's closing, which the worker and the form's thread share.
struct FormWorker::Ending : Object {
  std::mutex lock;
  bool ended = false;  // The work has returned.
  bool runOn = false;  // The form has closed and left `afterwards`.
  std::function<void()> afterwards;
};

// What the worker holds. It is let go of as one, by the frame keeper.
struct FormWorker::Job : Object {
  Job(Ref<Object> owner, std::function<void()> work, Ref<Ending> ending)
      : owner(std::move(owner)), work(std::move(work)), ending(std::move(ending)) {}

  // On the worker, once the work has returned: the job goes to the frame keeper or, when its form has closed, to
  // the main thread, which runs the form's last step first.
  static void HandBack(Ref<Job> job) {
    bool runOn = false;
    {
      const std::lock_guard hold(job->ending->lock);
      job->ending->ended = true;
      runOn = job->ending->runOn;
    }
    if (!runOn) return FrameKeeper::Keep(std::move(job));
    IApplication::RunOnUiThread([job = std::move(job)] { job->RunAfterwards(); }, false);
  }

  // Main thread.
  void RunAfterwards() {
    const ScopeGuard letGo([this] {
      FrameKeeper::Keep(Ref<Job>(this));
      --runningOn;
    });
    if (const std::function<void()> step = std::exchange(ending->afterwards, nullptr)) step();
  }

  Ref<Object> owner;
  std::function<void()> work;
  Ref<Ending> ending;
};

FormWorker::FormWorker() = default;

FormWorker::~FormWorker() = default;

void FormWorker::Start(Ref<Object> owner, std::function<void()> work, int priority) {
  ending_ = New<Ending>();
  thread_ = New<JThread>([job = New<Job>(std::move(owner), std::move(work), ending_)]() mutable {
    const ScopeGuard handBack([&job] { Job::HandBack(std::exchange(job, nullptr)); });
    job->work();
  });
  if (priority != JThread::NORM_PRIORITY) thread_->SetPriority(priority);
  thread_->Start();
}

bool FormWorker::IsRunning() const { return thread_ && thread_->IsAlive(); }

void FormWorker::RunOnAfterClosing(std::function<void()> afterwards) {
  if (const Ref<Ending> ending = std::exchange(ending_, nullptr)) {
    const std::lock_guard hold(ending->lock);
    if (!ending->ended) {
      ending->runOn = true;
      ending->afterwards = std::move(afterwards);
      ++runningOn;
      return;
    }
  }
  // What the worker wrote is complete once it has said that it ended.
  if (afterwards) afterwards();
}

void FormWorker::Await() {
  const Ref<JThread> thread = thread_;
  // The work itself may close its form, and a thread that waited for its own end would wait for ever.
  if (!thread || JThread::IsCurrentThread(thread)) return;
  IApplication::Wait([&] { return !thread->IsAlive(); }, kEndCheckMillis, kNoTimeLimit);
}

bool FormWorker::AnyRunningOn() { return runningOn > 0; }

void FormWorker::AwaitRunningOn() {
  IApplication::Wait([] { return !AnyRunningOn(); }, kEndCheckMillis, kNoTimeLimit);
}

}  // namespace velmo
