#pragma once

#include <array>

#include "park/world/SystemBase.h"

namespace merrow {

// A world's systems. Every pass goes through them in the order in which they were added.
class SystemManager {
 public:
  explicit SystemManager(World& world) : world_(world) {}

  template <class T>
  T& GetOrCreateSystem() {
    if (T* existing = GetExistingSystem<T>()) return *existing;
    return static_cast<T&>(Add(kSystemId<T>, New<T>()));
  }
  template <class T>
  T* GetExistingSystem() const {
    return static_cast<T*>(byId_[kSystemId<T>]);
  }
  // The same by id. The system's OnCreate runs before it can be found.
  SystemBase& Add(int id, const Ref<SystemBase>& system);
  SystemBase* GetExistingSystem(int id) const;

  void OnNewGame();
  void OnLoad();
  void InitSystems();
  void Update(int frameCount);
  void DrawStatic(Graphics& g);
  void DrawDynamic(Graphics& g);
  // Pop-ups lie above the park screen's own layers, so Draw leaves them to DrawPopup.
  void Draw(Graphics& g);
  void DrawPopup(Graphics& g);

  // Runs every OnDestroy, then lets go of the systems.
  void Dispose();
  // Lets go of the systems without telling them.
  void Clear();

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  World& world_;
  List<Ref<SystemBase>> systems_;
  std::array<SystemBase*, kSystemCount> byId_{};
};

}  // namespace merrow
