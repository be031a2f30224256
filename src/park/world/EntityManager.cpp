/*
 * Hands out slots in a table of owning references, and keeps the slots, their versions, the queue
 * of free slots and the lists by kind in step. A new entity gets its id in TakeSlot and is bound
 * to the world in Settle, which loading shares. Destroying an entity raises its slot's version, so
 * ids kept from before stop matching.
 */
#include "park/world/EntityManager.h"

#include "framework/base/FrameKeeper.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/world/World.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

// Being above 0, it keeps the null id {0, 0} from matching slot 0.
constexpr int kFirstVersion = 1;
// A presence byte and a version.
constexpr int kLeastBytesPerSlot = 5;
// How far ahead of the one being saved an entity is asked for.
constexpr size_t kEntitiesAhead = 48;

int KindIndex(EntityType type) {
  CheckIndex(Ordinal(type), kEntityTypeCount);
  return Ordinal(type);
}

}  // namespace

EntityManager::EntityManager(World& world) : world_(world) { Grow(kInitialSlots); }

void EntityManager::Grow(int slots) {
  // The new numbers are queued before the resize, since SlotCount() reads entities_ and would then
  // already give the new size.
  for (int slot = SlotCount(); slot < slots; ++slot) freeIndices_.push_back(slot);
  entities_.Resize(slots);
  versions_.Resize(slots, kFirstVersion);
}

void EntityManager::TakeSlot(Entity& entity) {
  // DestroyEntity leaves the id in place, so a destroyed entity cannot be added again either.
  if (entity.id_ != EntityId::Null) throw InvalidOperationException(Concat(entity.ToString(), u" has had a slot."));
  if (freeIndices_.empty()) {
    const int before = SlotCount();
    Grow(storage::GrownCapacity(before));
    if (Config::DEBUG)
      Log::Info(Concat(u"[EntityManager] Entities array expanded ", before, u" to ", SlotCount(), u"."));
  }
  const int slot = freeIndices_.front();
  freeIndices_.pop_front();
  entity.id_ = {slot, versions_[slot]};
  Settle(entity, slot);
}

void EntityManager::Settle(Entity& entity, int slot) {
  entities_[slot] = &entity;
  entity.world_ = &world_;
  entity.exists_ = true;
  entity.NoteMoved();
}

Entity& EntityManager::Add(Entity& entity) {
  std::vector<Entity*>& ofKind = typeToEntities_[KindIndex(entity.Type())];
  TakeSlot(entity);
  ofKind.push_back(&entity);
  return entity;
}

Entity& EntityManager::CreateEntity() {
  // The table's own reference keeps the entity alive once this local one is gone.
  const Ref<Entity> entity = New<Entity>();
  TakeSlot(*entity);
  return *entity;
}

void EntityManager::DestroyEntity(Entity* entity) {
  if (!Exists(entity)) {
    if (Config::DEBUG) Log::Info(u"[EntityManager.DestroyEntity] Entity doesn't exist.");
    return;
  }
  // Components go while the id still resolves, so their hooks can still look the entity up.
  entity->RemoveAllComponents();
  if (!entity->exists_) return;  // One of the hooks has destroyed it.

  // The short-lived are the usual ones to go, and they are at the end.
  std::vector<Entity*>& ofKind = typeToEntities_[KindIndex(entity->Type())];
  // An entity from CreateEntity may be in no list, so finding nothing is fine. base() lies one
  // past the element that a reverse iterator stands for, hence the std::prev.
  const auto listed = std::find(ofKind.rbegin(), ofKind.rend(), entity);
  if (listed != ofKind.rend()) ofKind.erase(std::prev(listed.base()));

  const int slot = entity->Id().Index;
  entity->exists_ = false;
  FrameKeeper::Keep(std::exchange(entities_[slot], nullptr));
  // With slot 7 at version 1, the id {7, 1} goes stale here and the slot's next entity becomes {7,
  // 2}.
  ++versions_[slot];
  freeIndices_.push_back(slot);
}

Entity* EntityManager::Get(EntityId id) const {
  if (Exists(id)) return GetFast(id.Index);
  if (Config::DEBUG && id != EntityId::Null) {
    Log::Info(Concat(u"[EntityManager.Get()] Entity doesn't exist. (", id.ToString(), u")"));
  }
  return nullptr;
}

List<Ref<Entity>> EntityManager::GetEntities(EntityType type) const {
  const std::vector<Entity*>& ofKind = typeToEntities_[KindIndex(type)];
  List<Ref<Entity>> newestFirst;
  newestFirst.Reserve(static_cast<int>(ofKind.size()));
  for (auto entity = ofKind.rbegin(); entity != ofKind.rend(); ++entity) newestFirst.Add(*entity);
  return newestFirst;
}

int EntityManager::CountEntities(EntityType type) const {
  return static_cast<int>(typeToEntities_[KindIndex(type)].size());
}

void EntityManager::Update() {
  // Holding ids instead of pointers lets the loop pass over an entity that was destroyed after it
  // moved, even if its slot has been taken again.
  for (const EntityId id : moved_) {
    if (Exists(id)) entities_[id.Index]->Update();
  }
  moved_.clear();
}

void EntityManager::Dispose() {
  // References held elsewhere can outlive the table, so the entities are marked as gone before it
  // lets go of them.
  for (const Ref<Entity>& entity : entities_) {
    if (entity) entity->exists_ = false;
  }
  typeToEntities_ = {};
  moved_.clear();
  freeIndices_.clear();
  versions_.Clear();
  entities_.Clear();
}

void EntityManager::Serialize(OutputStream& stream) const {
  // The slots as StreamUtil writes a list: their count, then each entity after its presence byte. The entities lie all
  // over memory, so the fields that are saved are asked for a few slots before they are written.
  const std::span<const Ref<Entity>> slots = entities_.Span();
  StreamUtil::WriteInt(stream, static_cast<int>(slots.size()));
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    // An empty slot has nothing to fetch.
    if (const Entity* ahead = slot + kEntitiesAhead < slots.size() ? slots[slot + kEntitiesAhead].Get() : nullptr) {
      // Writing slot 0 asks for slot 48, so the first 48 slots are never asked for ahead.
      ahead->PrefetchFields();
    }
    StreamUtil::WriteObject(stream, slots[slot]);
  }
  // Versions of empty slots are saved too, so that ids that were stale before the save stay stale
  // after loading.
  StreamUtil::WriteArray(stream, versions_);
}

void EntityManager::Deserialize(InputStream& stream) {
  const int slots = StreamUtil::ReadInt(stream);
  // With 100 bytes left, at most 20 slots are accepted, so a damaged count cannot make the loop
  // below run away.
  storage::CheckSaved(slots > 0 && slots <= stream.Available() / kLeastBytesPerSlot, "number of entity slots");
  // The versions follow all the entities in the stream, so the entities wait here until each can
  // be matched with its own. The present table stays untouched until both counts have been
  // checked.
  List<Ref<Entity>> saved;
  for (int slot = 0; slot < slots; ++slot) saved.Add(StreamUtil::ReadObject<Entity>(stream));
  storage::CheckSaved(StreamUtil::ReadInt(stream) == slots, "number of slot versions");

  Dispose();
  entities_.Resize(slots);
  for (int slot = 0; slot < slots; ++slot) {
    versions_.Add(StreamUtil::ReadInt(stream));
    Entity* entity = saved[slot].Get();
    if (!entity) {
      // Free slots are queued by rising index, as the order in which they were freed is not saved.
      freeIndices_.push_back(slot);
      continue;
    }
    storage::CheckSaved(entity->Id() == EntityId{slot, versions_[slot]}, "entity id");
    Settle(*entity, slot);
    typeToEntities_[KindIndex(entity->Type())].push_back(entity);
  }
}

}  // namespace merrow
