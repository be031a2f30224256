#include "park/world/ComponentManager.h"

#include <algorithm>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/MeshRecord.h"
#include "park/world/EntityManager.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

// The update pass asks this many components ahead for the line that it reads first, the link to the owner, and no
// further: a component's own update follows its links, which would wait on each other if they were asked ahead.
constexpr size_t kUpdateAhead = 8;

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
    component.SetOwner(nullptr);
    array.Remove(component);
  });
  component.SetOwner(&entity);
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
  Entity* owner = component.entity_;
  component.SetOwner(nullptr);
  if (owner) owner->UnlinkComponent(typeId);
}

void ComponentManager::Update() {
  ForEachTypeIn(kUpdatePass, [this](int typeId) {
    if (!RunsUpdate(typeId)) return;
    // Updates add and remove components, so they run over a copy. What is removed lives until the frame ends.
    buffer_.clear();
    for (const Ref<Component>& component : componentArrays_[typeId].Data()) buffer_.push_back(component.Get());
    for (size_t i = 0; i < buffer_.size(); ++i) {
      if (i + kUpdateAhead < buffer_.size()) ComponentArray::PrefetchLink(*buffer_[i + kUpdateAhead]);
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
  // The list keeps its room for the next pass, and the pieces are found by entity only once one is drawn again.
  staticPieces_.clear();
  piecesByEntity_.clear();
  isPieceIndexStale_ = true;
  g.BeginMeshRecord();
  staticPass_ = g.EndMeshRecord();
  ForEachTypeIn(kStaticPass, [&](int typeId) {
    const ComponentArray& array = componentArrays_[typeId];
    for (int i = 0; i < array.Length(); ++i) {
      array.PrefetchAhead(i);
      staticPieces_.push_back(DrawStaticPiece(g, array.Get(i)));
    }
  });
}

void ComponentManager::IndexStaticPieces() {
  if (!std::exchange(isPieceIndexStale_, false)) return;
  piecesByEntity_.clear();
  piecesByEntity_.reserve(staticPieces_.size());
  for (int i = 0; i < static_cast<int>(staticPieces_.size()); ++i) {
    if (staticPieces_[i].record) piecesByEntity_.emplace_back(staticPieces_[i].entity.Get(), i);
  }
  // Sorted by entity, and by place in the pass within one.
  std::ranges::sort(piecesByEntity_);
}

std::span<const ComponentManager::PieceOfEntity> ComponentManager::PiecesOf(const Entity& entity) const {
  const auto [first, last] = std::ranges::equal_range(piecesByEntity_, &entity, {}, &PieceOfEntity::first);
  return {first, last};
}

ComponentManager::StaticPiece ComponentManager::DrawStaticPiece(Graphics& g, Component& component) {
  const MeshManager& batch = g.GetMeshManager();
  StaticPiece piece{.entity = &component.GetEntity(),
                    .component = &component,
                    .depth = batch.CurrentDepth,
                    .depthLayer = batch.CurrentDepthLayer};
  g.BeginMeshRecord();
  const ScopeGuard endRecord([&] { piece.record = g.EndMeshRecord(); });
  component.OnStaticRender(g);
  return piece;
}

bool ComponentManager::RedrawStatic(Graphics& g, Entity& entity) {
  // Deleting nothing tells whether the records of the last pass still stand.
  if (!staticPass_ || !staticPass_->Delete()) return false;

  // The entity's pieces are taken out of the index while it is drawn, so that none of them is a place to go after.
  IndexStaticPieces();
  const std::span<const PieceOfEntity> listed = PiecesOf(entity);
  List<int> slots;
  List<StaticPiece> before;
  for (const auto& [owner, slot] : listed) {
    slots.Add(slot);
    before.Add(std::move(staticPieces_[slot]));
  }
  const auto listedAt = piecesByEntity_.begin() + (listed.data() - piecesByEntity_.data());
  piecesByEntity_.erase(listedAt, listedAt + static_cast<std::ptrdiff_t>(listed.size()));

  MeshManager& batch = g.GetMeshManager();
  const ScopedValue depth(batch.CurrentDepth, batch.CurrentDepth);
  const ScopedValue depthLayer(batch.CurrentDepthLayer, batch.CurrentDepthLayer);
  List<StaticPiece> after;
  ForEachTypeIn(kStaticPass, [&](int typeId) {
    Component* component = entity.Exists() ? entity.GetComponent(typeId) : nullptr;
    if (!component || !component->IsAttached()) return;
    const int oldIndex = before.FindIndex([&](const StaticPiece& piece) { return piece.component == component; });
    const StaticPiece* old = oldIndex >= 0 ? &before[oldIndex] : nullptr;
    if (old) {
      batch.CurrentDepth = old->depth;
      batch.CurrentDepthLayer = old->depthLayer;
    }
    StaticPiece redrawn = DrawStaticPiece(g, *component);
    if (old && old->record->TakeOver(*redrawn.record)) {
      after.Add(*old);
    } else {
      PlaceInPassOrder(batch, redrawn, typeId);
      after.Add(std::move(redrawn));
    }
  });
  // What was not taken over leaves the layer.
  for (const StaticPiece& old : before) {
    if (!after.Any([&](const StaticPiece& piece) { return piece.record == old.record; })) old.record->Delete();
  }
  KeepStaticPieces(std::move(after), slots);
  return true;
}

void ComponentManager::KeepStaticPieces(List<StaticPiece>&& pieces, List<int>& slots) {
  // The entity's old places are used first, in order, so that its pieces keep the order of the pass.
  while (slots.Count() < pieces.Count()) {
    slots.Add(static_cast<int>(staticPieces_.size()));
    staticPieces_.emplace_back();
  }
  for (int i = 0; i < slots.Count(); ++i) {
    StaticPiece& slot = staticPieces_[slots[i]];
    slot = i < pieces.Count() ? std::move(pieces[i]) : StaticPiece{};
    if (!slot.record) continue;
    const PieceOfEntity entry{slot.entity.Get(), slots[i]};
    piecesByEntity_.insert(std::ranges::lower_bound(piecesByEntity_, entry), entry);
  }
}

void ComponentManager::PlaceInPassOrder(MeshManager& batch, const StaticPiece& piece, int typeId) const {
  // The piece's first run in each group; any later ones there come along behind it.
  List<MeshRecord::Run*> firsts;
  for (MeshRecord::Run* run : piece.record->Runs()) {
    const bool isFirst = !firsts.Any([&](const MeshRecord::Run* first) { return first->group == run->group; });
    if (run->length > 0 && isFirst) firsts.Add(run);
  }
  for (const MeshRecord::Run* first : firsts) {
    MeshBuilder::Group& group = *first->group;
    group.MoveTail(first->start, StaticPlaceIn(group, *piece.component, typeId), batch.meshRecordList_);
  }
}

int ComponentManager::StaticPlaceIn(const MeshBuilder::Group& group, const Component& component, int typeId) const {
  const auto endIn = [&](const Component& earlier) {
    int end = -1;
    for (const auto& [owner, slot] : PiecesOf(earlier.GetEntity())) {
      const StaticPiece& piece = staticPieces_[slot];
      if (piece.component.Get() != &earlier) continue;
      for (const MeshRecord::Run* run : piece.record->Runs()) {
        if (run->group.Get() == &group && !run->deleted) end = std::max(end, run->start + run->length);
      }
    }
    return end;
  };
  // Back through the pass: this type's earlier components, then the earlier types'.
  for (int type = typeId; type >= 0; --type) {
    if (!(kComponentTypes[type].passes & kStaticPass)) continue;
    const ComponentArray& array = componentArrays_[type];
    for (int i = (type == typeId ? component.arrayIndex_ : array.Length()) - 1; i >= 0; --i) {
      if (const int end = endIn(array.Get(i)); end >= 0) return end;
    }
  }
  return 0;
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
  for (int typeId = 0; typeId < kComponentTypeCount; ++typeId) SerializeArray(typeId, stream, owners);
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
      array.Get(i).SetOwner(owner);
      owner->LinkComponent(typeId, array.Get(i));
    }
  }
}

}  // namespace merrow
