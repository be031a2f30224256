#pragma once

#include <array>
#include <vector>

#include "park/world/ComponentArray.h"

namespace merrow {

class EntityManager;

// A world's components, one dense array a class, and the passes over them. Entities add and remove through it.
class ComponentManager {
 public:
  // A new component of a type, as a load makes it.
  static Ref<Component> CreateComponent(int typeId);

  // False when the entity has one of that type already, or has none to remove.
  bool AddComponent(Entity& entity, int typeId, Component& component);
  bool RemoveComponent(Entity& entity, int typeId);
  const ComponentArray& GetComponentArray(int typeId) const;

  // Each pass goes by type id, then by position. The update skips a component that is removed before its turn, and one
  // that is added after its type's turn has begun.
  void Update();
  void OnDynamicRender(Graphics& g);
  void OnStaticRender(Graphics& g);

  // Lets go of every component without calling OnRemove.
  void Dispose();

  void Serialize(OutputStream& stream) const;
  // The entities must have been read.
  void Deserialize(InputStream& stream, const EntityManager& entities);

 private:
  static void Detach(Component& component, int typeId);

  std::array<ComponentArray, kComponentTypeCount> componentArrays_;
  std::vector<Component*> buffer_;  // The update pass's copy of one array.
};

}  // namespace merrow
