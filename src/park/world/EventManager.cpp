#include "park/world/EventManager.h"

#include <array>
#include <memory>
#include <vector>

namespace merrow {
namespace {

struct Listener {
  uint64_t serial;
  std::shared_ptr<const std::function<void(const void*)>> handler;
};
using Chain = std::vector<Listener>;

// A chain is replaced rather than changed, so a send can hold on to the one that it began with and copy nothing.
struct Bus {
  std::array<std::shared_ptr<const Chain>, kEventTypeCount> chains;
  uint64_t nextSerial = 0;
};

// Never destroyed, since tokens may be dropped as the program exits.
Bus& TheBus() {
  static Bus& bus = *new Bus;
  return bus;
}

template <class Edit>
void EditChain(int typeId, Edit edit) {
  std::shared_ptr<const Chain>& chain = TheBus().chains[typeId];
  Chain edited = chain ? *chain : Chain();
  edit(edited);
  chain = std::make_shared<const Chain>(std::move(edited));
}

}  // namespace

void EventManager::Init() { std::exchange(TheBus().chains, {}); }

Subscription EventManager::Subscribe(int typeId, std::function<void(const void*)> handler) {
  const uint64_t serial = TheBus().nextSerial++;
  EditChain(typeId, [&](Chain& chain) {
    chain.push_back({serial, std::make_shared<const std::function<void(const void*)>>(std::move(handler))});
  });
  return Subscription([typeId, serial] {
    EditChain(typeId, [serial](Chain& chain) {
      std::erase_if(chain, [serial](const Listener& listener) { return listener.serial == serial; });
    });
  });
}

void EventManager::Dispatch(int typeId, const void* event) {
  const std::shared_ptr<const Chain> chain = TheBus().chains[typeId];
  if (!chain) return;
  for (const Listener& listener : *chain) (*listener.handler)(event);
}

}  // namespace merrow
