/*
 * Gives every system short ways to its world and to what the world holds. These go through world_,
 * so they work from CreateInstance until the manager clears that pointer. The app data and text
 * helpers are static and do without it.
 */
#include "park/world/SystemBase.h"

#include "framework/text/Language.h"
#include "park/state/AppData.h"
#include "park/world/World.h"

namespace merrow {

void SystemBase::CreateInstance(World& world, int id) {
  world_ = &world;
  id_ = id;
  // Last, because an overriding OnCreate may already use the world and the id.
  OnCreate();
}

Map& SystemBase::GetMap() const { return GetWorld().GetMap(); }

Camera& SystemBase::GetCamera() const { return GetWorld().GetCamera(); }

EntityManager& SystemBase::GetEntityManager() const { return GetWorld().GetEntityManager(); }

SystemBase& SystemBase::SystemById(int id) const {
  return Require(GetWorld().GetSystemManager().GetExistingSystem(id));
}

List<Ref<Entity>> SystemBase::GetEntities(EntityType type) const { return GetWorld().GetEntities(type); }

int SystemBase::CountEntities(EntityType type) const { return GetWorld().CountEntities(type); }

AppData& SystemBase::Apdat() { return AppData::GetInstance(); }

String SystemBase::LT(const String& text) { return Language::LT(text); }

String SystemBase::LT(const String& text, int64_t arg) { return Language::LT(text, arg); }

String SystemBase::LT(const String& text, const String& arg) { return Language::LT(text, arg); }

}  // namespace merrow
