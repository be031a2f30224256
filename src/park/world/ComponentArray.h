#pragma once

#include <typeinfo>

#include "framework/base/Prefetch.h"
#include "framework/data/StreamUtil.h"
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
  // The lines from a component's start to the link to its owner, which a pass reads first; it reads nothing itself.
  // The link lies within the first 64 bytes, so the line of the start and that of the link are all of them.
  static void PrefetchLink(const Component& component) {
    __builtin_prefetch(&component);
    __builtin_prefetch(&component.entity_);
  }
  void PrefetchAhead(int index) const {
    if (index + kComponentsAhead < Length()) PrefetchLink(Get(index + kComponentsAhead));
    if (index + kOwnersAhead < Length()) PrefetchOwner(Get(index + kOwnersAhead));
  }

  void Add(Component& component);
  void Remove(const Component& component);
  void Dispose();

  // The components' records to `stream`, and the slot of each component's owner to `owners`, in one pass over an
  // array of class T. Reading makes components of the given type, which have no owners yet.
  template <class T>
  void Serialize(OutputStream& stream, OutputStream& owners) const;
  void Deserialize(InputStream& stream, int typeId, int entitySlots);
  List<int> ReadOwnerSlots(InputStream& stream, int entitySlots) const;

 private:
  static constexpr int kInitialCapacity = 8;
  // The owner is asked for once its component has had time to arrive.
  static constexpr int kComponentsAhead = 16;
  static constexpr int kOwnersAhead = 8;

  // Once its component has had time to arrive.
  static void PrefetchOwner(const Component& component) {
    if (component.entity_) component.entity_->PrefetchFields();
  }
  // The whole component, which the save reads field by field.
  template <class T>
  void PrefetchToSave(int index) const;
  template <class T>
  static void SerializeRecord(const Component& component, OutputStream& stream);
  void WriteBlockHeader(OutputStream& block) const;

  List<Ref<Component>> data_;
  int capacity_ = kInitialCapacity;
};

template <class T>
void ComponentArray::Serialize(OutputStream& stream, OutputStream& owners) const {
  WriteBlockHeader(stream);
  WriteBlockHeader(owners);
  // The owner's slot is kept in the component, so the pass does not read the owners at all.
  for (int i = 0; i < Length(); ++i) {
    PrefetchToSave<T>(i);
    const Component& component = Get(i);
    SerializeRecord<T>(component, stream);
    if (component.ownerSlot_ == Component::kNoOwnerSlot) velmo::ThrowNullReference();
    StreamUtil::WriteInt(owners, component.ownerSlot_);
  }
}

template <class T>
void ComponentArray::PrefetchToSave(int index) const {
  // Asking for memory reads nothing, so the bytes of a T are asked for without a look at the class, whose mark has not
  // arrived yet. A component class derives from Component alone, which so begins the object.
  if (index + kComponentsAhead < Length()) {
    const auto* ahead = reinterpret_cast<const char*>(data_[index + kComponentsAhead].Get());
    velmo::Prefetch(ahead, ahead + sizeof(T));
  }
}

// The array's own class saves with a direct call, which the compiler may inline; another class is asked.
template <class T>
void ComponentArray::SerializeRecord(const Component& component, OutputStream& stream) {
  if (typeid(component) == typeid(T)) [[likely]] {
    static_cast<const T&>(component).T::Serialize(stream);
  } else {
    component.Serialize(stream);
  }
}

}  // namespace merrow
