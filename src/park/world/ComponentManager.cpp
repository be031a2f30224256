#include "park/world/ComponentManager.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/world/EntityManager.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

template <class Visit>
void ForEachTypeIn(ComponentPass pass, Visit visit) {
  for (int typeId = 0; typeId < kComponentTypeCount; ++typeId) {
    if (kComponentTypes[typeId].passes & pass) visit(typeId);
  }
}

}  // namespace

const ComponentArray& ComponentManager::GetComponentArray(int typeId) const {
  CheckIndex(typeId, kComponentTypeCount);
  return componentArrays_[typeId];
}

bool ComponentManager::AddComponent(Entity& entity, int typeId, Component& component) {
  if (entity.GetComponent(typeId)) {
    if (Config::DEBUG) {
      Log::Info(Concat(entity.ToString(), u" は、既に ", kComponentTypes[typeId].name,
                       u" 型のコンポーネントを持っています。"));
    }
    return false;
  }
  if (component.IsAttached()) throw InvalidOperationException(u"The component belongs to another entity.");

  ComponentArray& array = componentArrays_[typeId];
  const int capacity = array.Capacity();
  array.Add(component);
  if (Config::DEBUG && array.Capacity() != capacity) {
    Log::Info(Concat(u"ComponentArray<", kComponentTypes[typeId].name, u"> expanded ", capacity, u" to ",
                     array.Capacity(), u"."));
  }

  // If the hook throws, destroys the entity or gives it another of this class, the component must not stay behind.
  ScopeGuard undo([&] {
    component.RemoveEvents();
    component.entity_ = nullptr;
    array.Remove(component);
  });
  component.entity_ = &entity;
  component.OnAdded();
  if (!entity.Exists() || entity.GetComponent(typeId)) return false;
  undo.Dismiss();
  entity.LinkComponent(typeId, component);
  return true;
}

bool ComponentManager::RemoveComponent(Entity& entity, int typeId) {
  const Ref<Component> component = entity.GetComponent(typeId);
  if (!component || component->leaving_) {
    if (Config::DEBUG) {
      Log::Info(
          Concat(entity.ToString(), u" は、", kComponentTypes[typeId].name, u" 型のコンポーネントを持っていません。"));
    }
    return false;
  }
  const ScopedValue leaving(component->leaving_, true);
  const ScopeGuard remove([&] {
    Detach(*component, typeId);
    componentArrays_[typeId].Remove(*component);
  });
  component->OnRemove();
  return true;
}

void ComponentManager::Detach(Component& component, int typeId) {
  component.RemoveEvents();
  if (Entity* owner = std::exchange(component.entity_, nullptr)) owner->UnlinkComponent(typeId);
}

void ComponentManager::Update() {
  ForEachTypeIn(kUpdatePass, [this](int typeId) {
    // Updates add and remove components, so they run over a copy. What is removed lives until the frame ends.
    buffer_.clear();
    for (const Ref<Component>& component : componentArrays_[typeId].Data()) buffer_.push_back(component.Get());
    for (size_t i = 0; i < buffer_.size(); ++i) {
      if (buffer_[i]->IsAttached()) buffer_[i]->Update();
    }
  });
}

void ComponentManager::OnDynamicRender(Graphics& g) {
  ForEachTypeIn(kDynamicPass, [&](int typeId) {
    const ComponentArray& array = componentArrays_[typeId];
    for (int i = 0; i < array.Length(); ++i) {
      array.PrefetchAhead(i);
      Component& component = array.Get(i);
      if (!component.DisabledDynamicRender()) component.OnDynamicRender(g);
    }
  });
}

void ComponentManager::OnStaticRender(Graphics& g) {
  ForEachTypeIn(kStaticPass, [&](int typeId) {
    const ComponentArray& array = componentArrays_[typeId];
    for (int i = 0; i < array.Length(); ++i) {
      array.PrefetchAhead(i);
      array.Get(i).OnStaticRender(g);
    }
  });
}

void ComponentManager::Dispose() {
  // Every link is cut before any component goes, so that no destructor finds a dead sibling.
  for (int typeId = 0; typeId < kComponentTypeCount; ++typeId) {
    for (const Ref<Component>& component : componentArrays_[typeId].Data()) Detach(*component, typeId);
  }
  buffer_.clear();
  for (ComponentArray& array : componentArrays_) array.Dispose();
}

void ComponentManager::Serialize(OutputStream& stream) const {
  // Every array's owners follow all the components. They are gathered while each component is written, so that the
  // components, which lie all over memory, are visited once.
  constexpr int kSlotBytes = sizeof(int32_t), kOwnerBlockHeader = 2 * kSlotBytes;
  int ownerBytes = 0;
  for (const ComponentArray& array : componentArrays_) ownerBytes += kOwnerBlockHeader + array.Length() * kSlotBytes;
  ByteArrayOutputStream owners(ownerBytes);

  StreamUtil::WriteInt(stream, kComponentTypeCount);
  for (const ComponentArray& array : componentArrays_) array.Serialize(stream, owners);
  stream.Write(owners.TakeByteArray());
}

void ComponentManager::Deserialize(InputStream& stream, const EntityManager& entities) {
  const int typeCount = StreamUtil::ReadInt(stream);
  storage::CheckSaved(typeCount >= 0 && typeCount <= kComponentTypeCount, "number of component types");
  for (int typeId = 0; typeId < typeCount; ++typeId) {
    componentArrays_[typeId].Deserialize(stream, typeId, entities.SlotCount());
  }
  for (int typeId = 0; typeId < typeCount; ++typeId) {
    const ComponentArray& array = componentArrays_[typeId];
    const List<int> slots = array.ReadOwnerSlots(stream, entities.SlotCount());
    for (int i = 0; i < array.Length(); ++i) {
      Entity* owner = entities.GetFast(slots[i]);
      storage::CheckSaved(owner && !owner->GetComponent(typeId), "component owner");
      array.Get(i).entity_ = owner;
      owner->LinkComponent(typeId, array.Get(i));
    }
  }
}

}  // namespace merrow
