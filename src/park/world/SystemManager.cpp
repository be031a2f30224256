/*
 * Owns a world's systems and passes each phase of the park on to them. The list holds the
 * references and sets the order, while byId_ holds plain pointers for quick lookup. Add fills both
 * and Clear empties both, so no pointer is left behind for a released system.
 */
#include "park/world/SystemManager.h"

namespace merrow {

SystemBase& SystemManager::Add(int id, const Ref<SystemBase>& system) {
  if (GetExistingSystem(id)) throw InvalidOperationException(u"The world has that system already.");
  // Before the listing, so a system that OnCreate itself adds comes ahead of this one, and a
  // throwing OnCreate leaves this one unlisted.
  system->CreateInstance(world_, id);
  systems_.Add(system);
  byId_[id] = system.Get();
  return *system;
}

SystemBase* SystemManager::GetExistingSystem(int id) const {
  CheckIndex(id, kSystemCount);
  return byId_[id];
}

void SystemManager::OnNewGame() {
  for (const Ref<SystemBase>& system : systems_) system->OnNewGame();
}

void SystemManager::OnLoad() {
  for (const Ref<SystemBase>& system : systems_) system->OnLoad();
}

void SystemManager::InitSystems() {
  for (const Ref<SystemBase>& system : systems_) system->OnInit();
}

void SystemManager::Update(int frameCount) {
  for (const Ref<SystemBase>& system : systems_) system->Update(frameCount);
}

void SystemManager::DrawStatic(Graphics& g) {
  for (const Ref<SystemBase>& system : systems_) system->OnStaticRender(g);
}

void SystemManager::DrawDynamic(Graphics& g) {
  for (const Ref<SystemBase>& system : systems_) system->OnDynamicRender(g);
}

void SystemManager::Draw(Graphics& g) {
  for (const Ref<SystemBase>& system : systems_) {
    if (system->id_ != kSystemId<PopupSystem>) system->OnDraw(g);
  }
}

void SystemManager::DrawPopup(Graphics& g) {
  if (SystemBase* popups = byId_[kSystemId<PopupSystem>]) popups->OnDraw(g);
}

void SystemManager::Dispose() {
  // All are told before any is let go, so an OnDestroy can still reach the other systems.
  for (const Ref<SystemBase>& system : systems_) system->OnDestroy();
  Clear();
}

void SystemManager::Clear() {
  for (const Ref<SystemBase>& system : systems_) {
    // A reference held elsewhere can keep a system alive, so its events and world are cut off
    // first.
    system->RemoveEvents();
    system->world_ = nullptr;
  }
  byId_ = {};
  systems_.Clear();
}

void SystemManager::Serialize(OutputStream& stream) const {
  for (const Ref<SystemBase>& system : systems_) system->Serialize(stream);
}

void SystemManager::Deserialize(InputStream& stream) {
  // The stream has no ids between systems, so the same ones must be present in the order of
  // saving.
  for (const Ref<SystemBase>& system : systems_) system->Deserialize(stream);
}

}  // namespace merrow
