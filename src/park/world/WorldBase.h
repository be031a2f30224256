#pragma once

#include "park/world/ComponentManager.h"
#include "park/world/EntityManager.h"
#include "park/world/SystemManager.h"

namespace merrow {

// The entities, components and systems of a world, and the step that advances them.
class WorldBase : public Object, public ISerializable {
 public:
  WorldBase(const WorldBase&) = delete;
  WorldBase& operator=(const WorldBase&) = delete;
  ~WorldBase() override;

  EntityManager& GetEntityManager() { return entityManager_; }
  ComponentManager& GetComponentManager() { return componentManager_; }
  SystemManager& GetSystemManager() { return systemManager_; }

  // Entities. Lists are copies, so the world may change during a walk; an entity destroyed before its turn is still
  // listed.
  Entity& AddEntity(Entity& entity) { return entityManager_.Add(entity); }
  Entity* GetEntity(EntityId id) const { return entityManager_.Get(id); }
  bool Exists(const Entity* entity) const { return entityManager_.Exists(entity); }
  bool Exists(const Entity& entity) const { return Exists(&entity); }
  bool Exists(const Ref<Entity>& entity) const { return Exists(entity.Get()); }
  // Unlike Entity::Destroy, these leave IsDestroyed false.
  void DestroyEntity(EntityId id) { entityManager_.DestroyEntity(id); }
  void DestroyEntity(const Ref<Entity>& entity) { entityManager_.DestroyEntity(entity.Get()); }
  // Those of a kind, newest first.
  List<Ref<Entity>> GetEntities(EntityType type) const { return entityManager_.GetEntities(type); }
  int CountEntities(EntityType type) const { return entityManager_.CountEntities(type); }
  // Those that have a T, from the last position of its array to the first.
  template <class T>
  List<Ref<Entity>> GetEntities() const {
    return OwnersOf(GetComponentArray<T>());
  }

  // Components.
  template <class T>
  const ComponentArray& GetComponentArray() const {
    return componentManager_.GetComponentArray(kComponentTypeId<T>);
  }
  // Every T in array order, good until the frame ends. The cheapest walk: `for (auto* c : GetComponents<T>())`.
  template <class T>
  List<T*> GetComponents() const {
    const ComponentArray& array = GetComponentArray<T>();
    List<T*> components;
    components.Reserve(array.Length());
    for (const Ref<Component>& component : array.Data()) components.Add(static_cast<T*>(component.Get()));
    return components;
  }

  // Systems. GetExistingSystem answers null for one that this world lacks, and GetSystem throws.
  template <class T>
  T& AddSystem() {
    return systemManager_.GetOrCreateSystem<T>();
  }
  template <class T>
  T* GetExistingSystem() const {
    return systemManager_.GetExistingSystem<T>();
  }
  template <class T>
  T& GetSystem() const {
    return Require(GetExistingSystem<T>());
  }

  virtual void OnNewGame() { systemManager_.OnNewGame(); }
  virtual void OnLoad() { systemManager_.OnLoad(); }
  void InitSystems() { systemManager_.InitSystems(); }
  // One step: last positions, components, systems. `frameCount` counts the steps of one frame from 0.
  void Update(int frameCount);
  virtual void OnStaticRender(Graphics& g);
  virtual void OnDynamicRender(Graphics& g);
  void OnDraw(Graphics& g) { systemManager_.Draw(g); }
  void DrawPopup(Graphics& g) { systemManager_.DrawPopup(g); }
  void Dispose();

  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  explicit WorldBase(World& self) : entityManager_(self), systemManager_(self) {}

 private:
  static List<Ref<Entity>> OwnersOf(const ComponentArray& array);

  EntityManager entityManager_;
  ComponentManager componentManager_;
  SystemManager systemManager_;
};

}  // namespace merrow
