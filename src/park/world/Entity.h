#pragma once

#include <array>
#include <vector>

#include "framework/base/Prefetch.h"
#include "park/util/Merrow.h"
#include "park/world/ComponentTypes.h"
#include "park/world/Direction.h"
#include "park/world/EntityId.h"
#include "park/world/EntityType.h"

namespace merrow {

class Component;
class World;

// Anything in the park: a kind, a position and a set of components.
//
//   const Ref<Entity> guest = New<Entity>(EntityType::Customer, position);  // Live in the current world at once.
//   guest->AddComponent<SpeedComponent>(speed);
//   if (auto* queuer = guest->GetComponent<QueuerComponent>()) ...
//   guest->Require<SpriteComponent>().SetAlpha(0);
//
// Destruction is immediate, but the entity and its components stay in memory until the frame ends, so a plain pointer
// is good for the rest of the frame. Hold a Ref for longer. A destroyed entity is readable and has no components.
class Entity final : public Object {
 public:
  // A bare entity, to be filled from a save.
  Entity() = default;
  Entity(EntityType type, const PointF& position);
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityType Type() const { return type_; }
  EntityId Id() const { return id_; }
  // Throws once the world is gone.
  World& GetWorld() const;

  // Whether it still has its slot in a living world.
  bool Exists() const { return exists_; }
  // Set by Destroy, after the components' OnRemove hooks have run.
  bool IsDestroyed() const { return (flag_ & kDestroyed) != 0; }
  void Destroy();

  PointF Position() const { return position_; }
  void SetPosition(const PointF& position) {
    position_ = position;
    if (!moved_) NoteMoved();
  }
  // The position at the start of this step, and the movement since.
  PointF LastPosition() const { return lastPosition_; }
  PointF Velocity() const { return position_ - lastPosition_; }
  Direction Dir() const { return dir_; }
  void SetDir(Direction dir) { dir_ = dir; }
  bool Visible() const { return (flag_ & kVisible) != 0; }
  void SetVisible(bool visible) { flag_ = visible ? flag_ | kVisible : flag_ & ~kVisible; }

  // Whether the camera sees a tall box that stands on the position, shifted down by `offsetY`.
  bool IsInCamera(float offsetY = 0) const;
  float GetDepth() const;
  float GetDepth(const Location& cell) const;

  // The component of that class, or null.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(components_[kComponentTypeId<T>]);
  }
  // The same, but throws when there is none.
  template <class T>
  T& Require() const {
    return velmo::Require(GetComponent<T>());
  }
  template <class T>
  bool HasComponent() const {
    return components_[kComponentTypeId<T>] != nullptr;
  }
  // Adds a T made from the arguments, or the given one. Null when the entity has a T already. On an entity that no
  // longer exists the component is returned but not attached.
  template <class T, class... Args>
  requires std::is_constructible_v<T, Args...> Ref<T> AddComponent(Args&&... args) {
    return AddComponent(New<T>(std::forward<Args>(args)...));
  }
  template <class T>
  Ref<T> AddComponent(Ref<T> component) {
    return AddComponent(kComponentTypeId<T>, *component) ? component : nullptr;
  }
  // Its T, which is added first if need be. The entity must exist.
  template <class T>
  T& GetOrAddComponent() {
    if (!HasComponent<T>()) AddComponent<T>();
    return Require<T>();
  }
  // False when there was none.
  template <class T>
  bool RemoveComponent() {
    return RemoveComponent(kComponentTypeId<T>);
  }

  // The same by type id.
  Component* GetComponent(int typeId) const;
  bool AddComponent(int typeId, Component& component);
  bool RemoveComponent(int typeId);

  // In the order of adding, where a component added after a removal takes the removed one's place.
  List<Component*> EnumerateAllComponents() const;
  void RemoveAllComponents();

  // Asks memory for the fields of its own (position, kind, id, direction and flags), which passes over many entities
  // and the save read, a few entities before they come to this one.
  void PrefetchFields() const { velmo::Prefetch(&position_, &flag_ + 1); }

  bool Equals(const Entity* other) const { return other && other->id_ == id_; }
  String ToString() const;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

  // Saves a reference to an entity, which may be null, and reads one back. `target` is filled once the whole save has
  // been read, and stays null for a stale id; it must not move until then.
  static void WriteReference(OutputStream& stream, const Ref<Entity>& entity);
  static void ReadReference(InputStream& stream, Ref<Entity>& target);

 private:
  friend class ComponentManager;
  friend class EntityManager;

  static constexpr int kDestroyed = 1;
  static constexpr int kVisible = 2;
  static constexpr int8_t kVacant = -1;

  void NoteMoved();
  // Starts a step.
  void Update();
  void LinkComponent(int typeId, Component& component);
  void UnlinkComponent(int typeId);

  PointF position_;
  PointF lastPosition_;
  EntityType type_ = EntityType::Default;
  EntityId id_;
  Direction dir_;
  int flag_ = 0;
  bool exists_ = false;
  bool moved_ = false;  // Listed for the next step's Update.
  WeakRef<World> world_;

  std::array<Component*, kComponentTypeCount> components_{};  // Owned by the world's storage.
  std::vector<int8_t> componentTypeIds_;                      // In enumeration order, with vacant places.
  std::vector<int8_t> vacantPlaces_;                          // The last is filled first.
};

}  // namespace merrow
