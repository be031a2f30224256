/*
 * Keeps routines with their due times until PostDue, called regularly, hands them to the main
 * thread's queue.
 */
#include "framework/app/Handler.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"

namespace velmo {

bool Handler::Post(Routine routine) {
  IApplication::RunOnUiThread(std::move(routine), false);
  return true;
}

bool Handler::PostAtTime(Routine routine, int64_t uptimeMillis) {
  const std::lock_guard lock(mutex_);
  postQueue_.Add({std::move(routine), uptimeMillis});
  return true;
}

bool Handler::PostDelayed(Routine routine, int64_t delayMillis) {
  const int64_t now = JSystem::CurrentTimeMillis();
  // Capping the delay at INT64_MAX - now keeps the sum from overflowing, so a huge delay simply
  // means the latest possible time.
  return PostAtTime(std::move(routine), now + std::min(delayMillis, INT64_MAX - now));
}

void Handler::PostDue() {
  const auto isDue = [now = JSystem::CurrentTimeMillis()](const PostData& post) { return post.uptimeMillis <= now; };
  std::unique_lock lock(mutex_);
  // Due routines are copied and removed under one lock, so none is posted twice; posting happens
  // after the unlock.
  const List<PostData> due = postQueue_.Where(isDue);
  postQueue_.RemoveAll(isDue);
  lock.unlock();
  for (const PostData& post : due) Post(post.start);
}

}  // namespace velmo
