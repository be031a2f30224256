#pragma once

#include <concepts>
#include <functional>

#include "park/util/Merrow.h"
#include "park/world/Events.h"

namespace merrow {

// The few events that carry nothing and whose handlers take no argument.
template <class T>
concept ValuelessEvent = T::kSentWithoutValue;

// The park's event bus, for one thread at a time.
//
//   hourChanged_ = EventManager::Add(this, &HeatMapManager::OnHourChanged);
//   rankup_ = EventManager::Add<RankupEvent>([this](const RankupEvent& e) { ... });
//   EventManager::Send(HourChangedEvent{hour});
//   EventManager::Send<WorkerCalledEvent>();
//
// A send calls the handlers in the order of subscription before it returns, and sends may nest. It calls those that
// were subscribed when it began, even one that is removed meanwhile. Components and systems use their own AddEvent.
class EventManager {
 public:
  EventManager() = delete;

  // Drops every subscription. Tokens from before do nothing any more.
  static void Init();

  template <class T, class Handler>
  static Subscription Add(Handler handler) {
    if constexpr (ValuelessEvent<T>) {
      return Subscribe(kEventTypeId<T>, [handler](const void*) { handler(); });
    } else {
      return Subscribe(kEventTypeId<T>, [handler](const void* event) { handler(*static_cast<const T*>(event)); });
    }
  }
  // The event type is that of the method's parameter. An Object that dies during a send is not called by it.
  template <class Target, class Owner, class T>
  static Subscription Add(Target* target, void (Owner::*method)(const T&)) {
    if constexpr (std::derived_from<Target, Object>) {
      return Add<T>([weak = WeakRef<Target>(target), method](const T& event) {
        if (Target* alive = weak.Get()) (alive->*method)(event);
      });
    } else {
      return Add<T>([target, method](const T& event) { (target->*method)(event); });
    }
  }
  static void Remove(Subscription& subscription) { subscription.Cancel(); }

  // By value, so that no handler can change what the later ones see.
  template <class T>
  requires(!ValuelessEvent<T>) static void Send(const T event) { Dispatch(kEventTypeId<T>, &event); }
  template <ValuelessEvent T>
  static void Send() {
    Dispatch(kEventTypeId<T>, nullptr);
  }

 private:
  static Subscription Subscribe(int typeId, std::function<void(const void*)> handler);
  static void Dispatch(int typeId, const void* event);
};

}  // namespace merrow
