#pragma once

#include <array>
#include <deque>
#include <ranges>
#include <vector>

#include "park/world/Entity.h"

namespace merrow {

// A world's table of entities. A freed slot gets a new version and is handed out after all that were free before it.
class EntityManager {
 public:
  static constexpr int kInitialSlots = 16384;

  explicit EntityManager(World& world);

  // Gives the entity a slot, its id and its world.
  Entity& Add(Entity& entity);
  // A bare entity in the next slot, which is listed under no kind.
  Entity& CreateEntity();
  void DestroyEntity(Entity* entity);
  void DestroyEntity(EntityId id) { DestroyEntity(Get(id)); }

  bool Exists(EntityId id) const {
    return id.Index >= 0 && id.Index < SlotCount() && versions_[id.Index] == id.Version;
  }
  bool Exists(const Entity* entity) const { return entity && entity->Exists() && Exists(entity->Id()); }
  // Null for a stale id.
  Entity* Get(EntityId id) const;
  // What a slot holds, whatever its version.
  Entity* GetFast(int slot) const { return entities_[slot].Get(); }
  int SlotCount() const { return entities_.Count(); }

  // A copy, newest first, so the world may change during the walk.
  List<Ref<Entity>> GetEntities(EntityType type) const;
  // The same without the copy, for a walk during which no entity of that kind is made or destroyed.
  auto PeekEntities(EntityType type) const { return std::views::reverse(typeToEntities_.at(Ordinal(type))); }
  int CountEntities(EntityType type) const;

  // Starts a step: every entity's last position becomes its position.
  void Update();
  void Dispose();

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  friend class Entity;

  void Grow(int slots);
  void TakeSlot(Entity& entity);
  void Settle(Entity& entity, int slot);

  World& world_;
  List<Ref<Entity>> entities_;
  List<int> versions_;
  std::deque<int> freeIndices_;
  std::array<std::vector<Entity*>, kEntityTypeCount> typeToEntities_;  // Oldest first.
  // Most entities are map chips that never move, so a step visits only those that did.
  std::vector<EntityId> moved_;
};

}  // namespace merrow
