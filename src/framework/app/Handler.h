#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "framework/base/Vocabulary.h"

namespace velmo {

// Posts work to the main thread: now, at a time or after a delay. Usable from any thread. Times are those of
// JSystem::CurrentTimeMillis. Posting always answers true.
class Handler {
 public:
  using Routine = std::function<void()>;

  bool Post(Routine routine);
  bool PostAtTime(Routine routine, int64_t uptimeMillis);
  bool PostDelayed(Routine routine, int64_t delayMillis);

  // Posts, in order, the routines whose time has come. The application calls it once a frame.
  void PostDue();

 private:
  struct PostData {
    Routine start;
    int64_t uptimeMillis;
  };

  std::mutex mutex_;
  List<PostData> postQueue_;
};

}  // namespace velmo
