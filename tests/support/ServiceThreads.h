#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"

namespace velmo {

// Only a worker that never hands the main thread a step keeps a test waiting this long.
inline constexpr int64_t kWorkerPatienceMillis = 10'000;

// Waits until a worker stands at the main-thread queue, waiting for a step that it handed over. Until this thread
// serves the queue, the worker gets no further: what it has not done by then, it does not do before the queue is run.
// False when no worker came.
inline bool WorkerWaitsForTheMainThread() { return WaitForAwaitedWork(kWorkerPatienceMillis); }

// Runs the work on a worker, as the game's requests run, while this thread serves the main-thread queue.
template <class Work>
auto OnWorker(Work work) {
  using Result = decltype(work());
  std::atomic<bool> done = false;
  std::exception_ptr error;
  std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result{};
  std::thread worker([&] {
    try {
      if constexpr (std::is_void_v<Result>) {
        work();
      } else {
        result = work();
      }
    } catch (...) {
      error = std::current_exception();
    }
    done = true;
  });
  IApplication::Wait([&] { return done.load(); }, 1, 0);
  worker.join();
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<Result>) return std::move(*result);
}

}  // namespace velmo
