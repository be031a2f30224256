#include "framework/base/FrameKeeper.h"

#include <mutex>
#include <utility>
#include <vector>

namespace velmo {
namespace {

struct Kept {
  std::mutex lock;
  std::vector<Ref<Object>> objects;
};

// Never destroyed: what is still kept at exit must not die after the statics that it uses.
Kept& TheKept() {
  static auto* kept = new Kept;
  return *kept;
}

// What one thread has removed. It joins the rest when the thread releases or ends.
struct KeptByThread {
  ~KeptByThread() { HandOver(); }

  void HandOver() {
    std::lock_guard lock(TheKept().lock);
    for (Ref<Object>& object : std::exchange(objects, {})) TheKept().objects.push_back(std::move(object));
  }

  std::vector<Ref<Object>> objects;
};

// Null for a destructor that runs after the thread's list has gone.
KeptByThread* OwnKept() {
  thread_local bool ended = false;
  thread_local struct Holder : KeptByThread {
    ~Holder() { ended = true; }
  } kept;
  return ended ? nullptr : &kept;
}

std::vector<Ref<Object>> TakeAll() {
  if (KeptByThread* own = OwnKept()) own->HandOver();
  std::lock_guard lock(TheKept().lock);
  return std::exchange(TheKept().objects, {});
}

}  // namespace

void FrameKeeper::Keep(Ref<Object> removed) {
  if (!removed) return;
  if (KeptByThread* own = OwnKept()) return own->objects.push_back(std::move(removed));
  std::lock_guard lock(TheKept().lock);
  TheKept().objects.push_back(std::move(removed));
}

void FrameKeeper::Release() {
  // Destructors may hand in more.
  while (!TakeAll().empty()) {
  }
}

}  // namespace velmo
