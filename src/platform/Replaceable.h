#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace velmo {

// The slot behind a platform piece's `Current()` and `Install()`, for pieces that any thread may use.
template <class Interface, class Default>
class Replaceable {
 public:
  static Interface& Current() {
    Slot& slot = GetSlot();
    Interface* installed = slot.installed.load(std::memory_order_acquire);
    return installed ? *installed : slot.standard;
  }

  // Null brings the default back. A replaced piece is kept, since a worker may still be inside it.
  static void Install(std::unique_ptr<Interface> piece) {
    Slot& slot = GetSlot();
    std::lock_guard lock(slot.mutex);
    slot.installed.store(piece.get(), std::memory_order_release);
    if (piece) slot.owned.push_back(std::move(piece));
  }

 private:
  struct Slot {
    Default standard;
    std::atomic<Interface*> installed = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Interface>> owned;
  };

  static Slot& GetSlot() {
    static Slot& slot = *new Slot;  // Never destroyed: static destructors still ask for the time.
    return slot;
  }
};

}  // namespace velmo
