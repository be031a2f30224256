/*
 * Passes each stage of a world's life on to the three managers, in an order that respects who
 * depends on whom. Components belong to entities, so they are torn down before them and read after
 * them.
 */
#include "park/world/WorldBase.h"

namespace merrow {

WorldBase::~WorldBase() {
  systemManager_.Clear();
  componentManager_.Dispose();
  entityManager_.Dispose();
}

void WorldBase::Dispose() {
  systemManager_.Dispose();
  componentManager_.Dispose();
  entityManager_.Dispose();
}

List<Ref<Entity>> WorldBase::OwnersOf(const ComponentArray& array) {
  List<Ref<Entity>> owners;
  owners.Reserve(array.Length());
  // The references keep the listed entities in memory even if they are destroyed during the walk.
  for (int i = array.Length() - 1; i >= 0; --i) owners.Add(&array.Get(i).GetEntity());
  return owners;
}

void WorldBase::Update(int frameCount) {
  entityManager_.Update();
  componentManager_.Update();
  systemManager_.Update(frameCount);
}

void WorldBase::OnStaticRender(Graphics& g) {
  componentManager_.OnStaticRender(g);
  systemManager_.DrawStatic(g);
}

void WorldBase::OnDynamicRender(Graphics& g) {
  componentManager_.OnDynamicRender(g);
  systemManager_.DrawDynamic(g);
}

void WorldBase::Serialize(OutputStream& stream) const {
  entityManager_.Serialize(stream);
  componentManager_.Serialize(stream);
  systemManager_.Serialize(stream);
}

void WorldBase::Deserialize(InputStream& stream) {
  // The old components go before the entities that own them are replaced.
  componentManager_.Dispose();
  entityManager_.Deserialize(stream);
  // This takes the entity manager, so the entities must have been read by now.
  componentManager_.Deserialize(stream, entityManager_);
  systemManager_.Deserialize(stream);
}

}  // namespace merrow
