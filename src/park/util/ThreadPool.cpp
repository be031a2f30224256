#include "park/util/ThreadPool.h"

#include <deque>
#include <mutex>

#include "framework/base/JThread.h"

namespace merrow {

namespace {

// The worker lives only while there are jobs, so there is no idle thread to wake at exit.
class Pool {
 public:
  void Add(std::function<void()> job) {
    std::lock_guard lock(lock_);
    jobs_.push_back(std::move(job));
    if (working_) return;
    New<JThread>([this] { Work(); })->Start();
    working_ = true;
  }

 private:
  std::function<void()> Take() {
    std::lock_guard lock(lock_);
    working_ = !jobs_.empty();
    if (!working_) return nullptr;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  void Work() {
    ScopeGuard dropOnAbort([this] {
      while (Take()) {
      }
    });
    while (const std::function<void()> job = Take()) {
      try {
        job();
      } catch (const std::exception& error) {
        ReportSwallowed("ThreadPool", error);
      }
    }
    dropOnAbort.Dismiss();
  }

  std::mutex lock_;
  std::deque<std::function<void()>> jobs_;
  bool working_ = false;
};

}  // namespace

bool ThreadPool::QueueThread(std::function<void()> job) {
  if (!job) ThrowNullReference();
  // Never destroyed: the worker is joined later than statics end.
  static Pool& pool = *new Pool;
  pool.Add(std::move(job));
  return true;
}

}  // namespace merrow
