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

  // The list keeps its room for the next frame's.
  void HandOver() {
    std::lock_guard lock(TheKept().lock);
    for (Ref<Object>& object : objects) TheKept().objects.push_back(std::move(object));
    objects.clear();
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

// Everything kept so far, swapped into `taken`, whose room the kept list takes on.
void TakeAll(std::vector<Ref<Object>>& taken) {
  if (KeptByThread* own = OwnKept()) own->HandOver();
  std::lock_guard lock(TheKept().lock);
  taken.swap(TheKept().objects);
}

}  // namespace

void FrameKeeper::Keep(Ref<Object> removed) {
  if (!removed) return;
  if (KeptByThread* own = OwnKept()) return own->objects.push_back(std::move(removed));
  std::lock_guard lock(TheKept().lock);
  TheKept().objects.push_back(std::move(removed));
}

void FrameKeeper::Release() {
  // Destructors may hand in more. The batch keeps its room from frame to frame, so that a frame asks the heap for none.
  std::vector<Ref<Object>> batch;
  thread_local std::vector<Ref<Object>> room;
  batch.swap(room);
  for (TakeAll(batch); !batch.empty(); TakeAll(batch)) batch.clear();
  batch.swap(room);
}

}  // namespace velmo
