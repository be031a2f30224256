#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The background job queue. Its jobs never overlap and never run on the caller's thread, so a job must not wait for
// another. A failure that escapes a job is reported, and the next job runs.
class ThreadPool {
 public:
  ThreadPool() = delete;

  // From any thread. Both return at once.
  static bool QueueThread(std::function<void()> job);
  template <class Callback, class State>
  static bool QueueThread(Callback callback, State state) {
    return QueueThread([callback = std::move(callback), state = std::move(state)] { callback(state); });
  }
};

}  // namespace merrow
