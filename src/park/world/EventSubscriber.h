#pragma once

#include <vector>

#include "park/world/EventManager.h"

namespace merrow {

// A base that holds the tokens of a class's own subscriptions to the event bus.
class EventSubscriber {
 protected:
  EventSubscriber() = default;
  ~EventSubscriber() = default;

  // `AddEvent(&ParkSystem::OnEmoted)`: a method of this object that takes `const SomeEvent&`.
  template <class Self, class T>
  void AddEvent(void (Self::*method)(const T&)) {
    subscriptions_.push_back(EventManager::Add(static_cast<Self*>(this), method));
  }
  // `AddEvent<RankupEvent>([this](const RankupEvent& e) { ... })`
  template <class T, class Handler>
  requires(!std::is_member_pointer_v<Handler>) void AddEvent(Handler handler) {
    subscriptions_.push_back(EventManager::Add<T>(std::move(handler)));
  }
  void RemoveEvents() { subscriptions_.clear(); }

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace merrow
