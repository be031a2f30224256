/*
 * Holds an entity's own state and passes changes of lifetime and components on to the managers of
 * its world. Adding and removing work only while the entity exists. Components sit in an array by
 * type id, and a second list of ids keeps their order, with vacant places marked so that the
 * others need not shift. Loading restores the plain fields first and leaves hooks and references
 * to a final pass.
 */
#include "park/world/Entity.h"

#include "framework/data/StreamUtil.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "park/world/WorldStorage.h"

namespace merrow {

Entity::Entity(EntityType type, const PointF& position)
    : position_(position), lastPosition_(position), type_(type), flag_(kVisible) {
  World::Current().AddEntity(*this);
}

World& Entity::GetWorld() const { return *world_; }

void Entity::Destroy() {
  if (IsDestroyed()) return;
  // DestroyEntity may let go of the last other reference, and the flag is still written after it,
  // so this one keeps the object alive until the end.
  const Ref<Entity> self = this;
  if (world_) world_->GetEntityManager().DestroyEntity(this);
  flag_ |= kDestroyed;
}

// SetPosition calls this only while moved_ is false, so an entity is listed once per step however
// often it moves. Update clears the flag for the next step.
void Entity::NoteMoved() {
  if (!exists_) return;
  world_->GetEntityManager().moved_.push_back(id_);
  moved_ = true;
}

void Entity::Update() {
  lastPosition_ = position_;
  moved_ = false;
}

bool Entity::IsInCamera(float offsetY) const {
  constexpr int kWidth = 48;
  constexpr int kHeight = 240;
  // The position is the middle of the box's bottom edge: at (100, 300) with no offset, the box
  // starts at (76, 60).
  return world_->GetCamera().Contains(position_.X - kWidth / 2, position_.Y + offsetY - kHeight, kWidth, kHeight);
}

float Entity::GetDepth() const { return MapChip::CalcDepth(position_); }

float Entity::GetDepth(const Location& cell) const { return MapChip::CalcDepth(position_, cell); }

Component* Entity::GetComponent(int typeId) const {
  CheckIndex(typeId, kComponentTypeCount);
  return components_[typeId];
}

bool Entity::AddComponent(int typeId, Component& component) {
  // Attached to a dead entity, a component would be updated for ever and be saved under another's slot.
  return !exists_ || world_->GetComponentManager().AddComponent(*this, typeId, component);
}

bool Entity::RemoveComponent(int typeId) {
  return exists_ && world_->GetComponentManager().RemoveComponent(*this, typeId);
}

List<Component*> Entity::EnumerateAllComponents() const {
  List<Component*> components;
  for (const int typeId : componentTypeIds_) {
    if (typeId != kVacant) components.Add(components_[typeId]);
  }
  return components;
}

void Entity::RemoveAllComponents() {
  // An OnRemove hook may add or remove others, so go round until nothing is left to remove.
  for (bool removed = true; std::exchange(removed, false);) {
    // Places are walked by index and the size is read anew each time, because a removal can clear
    // the list and a hook can make it grow.
    for (size_t place = 0; place < componentTypeIds_.size(); ++place) {
      const int typeId = componentTypeIds_[place];
      if (typeId != kVacant && RemoveComponent(typeId)) removed = true;
    }
  }
}

void Entity::LinkComponent(int typeId, Component& component) {
  components_[typeId] = &component;
  // The type must not be linked yet. With ids 3, 7, 5, removing 7 leaves 3, -1, 5, and adding 9
  // then gives 3, 9, 5.
  if (vacantPlaces_.empty()) {
    componentTypeIds_.push_back(static_cast<int8_t>(typeId));
  } else {
    componentTypeIds_[vacantPlaces_.back()] = static_cast<int8_t>(typeId);
    vacantPlaces_.pop_back();
  }
}

void Entity::UnlinkComponent(int typeId) {
  // Leaving early for a missing component also guarantees that the search below finds its id.
  if (!std::exchange(components_[typeId], nullptr)) return;
  const auto place = std::ranges::find(componentTypeIds_, typeId);
  *place = kVacant;
  vacantPlaces_.push_back(static_cast<int8_t>(place - componentTypeIds_.begin()));
  // Once all places are vacant both lists start afresh, so the next components are again listed in
  // plain order of adding.
  if (vacantPlaces_.size() == componentTypeIds_.size()) {
    componentTypeIds_.clear();
    vacantPlaces_.clear();
  }
}

String Entity::ToString() const { return Concat(id_.ToString(), u", (EntityType : ", Ordinal(type_), u")"); }

void Entity::Serialize(OutputStream& stream) const {
  StreamUtil::WriteBoolean(stream, true);
  StreamUtil::WriteInt(stream, Ordinal(type_));
  StreamUtil::WriteObject(stream, id_);
  StreamUtil::WritePointF(stream, position_);
  StreamUtil::WritePointF(stream, lastPosition_);
  StreamUtil::WriteInt(stream, dir_);
  StreamUtil::WriteInt(stream, flag_);
}

void Entity::Deserialize(InputStream& stream) {
  const int kind = StreamUtil::ReadBoolean(stream) ? StreamUtil::ReadInt(stream) : 0;
  // Checked before the number becomes an EntityType. The fields are read in the order in which
  // Serialize writes them.
  storage::CheckSaved(kind >= 0 && kind < kEntityTypeCount, "entity kind");
  type_ = EntityType{kind};
  id_ = StreamUtil::ReadObject<EntityId>(stream);
  position_ = StreamUtil::ReadPointF(stream);
  lastPosition_ = StreamUtil::ReadPointF(stream);
  dir_ = Direction::FromInt(StreamUtil::ReadInt(stream));
  flag_ = StreamUtil::ReadInt(stream);

  StreamUtil::AddFinalDeserialize([self = Ref(this)] {
    for (Component* component : self->EnumerateAllComponents()) {
      // The list is a copy, so an earlier hook may already have detached a component that is still
      // in it.
      if (component->IsAttached()) component->OnAdded();
    }
  });
}

void Entity::WriteReference(OutputStream& stream, const Ref<Entity>& entity) {
  // One that has left the world would load as null anyway.
  StreamUtil::WriteObject(stream, entity && entity->exists_ ? entity->id_ : EntityId::Null);
}

void Entity::ReadReference(InputStream& stream, Ref<Entity>& target) {
  target = nullptr;
  const EntityId id = StreamUtil::ReadObject<EntityId>(stream);
  if (id == EntityId::Null) return;
  StreamUtil::AddFinalDeserialize([id, &target] { target = World::Current().GetEntity(id); });
}

}  // namespace merrow
