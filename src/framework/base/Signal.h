#pragma once

#include <functional>
#include <utility>

#include "framework/base/List.h"
#include "framework/base/Ref.h"

namespace velmo {

// The token that a subscriber holds. Dropping it ends the subscription, and it may outlive what it subscribed to.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    std::swap(cancel_, other.cancel_);
    return *this;
  }
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }
  explicit operator bool() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// A list of callbacks, called in the order of subscription, for use on one thread. A handler added during a call waits
// for the next; one cancelled during a call is skipped.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Subscription Subscribe(Handler handler) {
    if (!slots_) slots_ = New<Slots>();
    const Ref<Slot> slot = New<Slot>(std::move(handler));
    slots_->Add(slot);
    return Subscription([slots = WeakRef(slots_), slot] {
      slot->active = false;
      if (slots) slots->Remove(slot);
    });
  }

  bool HasSubscribers() const { return slots_ && !slots_->IsEmpty(); }
  void Clear() { slots_ = nullptr; }

  void operator()(Args... args) const {
    if (!HasSubscribers()) return;
    const List<Ref<Slot>> called = *slots_;
    for (const Ref<Slot>& slot : called) {
      if (slot->active) slot->handler(args...);
    }
  }

 private:
  struct Slot : Object {
    explicit Slot(Handler call) : handler(std::move(call)) {}
    Handler handler;
    bool active = true;
  };
  using Slots = SharedList<Ref<Slot>>;

  Ref<Slots> slots_;
};

}  // namespace velmo
