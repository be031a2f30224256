#pragma once

#include "park/world/Component.h"

namespace merrow {

// The components of one class, with no holes. Removal moves the last one into the gap, so the order is that of adding
// only until then. Each component knows its owner and its position.
class ComponentArray {
 public:
  int Length() const { return data_.Count(); }
  // Doubles as the array fills, and is saved.
  int Capacity() const { return capacity_; }
  Component& Get(int index) const { return *data_[index]; }
  std::span<const Ref<Component>> Data() const { return data_.Span(); }
  // Components, and the entities that own them, lie all over the heap. A pass over the array calls this at each index,
  // so that memory is asked for the components and owners a few places ahead, and the pass does not wait on each.
  void PrefetchAhead(int index) const {
    if (index + kComponentsAhead < Length()) __builtin_prefetch(data_[index + kComponentsAhead].Get());
    if (index + kOwnersAhead < Length()) __builtin_prefetch(data_[index + kOwnersAhead]->entity_);
  }

  void Add(Component& component);
  void Remove(const Component& component);
  void Dispose();

  // The components' records to `stream`, and the slot of each component's owner to `owners`, in one pass. Reading
  // makes components of the given type, which have no owners yet.
  void Serialize(OutputStream& stream, OutputStream& owners) const;
  void Deserialize(InputStream& stream, int typeId, int entitySlots);
  List<int> ReadOwnerSlots(InputStream& stream, int entitySlots) const;

 private:
  static constexpr int kInitialCapacity = 8;
  // The owner is asked for once its component has had time to arrive.
  static constexpr int kComponentsAhead = 16;
  static constexpr int kOwnersAhead = 8;

  List<Ref<Component>> data_;
  int capacity_ = kInitialCapacity;
};

}  // namespace merrow
