#include "framework/base/Ref.h"

#include <thread>

namespace velmo {
namespace {

// Held for a few instructions only, between a locking thread and a dying object.
class SpinGuard {
 public:
  explicit SpinGuard(std::atomic_flag& flag) : flag_(flag) {
    while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  ~SpinGuard() { flag_.clear(std::memory_order_release); }

 private:
  std::atomic_flag& flag_;
};

// The count of an object under destruction: so low that a passing Ref to `this` neither revives nor deletes it.
constexpr int kDying = -(1 << 30);

}  // namespace

Object::~Object() { detail::WeakLink::Sever(*this); }

void Object::ReleaseRef() const {
  if (refCount_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  detail::WeakLink::Sever(*this);
  refCount_.store(kDying, std::memory_order_relaxed);
  delete this;
}

namespace detail {

WeakLink* WeakLink::Acquire(const Object* object) {
  if (!object) return nullptr;
  WeakLink* link = object->weakLink_.load(std::memory_order_acquire);
  if (!link) {
    auto* fresh = new WeakLink(const_cast<Object*>(object));
    if (object->weakLink_.compare_exchange_strong(link, fresh, std::memory_order_acq_rel)) {
      link = fresh;
    } else {
      delete fresh;
    }
  }
  link->Retain();
  return link;
}

void WeakLink::Sever(const Object& object) {
  WeakLink* link = object.weakLink_.load(std::memory_order_acquire);
  if (!link) return;
  object.weakLink_.store(nullptr, std::memory_order_relaxed);
  {
    SpinGuard guard(link->busy_);
    link->object_.store(nullptr, std::memory_order_release);
  }
  link->Release();
}

void WeakLink::Release() {
  if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Object* WeakLink::Lock() {
  SpinGuard guard(busy_);
  Object* object = Peek();
  if (!object) return nullptr;
  int count = object->refCount_.load(std::memory_order_relaxed);
  while (count > 0) {
    if (object->refCount_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel)) return object;
  }
  return nullptr;
}

}  // namespace detail
}  // namespace velmo
