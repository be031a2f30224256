/*
 * Stores, removes and reloads the components of one class, keeping each component's arrayIndex_
 * equal to its place in the list. Loading takes two steps: Deserialize makes the components
 * without owners, and ReadOwnerSlots later yields one entity slot per component, in the same
 * order, for ComponentManager to link.
 */
#include "park/world/ComponentArray.h"

#include "framework/base/FrameKeeper.h"
#include "framework/data/StreamUtil.h"
#include "park/world/ComponentManager.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

struct BlockHeader {
  int capacity;
  int length;
};

// An entity has one component of a class at most, so the entity table bounds both numbers.
BlockHeader ReadBlockHeader(InputStream& stream, int entitySlots, int initialCapacity) {
  // Braces evaluate from left to right, so the capacity is read before the length, as
  // WriteBlockHeader writes them.
  const BlockHeader header{StreamUtil::ReadInt(stream), StreamUtil::ReadInt(stream)};
  const int greatestCapacity = std::max(initialCapacity, storage::NextPow2(entitySlots));
  storage::CheckSaved(header.capacity > 0 && header.capacity <= greatestCapacity, "component capacity");
  storage::CheckSaved(header.length >= 0 && header.length <= header.capacity, "component count");
  return header;
}

}  // namespace

void ComponentArray::Add(Component& component) {
  if (Length() == capacity_) capacity_ = storage::GrownCapacity(capacity_);
  component.arrayIndex_ = Length();
  data_.Add(&component);
}

void ComponentArray::Remove(const Component& component) {
  // Removing index 1 of four gives the last component index 1, swaps the two and takes the removed
  // one off the end. FrameKeeper holds it, because the update pass may still ask it whether it is
  // attached.
  const int index = component.arrayIndex_;
  data_.Last()->arrayIndex_ = index;
  std::swap(data_[index], data_.Last());
  FrameKeeper::Keep(data_.TakeLast());
}

void ComponentArray::Dispose() {
  data_.Clear();
  capacity_ = kInitialCapacity;
}

void ComponentArray::WriteBlockHeader(OutputStream& block) const {
  StreamUtil::WriteInt(block, capacity_);
  StreamUtil::WriteInt(block, Length());
}

void ComponentArray::Deserialize(InputStream& stream, int typeId, int entitySlots) {
  const BlockHeader header = ReadBlockHeader(stream, entitySlots, kInitialCapacity);
  // The length is at most this capacity, so filling an empty array below does not grow it.
  capacity_ = header.capacity;
  for (int i = 0; i < header.length; ++i) {
    const Ref<Component> component = ComponentManager::CreateComponent(typeId);
    Add(*component);
    component->Deserialize(stream);
  }
}

List<int> ComponentArray::ReadOwnerSlots(InputStream& stream, int entitySlots) const {
  storage::CheckSaved(ReadBlockHeader(stream, entitySlots, kInitialCapacity).length == Length(), "number of owners");
  List<int> slots;
  for (int i = 0; i < Length(); ++i) {
    slots.Add(StreamUtil::ReadInt(stream));
    // Only the range is checked here; whether an entity occupies the slot is checked by the
    // caller.
    storage::CheckSaved(slots.Last() >= 0 && slots.Last() < entitySlots, "owner slot");
  }
  return slots;
}

}  // namespace merrow
