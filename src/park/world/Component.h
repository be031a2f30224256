#pragma once

#include "framework/data/ISerializable.h"
#include "park/world/Entity.h"
#include "park/world/EventSubscriber.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class Camera;
class Map;

// The base of everything that an entity can carry. A component class is listed in ComponentTypes.h, which also says
// which passes call it, and has a constructor without arguments for loading.
//
//   class ZoneComponent : public Component {
//    public:
//     void OnAdded() override { AddEvent(&ZoneComponent::OnHourChanged); }  // Ends with the component's removal.
//     void Update() override;
//     void Serialize(OutputStream& stream) const override { Entity::WriteReference(stream, stage_); }
//     void Deserialize(InputStream& stream) override { Entity::ReadReference(stream, stage_); }
//
// A removed component stays in memory until the frame ends, but has lost its entity: the accessors below then throw.
class Component : public Object, public ISerializable, public EventSubscriber {
 public:
  // Runs on adding, when the entity does not answer for this class yet, and again after a load, when all its components
  // are there but references to other entities are not.
  virtual void OnAdded() {}
  // Runs while the component is still attached. Disposing of the world does not call it.
  virtual void OnRemove() {}
  virtual void Init() {}
  virtual void Update() {}
  // Drawing must not add or remove components.
  virtual bool DisabledDynamicRender() const { return false; }
  virtual void OnDynamicRender(Graphics& g) {}
  virtual void OnStaticRender(Graphics& g) {}
  void Serialize(OutputStream& stream) const override {}
  void Deserialize(InputStream& stream) override {}

  bool IsAttached() const { return entity_ != nullptr; }
  Entity& GetEntity() const { return velmo::Require(entity_); }
  World& GetWorld() const { return GetEntity().GetWorld(); }
  Map& GetMap() const;
  Camera& GetCamera() const;

  // The owner's place.
  PointF Position() const { return GetEntity().Position(); }
  void SetPosition(const PointF& position) { GetEntity().SetPosition(position); }
  PointF LastPosition() const { return GetEntity().LastPosition(); }
  PointF Velocity() const { return GetEntity().Velocity(); }
  float X() const { return Position().X; }
  float Y() const { return Position().Y; }
  float H() const { return Position().H; }
  void SetX(float x) { SetCoordinate(&PointF::X, x); }
  void SetY(float y) { SetCoordinate(&PointF::Y, y); }
  void SetH(float h) { SetCoordinate(&PointF::H, h); }
  Direction Dir() const { return GetEntity().Dir(); }
  void SetDir(Direction dir) { GetEntity().SetDir(dir); }

  // The owner's other components.
  template <class T>
  T* GetComponent() const {
    return GetEntity().GetComponent<T>();
  }
  template <class T>
  bool HasComponent() const {
    return GetEntity().HasComponent<T>();
  }
  template <class T>
  T& Require() const {
    return GetEntity().Require<T>();
  }
  // Keeps the plain `Require(pointer)` visible inside components.
  template <class T>
  static T& Require(T* pointer) {
    return velmo::Require(pointer);
  }

 private:
  friend class ComponentArray;
  friend class ComponentManager;

  // The owner and its slot, kept together: the save writes the slot of every component's owner, which would otherwise
  // be a read of the owner itself, further out on the heap. An entity keeps its slot for as long as it has components.
  void SetOwner(Entity* owner) {
    entity_ = owner;
    ownerSlot_ = owner ? owner->Id().Index : kNoOwnerSlot;
  }

  void SetCoordinate(float PointF::*coordinate, float value) {
    PointF position = Position();
    position.*coordinate = value;
    SetPosition(position);
  }

  static constexpr int kNoOwnerSlot = -1;

  Entity* entity_ = nullptr;
  int arrayIndex_ = -1;
  int ownerSlot_ = kNoOwnerSlot;
  bool leaving_ = false;  // Its OnRemove is running.
};

}  // namespace merrow
